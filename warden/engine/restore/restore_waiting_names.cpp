#include "warden/engine/restore/restore_waiting_names.h"

#include <json/json.h>

#include "common/activity/log_type.h"
#include "platform/files/hidden_record.h"
#include "platform/files/windows_error.h"
#include "warden/control/activity_log.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";

// Whether `key` is new to this run's `said`, which then holds it.
bool FirstTime(const std::string& key, std::set<std::string>* said) {
  return said == nullptr || said->insert(key).second;
}

void Report(Json::Value event, uint64_t task_id, uint64_t hid_by) {
  // The log report sends only what belongs to a running task.
  const uint64_t task = task_id != 0 ? task_id : hid_by;
  if (task != 0) event["running_task_id"] = static_cast<Json::Int>(static_cast<int32_t>(task));
  addActivityLog(velmhbx::RESTORE_WARNING, json_text::styled(event), true);
}

std::string WhyWaiting(const platform::WaitingName& waiting) {
  if (waiting.error != 0) {
    return "giving it back failed (" + std::to_string(platform::WindowsFileError(waiting.error)) + ")";
  }
  if (waiting.folder_missing) return "its folder or its drive is not there now";
  return "the name is not there now: another volume or a moved folder may stand at its place";
}

}  // namespace

void sayWaitingHiddenNames(const std::vector<platform::WaitingName>& waiting, const DriveFolderLookup& drives,
                           uint64_t task_id, std::set<std::string>* said) {
  for (const platform::WaitingName& entry : waiting) {
    const platform::ContainedPath hidden{entry.folder.root,
                                         entry.folder.relative.empty() ? entry.name
                                                                       : entry.folder.relative + "/" + entry.name};
    const platform::ContainedPath original{
        entry.folder.root, entry.folder.relative.empty() ? entry.original : entry.folder.relative + "/" + entry.original};
    const std::string hidden_path = windowsPathOf(hidden, drives);
    if (!FirstTime(hidden_path, said)) continue;
    const std::string original_path = windowsPathOf(original, drives);
    const std::string why = WhyWaiting(entry);
    WLOG_WARNING(kComponent,
                 "'%s', which a restore set aside as '%s', waits to be given back: %s; a search for '%s' finds it\n",
                 original_path.c_str(), hidden_path.c_str(), why.c_str(), entry.name.c_str());
    Json::Value event(Json::objectValue);
    event["original"] = original_path;
    event["hidden"] = hidden_path;
    event["name"] = entry.name;
    event["message"] = "set aside by a restore and not given back yet: " + why;
    Report(event, task_id, entry.task);
  }
}

void sayUnreadHiddenNames(const std::string& ledger, int error, uint64_t task_id, std::set<std::string>* said) {
  const int code = platform::WindowsReadError(error);
  WLOG_ERROR(kComponent,
             "The ledger of hidden names '%s' could not be read, %d: entries named '%s...' that it records may be "
             "left hidden on the drives, and no restore ends complete until it is read\n",
             ledger.c_str(), code, platform::kHiddenNamePrefix);
  if (!FirstTime(ledger, said)) return;
  Json::Value event(Json::objectValue);
  event["ledger"] = ledger;
  event["error"] = code;
  event["message"] = std::string("the ledger of hidden names could not be read; entries named '") +
                     platform::kHiddenNamePrefix + "...' may be left hidden on the drives";
  Report(event, task_id, 0);
}
