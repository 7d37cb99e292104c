/*
 * Finds the earliest upcoming scheduled run across all tasks. It answers from the value cached in
 * ServiceState while that value still lies in the future; otherwise it recomputes from the task
 * table and stores the new result back into the cache.
 */
#include "warden/control/next_backup_time.h"

#include <json/json.h>

#include <vector>

#include "warden/control/backup_schedule.h"
#include "warden/control/control_clock.h"
#include "warden/db/system_db.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"
#include "warden/state/service_state.h"

namespace {
constexpr const char kComponent[] = "default_component";
}  // namespace

int earliestScheduledRun(uint32_t& out) {
  out = 0;
  ServiceState& state = ServiceState::getInstance();
  const int64_t now = controlNow();
  const uint32_t cached = static_cast<uint32_t>(state.getNextBackupTime());
  // A cached 0 means unknown, and a cached time at or before now has passed; for example, cached
  // 1000 with now 1000 forces a fresh scan of the task table.
  if (cached != 0 && static_cast<int64_t>(cached) > now) {
    out = cached;
    return 0;
  }

  std::vector<TaskInfo> tasks;
  if (SystemDB::instance().getTaskList(&tasks) != 0) return -1;
  for (const TaskInfo& task : tasks) {
    if (task.schedule_content.empty()) continue;
    Json::Value schedule;
    if (!json_text::parse(task.schedule_content, &schedule)) {
      WLOG_ERROR(kComponent, "Failed to parse %s as json\n", task.schedule_content.c_str());
      continue;
    }
    const int64_t next = nextScheduleTime(schedule, now);
    // A 0 from nextScheduleTime means the schedule has no next run, so it must not take part in
    // the minimum.
    if (next == 0) continue;
    if (out == 0 || next < static_cast<int64_t>(out)) out = static_cast<uint32_t>(next);
  }
  state.setNextBackupTime(static_cast<int>(out));
  return 0;
}
