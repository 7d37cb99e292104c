#include "warden/control/backup_schedule.h"

#include <ctime>
#include <limits>

#include "warden/control/control_clock.h"

namespace {

constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
// Hours and minutes outside a day are left to the calendar to normalise; only values beyond
// four years are refused, long before the calendar's int fields could overflow.
constexpr int64_t kMaxScheduleHours = int64_t{kHoursPerDay} * 366 * 4;
constexpr int64_t kMaxScheduleMinutes = kMaxScheduleHours * kMinutesPerHour;
constexpr int kDailyStepHours = kHoursPerDay;
constexpr int kHourlyStepHours = 1;
// A week of hourly steps plus one day change per day, with room to spare. A schedule whose day
// change never lands on a marked day (an hour below 0, or one that moves a whole week at a
// time) would search for ever: it ends here with no next run.
constexpr int kMaxSearchSteps = 1024;

const char kEnableKey[] = "enable_schedule";
const char kWeekdayKey[] = "run_weekday";
const char kHourKey[] = "run_hour";
const char kMinuteKey[] = "run_min";
const char kRepeatKey[] = "repeat_hour";
const char kEnabledText[] = "enable";

// An absent or null member reads as 0; false for anything that is not a 64-bit integer.
bool readInteger(const Json::Value& object, const char* key, int64_t* out) {
  const Json::Value& value = object[key];
  if (value.isNull()) {
    *out = 0;
    return true;
  }
  if (!value.isInt64()) return false;
  *out = value.asInt64();
  return true;
}

bool inRange(int64_t value, int64_t low, int64_t high) { return value >= low && value <= high; }

}  // namespace

BackupSchedule BackupSchedule::fromJson(const Json::Value& schedule) {
  BackupSchedule result;
  if (!schedule.isObject()) return result;
  const Json::Value& enable = schedule[kEnableKey];
  if (!enable.isString()) return result;

  int64_t hour = 0;
  int64_t minute = 0;
  int64_t repeat = 0;
  if (!readInteger(schedule, kHourKey, &hour) ||
      !inRange(hour, -kMaxScheduleHours, kMaxScheduleHours) ||
      !readInteger(schedule, kMinuteKey, &minute) ||
      !inRange(minute, -kMaxScheduleMinutes, kMaxScheduleMinutes) ||
      !readInteger(schedule, kRepeatKey, &repeat)) {
    return result;
  }
  std::array<bool, kDaysPerWeek> days{};
  const Json::Value& weekdays = schedule[kWeekdayKey];
  if (!weekdays.isNull()) {
    if (!weekdays.isArray()) return result;
    for (const Json::Value& day : weekdays) {
      if (!day.isInt64()) return result;
      // A day outside the week marks nothing; the others still count.
      if (inRange(day.asInt64(), 0, kDaysPerWeek - 1)) days[static_cast<size_t>(day.asInt64())] = true;
    }
  }

  result.enabled = enable.asString() == kEnabledText;
  result.weekdays = days;
  result.run_hour = static_cast<int>(hour);
  result.run_min = static_cast<int>(minute);
  result.hourly = repeat != 0;
  return result;
}

int64_t nextScheduleTime(const Json::Value& schedule, int64_t now) {
  const BackupSchedule parsed = BackupSchedule::fromJson(schedule);
  if (!parsed.enabled || now < 0) return 0;
  bool any_day = false;
  for (bool day : parsed.weekdays) any_day = any_day || day;
  if (!any_day) return 0;

  const int step = parsed.hourly ? kHourlyStepHours : kDailyStepHours;
  const time_t t0 = static_cast<time_t>(now);
  struct tm fields;
  if (localtime_r(&t0, &fields) == nullptr) return 0;
  fields.tm_hour = parsed.run_hour;
  fields.tm_min = parsed.run_min;
  for (int i = 0; i < kMaxSearchSteps; ++i) {
    // Local wall-clock times: let the calendar decide about daylight saving at each candidate.
    fields.tm_isdst = -1;
    const time_t t = mktime(&fields);
    if (t == static_cast<time_t>(-1)) return 0;
    if (!parsed.weekdays[static_cast<size_t>(fields.tm_wday)]) {
      // The run time of the following day.
      fields.tm_hour = parsed.run_hour + kHoursPerDay;
      fields.tm_min = parsed.run_min;
      continue;
    }
    if (t0 < t) {
      return static_cast<int64_t>(t) <= std::numeric_limits<uint32_t>::max()
                 ? static_cast<int64_t>(t)
                 : 0;
    }
    fields.tm_hour += step;
  }
  return 0;
}

int64_t nextScheduleTime(const Json::Value& schedule) {
  return nextScheduleTime(schedule, controlNow());
}
