/*
 * Checks nextScheduleTime against a table of JSON schedules, each with a fixed now and the
 * expected next run, where 0 means no run. Every case is parsed with json_text::parse and
 * evaluated twice: once with now passed in, and once through the control clock after setNow, and
 * both must agree. The cases cover daily runs on marked weekdays, the hourly mode, null and
 * real-valued numbers, disabled and malformed schedules, and out-of-range hours, minutes and
 * weekdays. A last test reads the members through BackupSchedule::fromJson.
 */
#include "warden/control/backup_schedule.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/warden/support/agent_fixture.h"
#include "warden/records/json_text.h"

namespace {

using agent_test::utc;

// The cases that use it expect runs later on Monday the 1st and at the next Monday's midnight, so
// it lies on that Monday before 11:00.
constexpr int64_t kMonday = agent_test::kMonday10am;

// January 2024: Monday the 1st, Saturday the 6th, Sunday the 7th, Monday the 8th.
struct ScheduleCase {
  // Becomes the test name suffix, so it must be unique and use only letters, digits and
  // underscores.
  const char* name;
  // Every case must parse, as the test asserts; the malformed cases are valid JSON with wrong
  // member types, so only nextScheduleTime refuses them.
  const char* schedule;
  // Seconds since the epoch, built with utc() or taken from kMonday.
  int64_t now;
  int64_t expected;  // 0: no next run
};

// Listings and failures name the case, not its bytes.
void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << c.name; }

