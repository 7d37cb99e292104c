#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "cbtlib/core/bitmap.h"
#include "common/blocks/block_runs.h"

namespace trevincore {

// Runs of changed blocks: [first, end) block indexes, ascending, neither overlapping nor
// touching.
using blocks::BlockRuns;

// The changed-block map of a handle. Built at a coarser granularity (a store's 16 KiB) or as runs
// of changed blocks (two clones; two copies with few changes), it becomes a bitmap at the caller's block size only when that
// map is needed whole: copies to the caller go straight into the caller's buffer, so Init
// touches no memory for the larger map and a volume of many terabytes with few changes costs
// little. Bits past the volume's end are never set. Shared by a block processor and its copies
// (what one clears, all see); one thread at a time.
class ChangedMap {
 public:
  // `built` holds one bit per `granularity` bytes of a volume of `volumeSize` bytes.
  ChangedMap(std::shared_ptr<const BitMap> built, uint64_t granularity, uint64_t blockSize,
             uint64_t volumeSize);
  // A map already at the block size.
  explicit ChangedMap(std::shared_ptr<BitMap> atBlockSize);
  // Runs at the block size over `blockCount` blocks (runs past them are cut), in a map of
  // `byteCount` bytes (at least enough for the blocks).
  ChangedMap(BlockRuns runs, uint64_t blockCount, uint64_t byteCount);
  ChangedMap(const ChangedMap&) = delete;
  ChangedMap& operator=(const ChangedMap&) = delete;

  // Bytes of the map at the block size.
  uint64_t byteCount() const;
  // Writes those bytes to `buffer`, which must hold byteCount() bytes.
  void copyTo(void* buffer) const;
  // Writes `count` of those bytes from byte `first` on to `buffer`; first + count must not
  // exceed byteCount().
  void copyRange(uint64_t first, uint64_t count, unsigned char* buffer) const;
  // The map at the block size, made on first use; never null.
  const std::shared_ptr<BitMap>& atBlockSize();

 private:
  std::shared_ptr<const BitMap> built_;  // null once atBlockSize_ is made
  uint64_t granularity_ = 0;
  uint64_t blockSize_ = 0;
  uint64_t volumeSize_ = 0;
  BlockRuns runs_;          // the runs form, emptied once atBlockSize_ is made
  uint64_t runBlocks_ = 0;  // blocks the runs form covers; 0 when it is not that form
  uint64_t runBytes_ = 0;   // bytes of the runs form's map
  std::shared_ptr<BitMap> atBlockSize_;
};

}  // namespace trevincore
