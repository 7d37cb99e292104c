/*
 * Builds a file's change map by walking its extents in data order with a running file position.
 * Each extent's clusters are checked against the volume's changed bitmap in pieces that line up
 * with the file's block boundaries, and a hit marks the file block at the current position. The
 * compressed variant overrides markCurrentBlock to only record a hit; after walking a unit's
 * clusters it rewinds the position and marks every block of the unit's logical data when any
 * cluster was hit. position_ and touched_ are never reset, so a second processExtents call
 * continues where the first stopped.
 */
#include "cbtlib/core/file_processors.h"

#include <algorithm>

namespace trevincore {
namespace fileprocessors {

PlainProcessor::PlainProcessor(uint64_t blockSize, std::shared_ptr<BitMap> result, FileLayout file)
    : blockSize_(blockSize), result_(std::move(result)), file_(std::move(file)) {}

void PlainProcessor::markCurrentBlock() { result_->set(position_ / blockSize_); }

bool PlainProcessor::touches(const BitMap& changed, uint64_t start, uint64_t length) const {
  if (length == 0) {
    return false;
  }
  const uint64_t first = start / blockSize_;
  // Counts the blocks the byte range spans: start 5000 and length 4000 at 4096-byte blocks give
  // first 1 and end 1 + (4000 + 904 + 4095) / 4096 = 3, so blocks 1 and 2 are tested.
  const uint64_t end = start / blockSize_ + (length + start % blockSize_ + blockSize_ - 1) / blockSize_;
  for (uint64_t bit = first; bit < end && bit < changed.bitCount(); ++bit) {
    if (changed.test(bit)) {
      return true;
    }
  }
  return false;
}

void PlainProcessor::walkClusters(const BitMap& changed, uint64_t start, uint64_t length) {
  const uint64_t volumeBytes = changed.bitCount() * blockSize_;
  // The file position is first brought to a block boundary, so each later piece fills exactly one
  // file block.
  if (position_ % blockSize_ != 0) {
    const uint64_t c = std::min(length, blockSize_ - position_ % blockSize_);
    if (touches(changed, start, c)) {
      markCurrentBlock();
    }
    position_ += c;
    start += c;
    length -= c;
  }
  while (length >= blockSize_) {
    // Bits past bitCount cannot be tested, so all whole blocks left are skipped at once; the tail
    // is still handled below.
    if (start >= volumeBytes) {
      // Past the volume's end nothing can be changed: only the position moves on.
      position_ += length - length % blockSize_;
      length %= blockSize_;
      break;
    }
    if (touches(changed, start, blockSize_)) {
      markCurrentBlock();
    }
    position_ += blockSize_;
    start += blockSize_;
    length -= blockSize_;
  }
  if (length > 0) {
    if (touches(changed, start, length)) {
      markCurrentBlock();
    }
    position_ += length;
  }
}

void PlainProcessor::processExtents(const BitMap& changed) {
  if (file_.resident || blockSize_ == 0) {
    return;
  }
  for (const Extent& e : file_.extents) {
    if (e.start == 0) {
      position_ += e.logicalLength;  // a hole: no clusters to be changed
      continue;
    }
    walkClusters(changed, e.start, e.physicalLength);
  }
}

void CompressedProcessor::processExtents(const BitMap& changed) {
  if (file_.resident || blockSize_ == 0) {
    return;
  }
  for (const Extent& e : file_.extents) {
    const uint64_t unitStart = position_;
    if (e.start != 0) {
      walkClusters(changed, e.start, e.physicalLength);
    }
    // walkClusters advanced the position by the physical length, but the unit's data takes its
    // logical length, so the position is restored before advancing by that.
    position_ = unitStart;
    if (e.logicalLength == 0) {
      continue;  // a leading fragment of a unit: its flag carries over to the unit's last one
    }
    if (!touched_) {
      position_ += e.logicalLength;
      continue;
    }
    // Every block of the unit's data is set, in pieces of at most one block: a 64 KiB unit at 16
    // KiB blocks starting at position 0 sets bits 0 to 3.
    for (uint64_t done = 0; done < e.logicalLength;) {
      const uint64_t piece = std::min(blockSize_, e.logicalLength - done);
      result_->set(position_ / blockSize_);
      position_ += piece;
      done += piece;
    }
    // Reset after the unit's last extent so the next unit starts unmarked.
    touched_ = false;
  }
}

}  // namespace fileprocessors
}  // namespace trevincore
