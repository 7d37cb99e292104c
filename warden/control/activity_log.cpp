/*
 * Builds an activity entry stamped with the control clock and hands it to the log database and,
 * when asked, to the report queue.
 */
#include "warden/control/activity_log.h"

#include <utility>

#include "common/activity/log_data.h"
#include "warden/control/control_clock.h"
#include "warden/db/log_db.h"
#include "warden/db/log_report_queue.h"

int addActivityLog(int type, std::string event_json, bool report) {
  LogData entry;
  entry.id = 0;
  const int64_t now = controlNow();
  // A negative clock reading is stored as time 0.
  entry.time = now < 0 ? 0 : static_cast<uint64_t>(now);
  entry.type = type;
  entry.event = std::move(event_json);
  LogDB::instance().insertLog(entry);
  if (report) LogReportQueue::instance().append(entry);
  return 0;
}
