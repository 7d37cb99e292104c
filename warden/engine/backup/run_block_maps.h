#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "warden/engine/backup/block_map_source.h"
#include "warden/engine/backup/changed_block_base.h"

class SystemDB;

// The block maps of one backup run. A volume's changed-block map is looked for (base record,
// same place on disk, then the tracker) each time it is asked for, and nothing is kept: the size
// estimates count a volume's maps and drop them, the read stage builds them again for the
// volume's interval and drops them after it, so a run holds one volume's maps at a time however
// many volumes and terabytes it covers. Thread-safe: the runner's thread and the read stage's
// task both ask.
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
  std::mutex mutex_;  // held while a map is built: one database look-up and load at a time
};
