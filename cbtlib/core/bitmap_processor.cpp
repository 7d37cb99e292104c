#include "cbtlib/core/bitmap_processor.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace {

constexpr uint64_t kGranularity = vss::layout::kStoreBlockSize;
constexpr uint64_t kPieceBytes = 65536;

uint64_t bitsFor(uint64_t volumeSize) { return blocks::BlocksIn(volumeSize, kGranularity); }

// An allocation bitmap read a piece at a time. A record shorter than the map, or one that fails
// to read, gives zeros from there on (the bytes it did deliver stay).
class BitmapPieces {
 public:
  BitmapPieces(const vss::VssVolume& diffArea, uint64_t offset, uint64_t byteCount)
      : record_(diffArea.openRecord(offset)), byteCount_(byteCount) {}

  // Bytes [at, at + out.size()) of the map; past its end, zeros.
  void read(uint64_t at, std::vector<unsigned char>& out) {
    std::fill(out.begin(), out.end(), 0);
    if (ended_ || at >= byteCount_) return;
    const uint64_t n = std::min<uint64_t>(out.size(), byteCount_ - at);
    if (!record_ || record_->read(out.data(), n, at) != n) ended_ = true;
  }

 private:
  std::shared_ptr<vss::VssRecord> record_;
  uint64_t byteCount_;
  bool ended_ = false;
};

// Clears the bits of `piece` (bytes [at, at + size) of a map) from bit `limit` on.
void clearFrom(std::vector<unsigned char>& piece, uint64_t at, uint64_t size, uint64_t limit) {
  if (limit >= (at + size) * blocks::kBitsPerByte) return;
  const uint64_t first = limit <= at * blocks::kBitsPerByte ? 0 : limit - at * blocks::kBitsPerByte;
  BitMap::ClearFrom(piece.data(), size, first);
}

}  // namespace

BitMapProcessor::BitMapProcessor(const vss::VssVolume& diffArea, const vss::Snapshot* first,
                                 const vss::Snapshot& last) {
  const uint64_t bytes = bytes_ = BitMap::BytesFor(last.volumeSize(), kGranularity);
  changed_ = std::make_unique<blocks::BlockSet>(bytes);
  BitmapPieces current(diffArea, last.currentBitmapOffset(), bytes);
  // The older map: the first snapshot's, else the last one's previous map, else none.
  uint64_t olderOffset = 0;
  uint64_t olderVolume = 0;
  if (first != nullptr && first != &last) {
    olderOffset = first->currentBitmapOffset();
    olderVolume = first->volumeSize();
  } else if (last.previousBitmapOffset() != 0) {
    olderOffset = last.previousBitmapOffset();
    olderVolume = last.volumeSize();
  }
  const bool compared = olderOffset != 0 || (first != nullptr && first != &last);
  const uint64_t olderBytes = compared ? BitMap::BytesFor(olderVolume, kGranularity) : 0;
  std::optional<BitmapPieces> older;
  if (compared) {
    older.emplace(diffArea, olderOffset, olderBytes);
    compare_ = std::make_unique<blocks::BlockSet>(bytes);
  }
  std::vector<unsigned char> now(kPieceBytes);
  std::vector<unsigned char> then(kPieceBytes);
  std::vector<unsigned char> changed(kPieceBytes);
  std::vector<unsigned char> compare(kPieceBytes);
  for (uint64_t at = 0; at < bytes; at += kPieceBytes) {
    const uint64_t n = std::min(kPieceBytes, bytes - at);
    current.read(at, now);
    if (older) older->read(at, then);
    // Past the older map the last map stands as it is, and nothing is comparable.
    const uint64_t comparable = compared ? std::min(n, olderBytes > at ? olderBytes - at : 0) : 0;
    for (uint64_t j = 0; j < n; ++j) {
      const unsigned char mine = now[j];
      if (!compared) {
        changed[j] = static_cast<unsigned char>(~mine);
      } else if (j < comparable) {
        changed[j] = static_cast<unsigned char>(then[j] & ~mine);
        compare[j] = static_cast<unsigned char>(~then[j]);
      } else {
        changed[j] = mine;
      }
    }
    clearFrom(changed, at, n, bitsFor(last.volumeSize()));
    changed_->appendBytes(changed.data(), static_cast<size_t>(n));
    if (comparable != 0) {
      clearFrom(compare, at, comparable, bitsFor(olderVolume));
      compare_->appendBytes(compare.data(), static_cast<size_t>(comparable));
    }
  }
}

namespace {

void markInto(const blocks::BlockSet& set, BitMap& target) {
  uint64_t first = 0;
  uint64_t end = 0;
  for (uint64_t from = 0; set.nextSetRun(from, &first, &end); from = end) {
    target.setRange(first, end);
  }
}

}  // namespace

void BitMapProcessor::markChanged(BitMap& target) { markInto(*changed_, target); }

void BitMapProcessor::markCompare(BitMap& target) {
  if (compare_) markInto(*compare_, target);
}

std::unique_ptr<blocks::BlockSet> BitMapProcessor::takeChanged() { return std::move(changed_); }

std::unique_ptr<blocks::BlockSet> BitMapProcessor::takeCompare() {
  if (!compare_) return std::make_unique<blocks::BlockSet>(bytes_);
  return std::move(compare_);
}

}  // namespace trevincore
