#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "warden/engine/backup/block_map_source.h"
#include "warden/engine/backup/changed_block_base.h"

class SystemDB;

// The block maps of one backup run. A volume's changed-block map is looked for once (base
// record, same place on disk, then the tracker) and kept, so the size estimates of the snapshot
// runner and the read stage share it; used-block maps are kept by path for the same reason.
// Thread-safe: the runner's thread and the read stage's task both ask.
class RunBlockMaps : public BlockMapSource {
 public:
  // Reads the allocation map of the volume at a device path; null when it cannot.
  using UsedLoader = std::function<std::shared_ptr<const BlockMap>(const std::string& path)>;
  // Asks the tracker for the blocks changed between two shadow copies of a volume; null when
  // the query fails ("Failed to query Morvek").
  using ChangedLoader = std::function<std::shared_ptr<const BlockMap>(
      const std::string& volume_name, const ChangedBlockBase& base)>;

  RunBlockMaps(SystemDB& db, UsedLoader used, ChangedLoader changed);

  std::shared_ptr<const BlockMap> usedBlocks(const std::string& path) override;
  std::shared_ptr<const BlockMap> changedBlocks(BackupContext& context,
                                                const SnapshotRecord& current,
                                                const std::string& volume_name) override;

 private:
  SystemDB& db_;
  UsedLoader load_used_;
  ChangedLoader load_changed_;
  std::mutex mutex_;  // guards the two caches; held while a map is loaded, so each loads once
  std::map<std::string, std::shared_ptr<const BlockMap>> used_;
  std::map<std::string, std::shared_ptr<const BlockMap>> changed_;
};
