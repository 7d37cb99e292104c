#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "cbtlib/core/bitmap.h"
#include "cbtlib/core/changed_map.h"
#include "cbtlib/vss/snapshot_query.h"

namespace trevincore {

// The changed blocks between two snapshots that keep a digest of every 16 KiB block: a block
// changed when its digests differ, or when it lies past the end of the base snapshot.
class DigestDiff {
 public:
  // Each digest file must describe exactly the snapshot copy it sits beside (`*Size` bytes).
  // A snapshot without one (a clone compared with a copy) has its digests computed from its
  // device. 0, or -1 when a file is missing, damaged or does not match its copy.
  int compute(const SnapshotProperties& base, uint64_t baseSize, const SnapshotProperties& target,
              uint64_t newSize);

  // The changed 16 KiB blocks of the new snapshot, in whichever form costs less: runs of block
  // indexes while they do (few changes on a large volume), else one bit per block. Exactly one
  // of the two is given: changed() is null when the runs are, which takeRuns() hands over.
  BlockRuns takeRuns() { return std::move(runs_); }
  std::shared_ptr<BitMap> changed() const { return changed_; }

 private:
  // Records blocks [first, end) as changed; they come in ascending order.
  void add(uint64_t first, uint64_t end);

  BlockRuns runs_;
  uint64_t bitmapBytes_ = 0;  // what the bit form costs; the runs give way to it beyond that
  std::shared_ptr<BitMap> changed_;
};

}  // namespace trevincore
