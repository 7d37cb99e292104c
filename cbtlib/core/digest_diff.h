#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/blocks/block_set.h"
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

  // The changed 16 KiB blocks of the new snapshot (null before a successful compute).
  std::unique_ptr<blocks::BlockSet> takeChanged() { return std::move(changed_); }

 private:
  std::unique_ptr<blocks::BlockSet> changed_;
};

}  // namespace trevincore
