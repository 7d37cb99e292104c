#include "warden/engine/restore/restore_waiting_names.h"

#include <json/json.h>

#include <utility>

#include "common/activity/log_type.h"
#include "platform/files/hidden/hidden_record.h"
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
  return "the name is not there now: another volume or a moved folder may stand at its place, or it may already "
         "be back at its name";
}

// The hidden entry and the original one of `entry`, by drive letter.
std::pair<std::string, std::string> ShownPaths(const platform::WaitingName& entry, const DriveFolderLookup& drives) {
  return {windowsPathOf({entry.folder.root, platform::JoinRelative(entry.folder.relative, entry.name)}, drives),
          windowsPathOf({entry.folder.root, platform::JoinRelative(entry.folder.relative, entry.original)}, drives)};
}

}  // namespace

void sayLetGoHiddenName(const platform::WaitingName& entry, bool staging, const DriveFolderLookup& drives,
                        uint64_t task_id) {
  const std::string looks = "at looks on " + std::to_string(platform::kLetGoAfterDays) + " separate days";
  const auto paths = ShownPaths(entry, drives);
  if (staging) {
    WLOG_WARNING(kComponent,
                 "The restore's staging folder '%s' has not been found on its drive %s: the agent no longer looks for "
                 "it; it held only the agent's copies, and may be deleted where it is found\n",
                 paths.first.c_str(), looks.c_str());
    return;
  }
  WLOG_WARNING(kComponent,
               "'%s', which a restore set aside as '%s', has not been found on its drive %s: the agent no longer "
               "looks for it; if it is still on a drive, a search for '%s' finds it\n",
               paths.second.c_str(), paths.first.c_str(), looks.c_str(), entry.name.c_str());
  Json::Value event(Json::objectValue);
  event["original"] = paths.second;
  event["hidden"] = paths.first;
  event["name"] = entry.name;
  event["message"] = "set aside by a restore and not found on its drive " + looks +
                     ": no longer looked for; a search of the drive for its name finds it";
  Report(event, task_id, entry.task);
}

void sayWaitingHiddenNames(const std::vector<platform::WaitingName>& waiting, const DriveFolderLookup& drives,
                           uint64_t task_id, std::set<std::string>* said) {
  for (const platform::WaitingName& entry : waiting) {
    const auto paths = ShownPaths(entry, drives);
    const std::string& hidden_path = paths.first;
    if (!FirstTime(hidden_path, said)) continue;
    const std::string& original_path = paths.second;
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

void sayUnprovenPlaceholders(const std::vector<platform::ContainedPath>& unproven, const DriveFolderLookup& drives,
                             uint64_t task_id, std::set<std::string>* said) {
  for (const platform::ContainedPath& path : unproven) {
    const std::string shown = windowsPathOf(path, drives);
    if (!FirstTime(shown, said)) continue;
    WLOG_WARNING(kComponent,
                 "'%s' may be an unfinished restore: a restore's placeholder stood at that name when the agent "
                 "stopped, and what is there now (empty, zeros, or a part of it) cannot be told from it; a \"skip\" "
                 "run fails it, an \"overwrite\" run writes the backup's file there\n",
                 shown.c_str());
    Json::Value event(Json::objectValue);
    event["path"] = shown;
    event["message"] = "may be an unfinished restore: not skipped until it is overwritten or removed";
    Report(event, task_id, 0);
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
