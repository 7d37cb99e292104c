#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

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
  // The map's size in bytes (eight bits each).
  virtual uint64_t byteCount() const = 0;
  // The first run of set bits that holds bit `from` or lies after it: true with its bits
  // [*first, *end), *first >= from; false when no bit at or after `from` is set.
  virtual bool nextSetRun(uint64_t from, uint64_t* first, uint64_t* end) const = 0;
  // The same map at another granularity: a new bit is set when any old bit it covers is set
  // or it reaches past the old map.
  virtual std::shared_ptr<const BlockMap> regranulated(uint64_t granularity) const = 0;
  // Heap bytes the map holds.
  virtual size_t memoryBytes() const = 0;
};

// Who asks for a volume's map: the size estimates, before the upload, or the read stage.
enum class MapUse { kEstimate, kRead };

// Where a run gets the maps of its volumes. A map handed out is never changed afterwards.
// Thread-safe: the runner's thread and the read stage's task both ask.
class BlockMapSource {
 public:
  virtual ~BlockMapSource() = default;
  // The used-block map of the volume readable at `path`; null when it cannot be loaded (every
  // block then counts as used).
  virtual std::shared_ptr<const BlockMap> usedBlocks(const std::string& path, MapUse use) = 0;
  // The changed-block map of `volume_name` against the run's base snapshot; null when there is
  // none and every used block must be read.
  virtual std::shared_ptr<const BlockMap> changedBlocks(BackupContext& context,
                                                        const SnapshotRecord& current,
                                                        const std::string& volume_name,
                                                        MapUse use) = 0;
};
