#include "cbtlib/core/bitmap_processor.h"

#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace {

constexpr uint64_t kGranularity = vss::layout::kStoreBlockSize;

uint64_t bitsFor(uint64_t volumeSize) {
  return volumeSize / kGranularity + (volumeSize % kGranularity != 0 ? 1 : 0);
}

// The allocation bitmap at `offset`; a record shorter than the map leaves the rest zero.
std::unique_ptr<BitMap> readBitmap(const vss::VssVolume& diffArea, uint64_t offset,
                                   uint64_t volumeSize) {
  auto map = std::make_unique<BitMap>(BitMap::BytesFor(volumeSize, kGranularity));
  std::shared_ptr<vss::VssRecord> record = diffArea.openRecord(offset);
  record->read(map->data(), map->byteCount(), 0);
  return map;
}

}  // namespace

BitMapProcessor::BitMapProcessor(const vss::VssVolume& diffArea, const vss::Snapshot* first,
                                 const vss::Snapshot& last) {
  changed_ = readBitmap(diffArea, last.currentBitmapOffset(), last.volumeSize());
  uint64_t compareBits = 0;
  if (first != nullptr && first != &last) {
    compare_ = readBitmap(diffArea, first->currentBitmapOffset(), first->volumeSize());
    compareBits = bitsFor(first->volumeSize());
  } else if (last.previousBitmapOffset() != 0) {
    compare_ = readBitmap(diffArea, last.previousBitmapOffset(), last.volumeSize());
    compareBits = bitsFor(last.volumeSize());
  }
  if (compare_) {
    changed_->assignAndNot(*compare_);
    compare_->invert();
    compare_->clearFrom(compareBits);
  } else {
    changed_->invert();
  }
  // Inverting sets the padding bits of the last byte too; they lie past the volume.
  changed_->clearFrom(bitsFor(last.volumeSize()));
}

void BitMapProcessor::markChanged(BitMap& target) const { target.orWith(*changed_); }

void BitMapProcessor::markCompare(BitMap& target) const {
  if (compare_) {
    target.orWith(*compare_);
  }
}

std::unique_ptr<BitMap> BitMapProcessor::takeChanged(uint64_t byteCount) {
  std::unique_ptr<BitMap> map = changed_ ? std::move(changed_) : std::make_unique<BitMap>(byteCount);
  map->resize(byteCount);
  return map;
}

std::unique_ptr<BitMap> BitMapProcessor::takeCompare(uint64_t byteCount) {
  std::unique_ptr<BitMap> map = compare_ ? std::move(compare_) : std::make_unique<BitMap>(byteCount);
  map->resize(byteCount);
  return map;
}

}  // namespace trevincore
