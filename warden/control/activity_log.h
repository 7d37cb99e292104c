#pragma once

#include <string>

// The one entry point for an activity entry: stored in the log database (which keeps the newest
// entries) with the control clock's time and, when `report` is set, queued for the activity-log
// report to the server. A failure to store is not passed on: activity entries never stop the
// work they describe. Returns 0.
int addActivityLog(int type, std::string event_json, bool report);
