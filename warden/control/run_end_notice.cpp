/*
 * Builds one warning about a finished run whose end the server has not yet accepted. The warning
 * goes to the log and into a TASK_WARNING activity entry that is marked for reporting.
 */
#include "warden/control/run_end_notice.h"

#include <json/json.h>

#include "common/activity/log_type.h"
#include "warden/control/activity_log.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"

namespace {

constexpr char kComponent[] = "running_task_report";

}  // namespace

void sayRunEndWaits(uint64_t running_task_id, const std::string& subaction, bool with_done_ids) {
  // With subaction "finish", having done ids gives "its 'finish' and its done ids" with the verb
  // "are"; without them it gives "its 'finish'" with "is".
  const std::string what = "its '" + subaction + "'" + (with_done_ids ? " and its done ids" : "");
  const char* verb = with_done_ids ? "are" : "is";
  WLOG_WARNING(kComponent, "Run %llu: %s %s kept and sent again once the link is back; the next task goes on\n",
               static_cast<unsigned long long>(running_task_id), what.c_str(), verb);
  Json::Value event;
  // Only the low 32 bits of the run id are put into the JSON; for example, 0x100000005 is stored
  // as 5.
  event["running_task_id"] = static_cast<Json::Int>(static_cast<uint32_t>(running_task_id & 0xffffffffu));
  event["reason"] = "the server has not taken the end of the run: " + what +
                    " " + verb +
                    " kept on disk and sent once the server takes it; the run is not run again";
  addActivityLog(velmhbx::TASK_WARNING, json_text::styled(event), true);
}
