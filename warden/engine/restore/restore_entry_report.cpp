#include "warden/engine/restore/restore_entry_report.h"

#include <json/json.h>

#include "warden/control/activity_log.h"
#include "warden/records/json_text.h"

void reportRestoreEntry(FileRestoreContext& context, uint64_t id, const std::string& target, int code,
                        int error_flag) {
  context.setDoneId(id, error_flag);
  Json::Value event(Json::objectValue);
  event["path"] = target;
  event["running_task_id"] = static_cast<Json::Int>(static_cast<int32_t>(context.getHeader().id));
  addActivityLog(code, json_text::styled(event), true);
}
