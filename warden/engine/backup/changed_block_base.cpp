/*
 * Decides whether a volume's changed blocks can be asked for against the run's base snapshot. It
 * looks up the task's snapshot records in the system database, picks the one for the base version,
 * and finds the volume's interval in both that record and the current one. It then requires the
 * volume to sit on the same disk at the same start offset. On success it fills the two shadow copy
 * ids; every refusal returns -1, and the caller then reads every used block.
 */
#include "warden/engine/backup/changed_block_base.h"

#include <cinttypes>
#include <vector>

#include "warden/db/system_db.h"
#include "warden/engine/backup_context.h"
#include "warden/log/log.h"

namespace {
constexpr const char* kComponent = "snapshot";
}  // namespace

int findChangedBlockBase(SystemDB& db, const BackupContext& context,
                         const SnapshotRecord& current, const std::string& volume_name,
                         ChangedBlockBase* out) {
  const BackupTask task = context.getBackupTask();
  // A base version id of 0 marks a full run, which returns here before any database access or log
  // line.
  if (task.base_version_id == 0) return -1;
  const uint64_t base_version =
      static_cast<uint64_t>(static_cast<int64_t>(task.base_version_id));
  std::vector<SnapshotRecord> list;
  if (db.getSnapshotList(task.task_uuid, &list) != 0) {
    WLOG_ERROR(kComponent, "Failed to get snapshot list\n");
    return -1;
  }
  const SnapshotRecord* base = nullptr;
  // The loop does not stop at a match, so when version ids repeat, the last matching record wins;
  // base points into list, which lives until the function returns.
  for (const SnapshotRecord& record : list) {
    if (record.version_id == base_version) base = &record;
  }
  if (base == nullptr) {
    WLOG_ERROR(kComponent, "Cannot find snapshot for version %" PRIu64 "\n", base_version);
    return -1;
  }
  int32_t base_disk = 0;
  SnapshotInterval base_interval;
  if (!base->findIntervalByVolumeName(volume_name, &base_disk, &base_interval)) {
    WLOG_INFO(kComponent, "No previous uuid, do full upload\n");
    return -1;
  }
  int32_t current_disk = 0;
  SnapshotInterval current_interval;
  if (!current.findIntervalByVolumeName(volume_name, &current_disk, &current_interval)) {
    WLOG_ERROR(kComponent, "Current snapshot's uuid error\n");
    return -1;
  }
  // A volume that moved is refused even when its snapshot ids are found; for example, base disk 0
  // at offset 1048576 against current disk 0 at offset 2097152 gives -1.
  if (base_disk != current_disk || base_interval.disk_start != current_interval.disk_start) {
    WLOG_INFO(kComponent, "Disk offset of '%s' is changed:\n", volume_name.c_str());
    WLOG_INFO(kComponent, "\t from: disk %d, offset %" PRIu64 "\n", base_disk,
              base_interval.disk_start);
    WLOG_INFO(kComponent, "\t to  : disk %d, offset %" PRIu64 "\n", current_disk,
              current_interval.disk_start);
    return -1;
  }
  WLOG_INFO(kComponent, "snapshot id is '%s' '%s'\n", base_interval.snapshot_id.c_str(),
            current_interval.snapshot_id.c_str());
  // out is written only on success; on -1 it is left as the caller passed it.
  out->base_snapshot_id = base_interval.snapshot_id;
  out->current_snapshot_id = current_interval.snapshot_id;
  return 0;
}
