#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "warden/engine/backup/block_map_source.h"
#include "warden/engine/backup/changed_block_base.h"

class SystemDB;

// The block maps of one backup run. Each volume's maps are built once per run: what the size
// estimates build is kept for the read of the same volume, which takes it, so the tracker and
// the file system are asked once (for copied snapshots, each digest file is read once). The
// read keeps nothing: a volume's maps go when its read is done. Kept maps are compact (a mostly
// empty or mostly full volume's cost kilobytes); an estimate's map that would take them past
// kKeptBytes, the first one too (a fragmented volume's map alone may), is counted and dropped,
// and the read builds it again, so the run's memory stays bounded however many volumes it
// covers and however large each one's map. A map that cannot be built is kept as
// such: the read does not ask again what the estimate was refused.
//
// A volume's changed-block base (base record, same place on disk) is looked for at each ask, as
// the estimates and the read each ask for it; the map itself is keyed by the volume and the two
// snapshots. Each build runs under its own volume's lock, never under the lock of the tables:
// a volume's build makes nobody wait but those who ask for the same map. Thread-safe.
class RunBlockMaps : public BlockMapSource {
 public:
  static constexpr size_t kKeptBytes = 32u << 20;

  // Reads the allocation map of the volume at a device path; null when it cannot.
  using UsedLoader = std::function<std::shared_ptr<const BlockMap>(const std::string& path)>;
  // Asks the tracker for the blocks changed between two shadow copies of a volume; null when
  // the query fails ("Failed to query Morvek").
  using ChangedLoader = std::function<std::shared_ptr<const BlockMap>(
      const std::string& volume_name, const ChangedBlockBase& base)>;

  RunBlockMaps(SystemDB& db, UsedLoader used, ChangedLoader changed);

  std::shared_ptr<const BlockMap> usedBlocks(const std::string& path, MapUse use) override;
  std::shared_ptr<const BlockMap> changedBlocks(BackupContext& context,
                                                const SnapshotRecord& current,
                                                const std::string& volume_name,
                                                MapUse use) override;

 private:
  // One volume's map: built once, under its own lock.
  struct Entry {
    std::mutex build;  // held while the map is built
    bool built = false;
    std::shared_ptr<const BlockMap> map;
    size_t kept = 0;  // bytes counted in kept_bytes_ while the entry stays in its table
  };
  using Table = std::map<std::string, std::shared_ptr<Entry>>;

  // The map of `key`, built by `load` when no one built it yet; `kind` and `name` say in the
  // log which map was built, in how long and reading how many bytes.
  std::shared_ptr<const BlockMap> get(Table& table, const std::string& key, const char* kind,
                                      const std::string& name, MapUse use,
                                      const std::function<std::shared_ptr<const BlockMap>()>& load);
  // Drops the entry of `key` from `table` when it is still `entry`. mutex_ held.
  void forget(Table& table, const std::string& key, const std::shared_ptr<Entry>& entry);

  SystemDB& db_;
  UsedLoader load_used_;
  ChangedLoader load_changed_;
  std::mutex mutex_;  // guards the two tables and kept_bytes_, never held through a build
  Table used_;
  Table changed_;
  size_t kept_bytes_ = 0;
};
