/*
 * Turns finished restore entries into done ids and activity entries. Entries the writer placed
 * wait in the context until settlePlacedEntries syncs every changed file system. Each entry it
 * takes is then reported restored, or reported failed when the sync lists its ticket as failed.
 * failPlacedEntries reports every waiting entry failed.
 */
#include "warden/engine/restore/restore_entry_report.h"

#include <json/json.h>

#include <cstdint>
#include <set>

#include "common/activity/log_type.h"
#include "warden/control/activity_log.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";
constexpr int kFlagRestored = 0;
constexpr int kFlagFailed = 1;

}  // namespace

namespace {

void failEntry(FileRestoreContext& context, const FileRestoreContext::PlacedEntry& entry) {
  context.markIncomplete();
  WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: '%s' is not known to be on disk\n", entry.target.c_str());
  reportRestoreEntry(context, entry.id, entry.target, velmhbx::PATH_RESTORE_ERROR, kFlagFailed);
}

}  // namespace

void reportRestoreEntry(FileRestoreContext& context, uint64_t id, const std::string& target, int code,
                        int error_flag) {
  context.setDoneId(id, error_flag);
  Json::Value event(Json::objectValue);
  event["path"] = target;
  // Only the low 32 bits of the task id go into the event, read as signed: an id of 4294967301 is
  // sent as 5.
  event["running_task_id"] = static_cast<Json::Int>(static_cast<int32_t>(context.getHeader().id));
  addActivityLog(code, json_text::styled(event), true);
}

int settlePlacedEntries(FileRestoreContext& context, bool sync) {
  if (context.getPlaced().empty()) return 0;
  if (!sync) {
    // Without a sync, UINT64_MAX takes every waiting entry and reports each one restored at once.
    for (const FileRestoreContext::PlacedEntry& entry : context.takePlaced(UINT64_MAX)) {
      reportRestoreEntry(context, entry.id, entry.target, entry.code, kFlagRestored);
    }
    return 0;
  }
  const platform::FileSystemSync::Settled settled = context.changedFileSystems().syncAll();
  if (settled.error != 0) {
    WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: syncing the restored files failed, %d\n", settled.error);
  }
  const std::set<uint64_t> failed(settled.failed.begin(), settled.failed.end());
  for (const FileRestoreContext::PlacedEntry& entry : context.takePlaced(settled.through)) {
    if (failed.count(entry.ticket) != 0) {
      failEntry(context, entry);
    } else {
      reportRestoreEntry(context, entry.id, entry.target, entry.code, kFlagRestored);
    }
  }
  // The errno still reaches the caller after every taken entry has been reported.
  return settled.error;
}

void failPlacedEntries(FileRestoreContext& context) {
  for (const FileRestoreContext::PlacedEntry& entry : context.takePlaced(UINT64_MAX)) failEntry(context, entry);
}
