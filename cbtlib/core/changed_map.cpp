/*
 * Holds a changed-block map in one of three forms: a coarser bitmap with its granularity, runs at
 * the block size (runBlocks_ nonzero), or a bitmap at the block size. byteCount, copyTo and
 * copyRange test atBlockSize_ first, then the runs, so the runs and coarse forms become bytes only
 * inside the caller's buffer. atBlockSize converts once and drops the other forms, after which
 * every call uses that bitmap.
 */
#include "cbtlib/core/changed_map.h"

#include <algorithm>
#include <cstring>

namespace trevincore {
namespace {

using blocks::BlocksIn;
using blocks::kBitsPerByte;

void setBit(unsigned char* bytes, uint64_t bit) {
  bytes[bit / kBitsPerByte] |= static_cast<unsigned char>(1u << (bit % kBitsPerByte));
}

}  // namespace

ChangedMap::ChangedMap(std::shared_ptr<const BitMap> built, uint64_t granularity,
                       uint64_t blockSize, uint64_t volumeSize)
    : built_(std::move(built)),
      granularity_(granularity),
      blockSize_(blockSize),
      volumeSize_(volumeSize) {}

ChangedMap::ChangedMap(std::shared_ptr<BitMap> atBlockSize)
    : atBlockSize_(std::move(atBlockSize)) {}

// runBlocks_ is at least 1, so the runs form is never taken for the coarse one; runBytes_ holds at
// least all blocks: 20 blocks need 3 bytes.
ChangedMap::ChangedMap(BlockRuns runs, uint64_t blockCount, uint64_t byteCount)
    : runs_(std::move(runs)),
      runBlocks_(std::max<uint64_t>(blockCount, 1)),
      runBytes_(std::max(byteCount, (runBlocks_ + kBitsPerByte - 1) / kBitsPerByte)) {
  // Runs past the blocks are cut, so no bit past them is ever set.
  size_t kept = 0;
  // Runs are cut in place: kept counts those still holding a block.
  for (const auto& run : runs_) {
    const uint64_t end = std::min(run.second, runBlocks_);
    if (run.first < end) runs_[kept++] = {run.first, end};
  }
  runs_.resize(kept);
}

uint64_t ChangedMap::byteCount() const {
  if (atBlockSize_) {
    return atBlockSize_->byteCount();
  }
  if (runBlocks_ != 0) {
    return runBytes_;
  }
  return BitMap::RescaledBytes(built_->byteCount(), granularity_, blockSize_);
}

void ChangedMap::copyTo(void* buffer) const {
  if (atBlockSize_) {
    atBlockSize_->copyTo(buffer);
    return;
  }
  auto* out = static_cast<unsigned char*>(buffer);
  const uint64_t bytes = byteCount();
  if (runBlocks_ != 0) {
    copyRange(0, bytes, out);
    return;
  }
  built_->rescaleInto(granularity_, blockSize_, out, bytes);
  // Rescaling can spread a coarse bit past the volume's last block, so those bits are cleared.
  BitMap::ClearFrom(out, bytes, BlocksIn(volumeSize_, blockSize_));
}

void ChangedMap::copyRange(uint64_t first, uint64_t count, unsigned char* buffer) const {
  std::memset(buffer, 0, static_cast<size_t>(count));
  if (atBlockSize_) {
    std::memcpy(buffer, atBlockSize_->data() + first, static_cast<size_t>(count));
    return;
  }
  // The bits of the requested bytes: bytes 2 to 4 are bits 16 to 39.
  const uint64_t begin = first * kBitsPerByte;
  const uint64_t end = (first + count) * kBitsPerByte;
  if (runBlocks_ != 0) {
    // The first run that ends after `begin`; runs are ascending and disjoint.
    auto run = std::upper_bound(runs_.begin(), runs_.end(), begin,
                                [](uint64_t bit, const std::pair<uint64_t, uint64_t>& r) {
                                  return bit < r.second;
                                });
    const uint64_t limit = std::min(end, runBlocks_);
    if (begin >= limit) return;  // the range lies past the blocks: all clear
    // Bits go into the buffer relative to begin, since the buffer's bit 0 is map bit begin.
    for (; run != runs_.end() && run->first < limit; ++run) {
      blocks::SetBitRange(buffer, std::max(run->first, begin) - begin,
                          std::min(run->second, limit) - begin);
    }
    return;
  }
  // A target bit is set when the bytes of any set source bit overlap its bytes; only the source
  // bits under [begin, end) are visited, and clear source bytes are skipped whole.
  const uint64_t limit = std::min(end, BlocksIn(volumeSize_, blockSize_));
  if (begin >= limit || granularity_ == 0) return;
  // Source bit s covers bytes [s*granularity, (s+1)*granularity): at 16384 per source bit and
  // blocks of 4096, source bit 2 sets target bits 8 to 11.
  const uint64_t firstSource = begin * blockSize_ / granularity_;
  const uint64_t endSource =
      std::min(built_->bitCount(), (limit * blockSize_ + granularity_ - 1) / granularity_);
  const unsigned char* source = built_->data();
  for (uint64_t s = firstSource; s < endSource; ++s) {
    // A clear source byte is skipped whole: s moves 7 on here and the loop's increment adds the
    // eighth.
    if (s % kBitsPerByte == 0 && source[s / kBitsPerByte] == 0) {
      s += kBitsPerByte - 1;
      continue;
    }
    if (((source[s / kBitsPerByte] >> (s % kBitsPerByte)) & 1) == 0) continue;
    const uint64_t from = std::max(begin, s * granularity_ / blockSize_);
    // to is one past the last block touched by the source bit's last byte: (3*16384-1)/4096+1
    // gives 12.
    const uint64_t to = std::min(limit, ((s + 1) * granularity_ - 1) / blockSize_ + 1);
    for (uint64_t t = from; t < to; ++t) setBit(buffer, t - begin);
  }
}

const std::shared_ptr<BitMap>& ChangedMap::atBlockSize() {
  if (!atBlockSize_) {
    // The map is filled through copyTo, so it matches what copies have handed out so far.
    auto map = std::make_shared<BitMap>(byteCount());
    copyTo(map->data());
    atBlockSize_ = std::move(map);
    // The other forms are dropped and runBlocks_ zeroed, so later calls all take the atBlockSize_
    // branch.
    built_.reset();
    runs_ = BlockRuns();
    runBlocks_ = 0;
    runBytes_ = 0;
  }
  return atBlockSize_;
}

}  // namespace trevincore
