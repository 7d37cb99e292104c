/*
 * Sends the cause of a backup run to the activity log as a JSON entry.
 */
#include "warden/engine/backup/run_reason.h"

#include <json/json.h>

#include "warden/control/activity_log.h"
#include "warden/records/json_text.h"

void addRunReason(int type, uint64_t running_task_id, const std::string& reason) {
  Json::Value event;
  // Only the low 32 bits are kept: 0x100000005 becomes 5.
  event["running_task_id"] = static_cast<Json::Int>(static_cast<uint32_t>(running_task_id & 0xffffffffu));
  event["reason"] = reason;
  addActivityLog(type, json_text::styled(event), true);
}
