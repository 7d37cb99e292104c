#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "warden/records/snapshot_record.h"

class BackupContext;

// A volume map of the blocks a backup must read: the used-block map (what the file system
// allocated) or the changed-block map (what differs from the base snapshot).
class BlockMap {
 public:
  virtual ~BlockMap() = default;
  // True when any block covering volume bytes [offset, offset + length) is set, or the range
  // reaches past the map.
  virtual bool checkBlock(uint64_t offset, uint64_t length) const = 0;
  // Volume bytes per bit; bit k (least significant first) covers [k * g, (k + 1) * g).
  virtual uint64_t granularity() const = 0;
  virtual const std::vector<uint8_t>& bytes() const = 0;
  // The same map at another granularity: a new bit is set when any old bit it covers is set
  // or it reaches past the old map.
  virtual std::shared_ptr<const BlockMap> regranulated(uint64_t granularity) const = 0;
};

// Where a run gets the maps of its volumes. The changed-block map of a volume is computed once
// per run and shared by the size estimates and the read stage, so an implementation keeps
// what it computed; a map handed out is never changed afterwards. Thread-safe.
class BlockMapSource {
 public:
  virtual ~BlockMapSource() = default;
  // The used-block map of the volume readable at `path`; null when it cannot be loaded (every
  // block then counts as used).
  virtual std::shared_ptr<const BlockMap> usedBlocks(const std::string& path) = 0;
  // The changed-block map of `volume_name` against the run's base snapshot; null when there is
  // none and every used block must be read.
  virtual std::shared_ptr<const BlockMap> changedBlocks(BackupContext& context,
                                                        const SnapshotRecord& current,
                                                        const std::string& volume_name) = 0;
};
