#include "warden/engine/restore/restore_entry_report.h"

#include <json/json.h>

#include "common/activity/log_type.h"
#include "warden/control/activity_log.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";
constexpr int kFlagRestored = 0;
constexpr int kFlagFailed = 1;

}  // namespace

void reportRestoreEntry(FileRestoreContext& context, uint64_t id, const std::string& target, int code,
                        int error_flag) {
  context.setDoneId(id, error_flag);
  Json::Value event(Json::objectValue);
  event["path"] = target;
  event["running_task_id"] = static_cast<Json::Int>(static_cast<int32_t>(context.getHeader().id));
  addActivityLog(code, json_text::styled(event), true);
}

int settlePlacedEntries(FileRestoreContext& context, bool sync) {
  const std::vector<FileRestoreContext::PlacedEntry> placed = context.getPlaced();
  if (placed.empty()) return 0;
  // Every entry copied was placed before its file system was noted, so the sync covers it.
  const int error = sync ? context.changedFileSystems().syncAll() : 0;
  if (error != 0) {
    WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: syncing the restored files failed, %d\n", error);
    return error;
  }
  context.removePlaced(placed.size());
  for (const FileRestoreContext::PlacedEntry& entry : placed) {
    reportRestoreEntry(context, entry.id, entry.target, entry.code, kFlagRestored);
  }
  return 0;
}

void failPlacedEntries(FileRestoreContext& context) {
  const std::vector<FileRestoreContext::PlacedEntry> placed = context.getPlaced();
  if (placed.empty()) return;
  context.removePlaced(placed.size());
  context.markIncomplete();
  for (const FileRestoreContext::PlacedEntry& entry : placed) {
    WLOG_ERROR(kComponent, "FileRestoreWriteFileWorker: '%s' is not known to be on disk\n", entry.target.c_str());
    reportRestoreEntry(context, entry.id, entry.target, velmhbx::PATH_RESTORE_ERROR, kFlagFailed);
  }
}