// Weekday 0 is Sunday and 6 is Saturday, and a run keeps the seconds of now. In later_marked_day,
// now is Monday 10:00:17 and Monday's 9:30 has passed, so the next marked day, Wednesday, gives
// 9:30:17. A run exactly at now does not count, so exactly_at_run_time also moves on to Wednesday.
// In hourly mode any nonzero repeat_hour steps one hour from the first run: 9:30, then 10:30:17
// after 10:00:17. The limit of 35136 hours is 1464 days, and 2108161 minutes is one more than
// 35136 times 60.
const ScheduleCase kCases[] = {
    // Once a day on marked days.
    {"later_marked_day", R"({"enable_schedule":"enable","run_weekday":[1,3,5],"run_hour":9,"run_min":30,"repeat_hour":0})",
     utc(2024, 1, 1, 10, 0, 17), utc(2024, 1, 3, 9, 30, 17)},
    {"same_day_before_run", R"({"enable_schedule":"enable","run_weekday":[1,3,5],"run_hour":9,"run_min":30,"repeat_hour":0})",
     utc(2024, 1, 1, 8, 0, 17), utc(2024, 1, 1, 9, 30, 17)},
    {"exactly_at_run_time", R"({"enable_schedule":"enable","run_weekday":[1,3,5],"run_hour":9,"run_min":30,"repeat_hour":0})",
     utc(2024, 1, 1, 9, 30, 0), utc(2024, 1, 3, 9, 30, 0)},
    {"daily_across_midnight", R"({"enable_schedule":"enable","run_weekday":[0,1,2,3,4,5,6],"run_hour":0,"run_min":15,"repeat_hour":0})",
     utc(2024, 1, 1, 23, 50, 0), utc(2024, 1, 2, 0, 15, 0)},
    {"saturday_to_sunday", R"({"enable_schedule":"enable","run_weekday":[0],"run_hour":6,"run_min":0,"repeat_hour":0})",
     utc(2024, 1, 6, 22, 0, 5), utc(2024, 1, 7, 6, 0, 5)},
    {"sunday_to_next_week", R"({"enable_schedule":"enable","run_weekday":[6],"run_hour":6,"run_min":0,"repeat_hour":0})",
     utc(2024, 1, 7, 7, 0, 0), utc(2024, 1, 13, 6, 0, 0)},
    {"only_day_passed_goes_a_week_on", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":9,"run_min":30,"repeat_hour":0})",
     utc(2024, 1, 1, 10, 0, 0), utc(2024, 1, 8, 9, 30, 0)},
    // Every hour from the first run on.
    {"hourly_next_step", R"({"enable_schedule":"enable","run_weekday":[1,3,5],"run_hour":9,"run_min":30,"repeat_hour":1})",
     utc(2024, 1, 1, 10, 0, 17), utc(2024, 1, 1, 10, 30, 17)},
    {"hourly_before_first_run", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":9,"run_min":30,"repeat_hour":1})",
     utc(2024, 1, 1, 7, 0, 0), utc(2024, 1, 1, 9, 30, 0)},
    {"hourly_any_nonzero_repeat", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":9,"run_min":30,"repeat_hour":5})",
     utc(2024, 1, 1, 10, 0, 0), utc(2024, 1, 1, 10, 30, 0)},
    {"hourly_runs_into_next_marked_day", R"({"enable_schedule":"enable","run_weekday":[1,2],"run_hour":22,"run_min":10,"repeat_hour":1})",
     utc(2024, 1, 1, 23, 30, 0), utc(2024, 1, 2, 0, 10, 0)},
    {"hourly_unmarked_next_day_waits_a_week", R"({"enable_schedule":"enable","run_weekday":[6],"run_hour":22,"run_min":30,"repeat_hour":1})",
     utc(2024, 1, 6, 23, 40, 0), utc(2024, 1, 13, 22, 30, 0)},
    {"hourly_week_end", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":9,"run_min":30,"repeat_hour":1})",
     utc(2024, 1, 1, 23, 45, 17), utc(2024, 1, 8, 9, 30, 17)},
    // Absent or null numbers count as 0.
    {"null_numbers_are_zero", R"({"enable_schedule":"enable","run_weekday":[2],"run_hour":null})",
     utc(2024, 1, 1, 10, 0, 0), utc(2024, 1, 2, 0, 0, 0)},
    {"integral_real_numbers_count", R"({"enable_schedule":"enable","run_weekday":[2.0],"run_hour":3.0,"run_min":0})",
     utc(2024, 1, 1, 10, 0, 0), utc(2024, 1, 2, 3, 0, 0)},
    // Not enabled.
    {"disabled", R"({"enable_schedule":"disable","run_weekday":[1],"run_hour":11,"run_min":0,"repeat_hour":0})",
     kMonday, 0},
    {"enabled_is_not_enable", R"({"enable_schedule":"enabled","run_weekday":[1],"run_hour":11,"run_min":0})", kMonday, 0},
    {"capital_enable", R"({"enable_schedule":"Enable","run_weekday":[1],"run_hour":11,"run_min":0})", kMonday, 0},
    {"no_enable_member", R"({"run_weekday":[1],"run_hour":11,"run_min":0})", kMonday, 0},
    {"empty_weekdays", R"({"enable_schedule":"enable","run_weekday":[],"run_hour":11,"run_min":0})", kMonday, 0},
    {"no_weekdays", R"({"enable_schedule":"enable","run_hour":11,"run_min":0})", kMonday, 0},
    // Malformed.
    {"enable_not_a_string", R"({"enable_schedule":1,"run_weekday":[1],"run_hour":11})", kMonday, 0},
    {"hour_as_text", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":"11"})", kMonday, 0},
    {"minute_fraction", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":11,"run_min":9.5})", kMonday, 0},
    {"repeat_as_flag", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":11,"repeat_hour":true})", kMonday, 0},
    {"weekdays_not_an_array", R"({"enable_schedule":"enable","run_weekday":1,"run_hour":11})", kMonday, 0},
    {"weekday_as_text", R"({"enable_schedule":"enable","run_weekday":[1,"3"],"run_hour":11})", kMonday, 0},
    {"schedule_not_an_object", R"([1,2,3])", kMonday, 0},
    // Out of range: hours and minutes are normalised by the calendar, weekdays outside the
    // week are ignored, and only values beyond four years of hours are refused.
    {"hour_24_is_next_days_midnight", R"({"enable_schedule":"enable","run_weekday":[2],"run_hour":24,"run_min":5})",
     utc(2024, 1, 1, 10, 0, 17), utc(2024, 1, 2, 0, 5, 17)},
    {"hour_24_day_change_counts_from_the_normalised_day", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":24})",
     kMonday, utc(2024, 1, 8, 0, 0, 0)},
    {"hour_30_on_a_marked_next_day", R"({"enable_schedule":"enable","run_weekday":[2],"run_hour":30,"run_min":0})",
     kMonday, utc(2024, 1, 2, 6, 0, 0)},
    {"minute_60_is_the_next_hour", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":11,"run_min":60})",
     kMonday, utc(2024, 1, 1, 12, 0, 0)},
    {"minute_negative_is_the_hour_before", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":12,"run_min":-30})",
     kMonday, utc(2024, 1, 1, 11, 30, 0)},
    {"hour_negative_never_reaches_a_marked_day", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":-1})", kMonday, 0},
    {"hour_of_a_whole_week_never_changes_the_day", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":144})",
     kMonday, 0},
    {"hour_four_years_ahead", R"({"enable_schedule":"enable","run_weekday":[0,1,2,3,4,5,6],"run_hour":35136})",
     kMonday, utc(2024, 1, 1, 0, 0, 0) + 35136 * 3600},
    {"hour_beyond_four_years", R"({"enable_schedule":"enable","run_weekday":[0,1,2,3,4,5,6],"run_hour":35137})",
     kMonday, 0},
    {"hour_int32_max", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":2147483647})", kMonday, 0},
    {"hour_huge", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":4611686018427387904})", kMonday, 0},
    {"hour_beyond_int64", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":18446744073709551615})", kMonday, 0},
    {"minute_beyond_four_years", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":11,"run_min":2108161})",
     kMonday, 0},
    {"minute_huge_real", R"({"enable_schedule":"enable","run_weekday":[1],"run_hour":11,"run_min":1e300})", kMonday, 0},
    {"weekday_7_is_ignored", R"({"enable_schedule":"enable","run_weekday":[1,3,5,7],"run_hour":9,"run_min":30})",
     utc(2024, 1, 1, 10, 0, 17), utc(2024, 1, 3, 9, 30, 17)},
    {"weekday_negative_is_ignored", R"({"enable_schedule":"enable","run_weekday":[-1,1],"run_hour":11})",
     kMonday, utc(2024, 1, 1, 11, 0, 0)},
    {"only_weekdays_outside_the_week", R"({"enable_schedule":"enable","run_weekday":[7,-1,100],"run_hour":11})",
     kMonday, 0},
};

