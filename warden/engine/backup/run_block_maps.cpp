#include "warden/engine/backup/run_block_maps.h"

#include <utility>

#include "warden/log/log.h"

RunBlockMaps::RunBlockMaps(SystemDB& db, UsedLoader used, ChangedLoader changed)
    : db_(db), load_used_(std::move(used)), load_changed_(std::move(changed)) {}

std::shared_ptr<const BlockMap> RunBlockMaps::usedBlocks(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  return load_used_ ? load_used_(path) : nullptr;
}

std::shared_ptr<const BlockMap> RunBlockMaps::changedBlocks(BackupContext& context,
                                                            const SnapshotRecord& current,
                                                            const std::string& volume_name) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::shared_ptr<const BlockMap> map;
  ChangedBlockBase base;
  if (findChangedBlockBase(db_, context, current, volume_name, &base) == 0 && load_changed_) {
    map = load_changed_(volume_name, base);
    if (!map) WLOG_ERROR("snapshot", "Failed to query Morvek\n");
  }
  return map;
}
