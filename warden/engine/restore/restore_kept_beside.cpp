/*
 * Builds the full path of what a restore kept beside a file it placed, and says it once as a
 * WARNING log line and once as a RESTORE_WARNING activity entry that carries the running task's
 * id.
 */
#include "warden/engine/restore/restore_kept_beside.h"

#include <json/json.h>

#include "common/activity/log_type.h"
#include "warden/control/activity_log.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";
constexpr char kWindowsSeparator = '\\';

}  // namespace

void sayKeptBeside(const std::string& target, const std::string& kept_name, uint64_t task_id) {
  // The kept name goes into the target's folder, found by cutting after the last backslash:
  // "C:\Users\a.txt" with kept name "k" gives "C:\Users\k"; a target with no backslash leaves the
  // bare kept name.
  const size_t cut = target.rfind(kWindowsSeparator);
  const std::string kept = (cut == std::string::npos ? std::string() : target.substr(0, cut + 1)) + kept_name;
  WLOG_WARNING(kComponent,
               "FileRestoreWriteFileWorker: '%s' is in a folder that other users may write: what stood at its name "
               "is kept beside it as '%s', not deleted; remove it when it is no longer wanted\n",
               target.c_str(), kept.c_str());
  Json::Value event(Json::objectValue);
  event["path"] = kept;
  event["original"] = target;
  event["message"] = "kept by the restore beside what it restored, in a folder other users may write";
  event["running_task_id"] = static_cast<Json::Int>(static_cast<int32_t>(task_id));
  addActivityLog(velmhbx::RESTORE_WARNING, json_text::styled(event), true);
}