// AgentTest supplies the control clock and clean state; the parameter interface feeds in one
// ScheduleCase per instance.
class NextScheduleTimeTest : public agent_test::AgentTest,
                             public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(NextScheduleTimeTest, FindsTheNextRunAfterNow) {
  const ScheduleCase& c = GetParam();
  Json::Value schedule;
  // A parse failure ends the case before nextScheduleTime runs and prints the text.
  ASSERT_TRUE(json_text::parse(c.schedule, &schedule)) << c.schedule;
  EXPECT_EQ(c.expected, nextScheduleTime(schedule, c.now)) << c.schedule;
  // The control clock's form reads the same now.
  setNow(c.now);
  // The one-argument form takes now from the control clock that AgentTest installed, which setNow
  // has just moved to c.now.
  EXPECT_EQ(c.expected, nextScheduleTime(schedule));
}

// The name generator uses ScheduleCase::name, so each instance is listed under the case name
// rather than its index.
INSTANTIATE_TEST_SUITE_P(Schedules, NextScheduleTimeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ScheduleCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

// The duplicated 6 in run_weekday still just marks Saturday, and repeat_hour 2 turns on hourly
// mode, as any nonzero value does in the table.
TEST(BackupScheduleTest, ReadsTheMembers) {
  Json::Value json;
  ASSERT_TRUE(json_text::parse(
      R"({"enable_schedule":"enable","run_weekday":[0,6,6],"run_hour":23,"run_min":59,"repeat_hour":2})",
      &json));
  const BackupSchedule schedule = BackupSchedule::fromJson(json);
  EXPECT_TRUE(schedule.enabled);
  EXPECT_TRUE(schedule.weekdays[0]);
  EXPECT_TRUE(schedule.weekdays[6]);
  EXPECT_FALSE(schedule.weekdays[1]);
  EXPECT_EQ(23, schedule.run_hour);
  EXPECT_EQ(59, schedule.run_min);
  EXPECT_TRUE(schedule.hourly);
}

}  // namespace
