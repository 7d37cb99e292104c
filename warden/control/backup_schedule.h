#pragma once

#include <json/json.h>

#include <array>
#include <cstdint>

// A task's schedule as the server sends it (the task's schedule text, a JSON object):
//   "enable_schedule"  string   counts only when exactly "enable"
//   "run_weekday"      [int]    days it runs, 0 Sunday to 6 Saturday
//   "run_hour"         int      hour of the first run of a day, local time (0 to 23; others
//                               are normalised by the calendar: 24 is the next day's 0)
//   "run_min"          int      minute of every run, local time (0 to 59; likewise)
//   "repeat_hour"      int      0: once a day; any other value: every hour from the first run on
// Absent or null numbers count as 0.
struct BackupSchedule {
  static constexpr int kDaysPerWeek = 7;

  bool enabled = false;
  std::array<bool, kDaysPerWeek> weekdays{};
  int run_hour = 0;
  int run_min = 0;
  bool hourly = false;

  // Reads a schedule object. A schedule that is not an object, whose "enable_schedule" is not
  // a string, whose numbers or weekdays are not integers, or whose hour or minute lies beyond
  // four years reads as not enabled, so no value from the server can overflow the time
  // arithmetic. A weekday outside 0 to 6 is ignored.
  static BackupSchedule fromJson(const Json::Value& schedule);
};

// The next run of the schedule strictly after `now` (seconds since 1970), found on the local
// calendar: with repeat_hour 0 the first marked day's run_hour:run_min after now, otherwise the
// first whole hour step after now counted from today's run_hour:run_min through the following
// marked days. The seconds are those of `now`. 0 when the schedule has no next run (not enabled,
// no weekday marked, a time the calendar cannot represent, or day changes that never reach a
// marked day).
int64_t nextScheduleTime(const Json::Value& schedule, int64_t now);

// The same from the control clock's now.
int64_t nextScheduleTime(const Json::Value& schedule);
