#include "cbtlib/core/bitmap_processor.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace {

constexpr uint64_t kGranularity = vss::layout::kStoreBlockSize;
constexpr uint64_t kPieceBytes = 65536;
constexpr uint64_t kBitsPerByte = 8;

uint64_t bitsFor(uint64_t volumeSize) {
  return volumeSize / kGranularity + (volumeSize % kGranularity != 0 ? 1 : 0);
}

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

// Gathers set bits, given in ascending order, into runs of a set; bits from `limit` on are left
// out.
class RunGatherer {
 public:
  RunGatherer(BlockSet& set, uint64_t limit) : set_(set), limit_(limit) {}
  ~RunGatherer() { flush(); }

  // The eight bits of the map's byte `index`.
  void byte(uint64_t index, unsigned char bits) {
    const uint64_t base = index * kBitsPerByte;
    if (bits == 0) return;
    if (bits == 0xff) {
      extend(base, base + kBitsPerByte);
      return;
    }
    for (unsigned k = 0; k < kBitsPerByte; ++k) {
      if ((bits >> k) & 1u) extend(base + k, base + k + 1);
    }
  }

 private:
  void extend(uint64_t first, uint64_t end) {
    if (open_ && first == end_) {
      end_ = end;
      return;
    }
    flush();
    first_ = first;
    end_ = end;
    open_ = true;
  }
  void flush() {
    if (open_) set_.addRun(first_, std::min(end_, limit_));
    open_ = false;
  }

  BlockSet& set_;
  uint64_t limit_;
  uint64_t first_ = 0;
  uint64_t end_ = 0;
  bool open_ = false;
};

}  // namespace

BitMapProcessor::BitMapProcessor(const vss::VssVolume& diffArea, const vss::Snapshot* first,
                                 const vss::Snapshot& last) {
  const uint64_t bytes = bytes_ = BitMap::BytesFor(last.volumeSize(), kGranularity);
  changed_ = std::make_unique<BlockSet>(bytes);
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
  std::optional<RunGatherer> compare;
  if (compared) {
    older.emplace(diffArea, olderOffset, olderBytes);
    compare_ = std::make_unique<BlockSet>(bytes);
    compare.emplace(*compare_, bitsFor(olderVolume));
  }
  RunGatherer changed(*changed_, bitsFor(last.volumeSize()));
  std::vector<unsigned char> now(kPieceBytes);
  std::vector<unsigned char> then(kPieceBytes);
  for (uint64_t at = 0; at < bytes; at += kPieceBytes) {
    const uint64_t n = std::min(kPieceBytes, bytes - at);
    current.read(at, now);
    if (older) older->read(at, then);
    for (uint64_t j = 0; j < n; ++j) {
      const uint64_t index = at + j;
      const auto mine = now[j];
      if (!compared) {
        changed.byte(index, static_cast<unsigned char>(~mine));
      } else if (index < olderBytes) {
        changed.byte(index, static_cast<unsigned char>(then[j] & ~mine));
        compare->byte(index, static_cast<unsigned char>(~then[j]));
      } else {
        // Past the older map the last map stands as it is, and nothing is comparable.
        changed.byte(index, mine);
      }
    }
  }
}

void BitMapProcessor::markChanged(BitMap& target) { changed_->orInto(target); }

void BitMapProcessor::markCompare(BitMap& target) {
  if (compare_) compare_->orInto(target);
}

std::unique_ptr<BlockSet> BitMapProcessor::takeChanged() { return std::move(changed_); }

std::unique_ptr<BlockSet> BitMapProcessor::takeCompare() {
  if (!compare_) return std::make_unique<BlockSet>(bytes_);
  return std::move(compare_);
}

}  // namespace trevincore
