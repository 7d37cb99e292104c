#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cbtlib/core/bitmap.h"
#include "cbtlib/core/changed_map.h"

namespace trevincore {

// A set of blocks of a volume, in whichever form costs less: runs of block indexes while they do
// (few changes on a large volume), else one bit per block in a map of `bitmapBytes` bytes, so
// it never costs much more than that map. Runs give way to bits once they cost half as much as
// the map, which leaves room for blocks added out of order, merged into the runs only now and
// then. Blocks past the map's bits are dropped.
class BlockSet {
 public:
  explicit BlockSet(uint64_t bitmapBytes);

  // Adds blocks [first, end); runs added this way must come in ascending order.
  void addRun(uint64_t first, uint64_t end);
  // Adds one block, in any order (blocks listed more than once count once).
  void add(uint64_t block);

  uint64_t bitmapBytes() const { return bitmapBytes_; }
  // The bit form, or null while the set is runs.
  std::shared_ptr<BitMap> bits();
  // The runs form (ascending, apart), handed over; empty when the set is bits.
  BlockRuns takeRuns();
  // Sets every block of the set in `target` (bits past its end are dropped).
  void orInto(BitMap& target);

 private:
  // Merges the blocks added out of order into the runs.
  void settle();
  // Goes over to bits when the runs cost more.
  void bound();

  uint64_t bitmapBytes_;
  uint64_t bitLimit_;
  BlockRuns runs_;
  std::vector<uint64_t> unordered_;
  std::shared_ptr<BitMap> bits_;
};

}  // namespace trevincore
