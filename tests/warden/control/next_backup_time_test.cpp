/*
 * Tests earliestScheduledRun, which reads every task's schedule text from the system database,
 * keeps the earliest next run, writes it to out and caches it as the service state's next backup
 * time. A cached time that still lies ahead is returned without reading the tasks again, and one
 * that has passed is computed again. Text that is not JSON is logged and skipped, and schedules
 * with no run add nothing; when no task gives a run, out and the cache are both 0.
 */
#include "warden/control/next_backup_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/warden/support/agent_fixture.h"
#include "warden/db/system_db.h"
#include "warden/state/service_state.h"

namespace {

using agent_test::kMonday10am;

constexpr int64_t kFifteenMinutes = 15 * 60;
constexpr int64_t kTwentyMinutes = 20 * 60;

// A schedule enabled on all seven weekdays at hour:minute, with hourly mode off.
std::string dailyAt(int hour, int minute) {
  return "{\"enable_schedule\": \"enable\", \"run_weekday\": [0, 1, 2, 3, 4, 5, 6], "
         "\"run_hour\": " + std::to_string(hour) + ", \"run_min\": " + std::to_string(minute) +
         ", \"repeat_hour\": 0}";
}

TaskInfo taskWith(uint64_t id, const std::string& schedule) {
  TaskInfo task;
  task.id = id;
  task.task_uuid = "task-" + std::to_string(id);
  task.name = "task " + std::to_string(id);
  task.schedule_content = schedule;
  return task;
}

class EarliestScheduledRunTest : public agent_test::AgentTest {
 protected:
  void storeTasks(const std::vector<TaskInfo>& tasks) {
    ASSERT_EQ(0, SystemDB::instance().updateAllTasks(tasks));
  }
};

TEST_F(EarliestScheduledRunTest, NoTasksGiveZero) {
  uint32_t out = 1;
  // out starts at 1 so the test sees it overwritten with 0.
  EXPECT_EQ(0, earliestScheduledRun(out));
  EXPECT_EQ(0u, out);
  EXPECT_EQ(0, ServiceState::getInstance().getNextBackupTime());
}

TEST_F(EarliestScheduledRunTest, TakesTheEarliestRunAndCachesIt) {
  storeTasks({taskWith(1, dailyAt(10, 20)), taskWith(2, dailyAt(10, 15))});
  uint32_t out = 0;
  ASSERT_EQ(0, earliestScheduledRun(out));
  // Task 2's 10:15 beats task 1's 10:20 on the same Monday.
  EXPECT_EQ(static_cast<uint32_t>(kMonday10am + kFifteenMinutes), out);
  EXPECT_EQ(kMonday10am + kFifteenMinutes, ServiceState::getInstance().getNextBackupTime());

  // While the cached run lies ahead the task table is not read again.
  storeTasks({});
  // One second before the cached run; the tasks are gone, yet the cached value comes back.
  setNow(kMonday10am + kFifteenMinutes - 1);
  ASSERT_EQ(0, earliestScheduledRun(out));
  EXPECT_EQ(static_cast<uint32_t>(kMonday10am + kFifteenMinutes), out);
}

TEST_F(EarliestScheduledRunTest, PassedCacheIsComputedAgain) {
  storeTasks({taskWith(1, dailyAt(10, 20)), taskWith(2, dailyAt(10, 15))});
  uint32_t out = 0;
  ASSERT_EQ(0, earliestScheduledRun(out));
  // Runs keep the seconds of now.
  constexpr int64_t kLater = 1;
  setNow(kMonday10am + kFifteenMinutes + kLater);
  ASSERT_EQ(0, earliestScheduledRun(out));
  // At 10:15:01 the cache has passed, so the tasks are read again: today's 10:15 is gone, leaving
  // task 1's 10:20 plus the one second carried over from now.
  EXPECT_EQ(static_cast<uint32_t>(kMonday10am + kTwentyMinutes + kLater), out);
  EXPECT_EQ(kMonday10am + kTwentyMinutes + kLater,
            ServiceState::getInstance().getNextBackupTime());
}

TEST_F(EarliestScheduledRunTest, SkipsTextThatIsNotJsonAndSchedulesThatDoNotCount) {
  storeTasks({taskWith(1, "{not json"), taskWith(2, ""),
              taskWith(3, R"({"enable_schedule": "disable", "run_weekday": [1], "run_hour": 10})"),
              taskWith(4, R"({"enable_schedule": "enable", "run_weekday": [1], "run_hour": 99})"),
              taskWith(5, dailyAt(10, 20))});
  uint32_t out = 0;
  ASSERT_EQ(0, earliestScheduledRun(out));
  EXPECT_EQ(static_cast<uint32_t>(kMonday10am + kTwentyMinutes), out);
  // Only the text that fails to parse logs this line; task 5's 10:20 is the earliest run among the
  // rest.
  EXPECT_EQ(1, countLogLines("Failed to parse {not json as json"));
}

TEST_F(EarliestScheduledRunTest, NoEnabledScheduleGivesZero) {
  storeTasks({taskWith(1, R"({"enable_schedule": "Enable", "run_weekday": [1]})"),
              taskWith(2, R"({"enable_schedule": "enable", "run_weekday": []})")});
  uint32_t out = 7;
  ASSERT_EQ(0, earliestScheduledRun(out));
  EXPECT_EQ(0u, out);
  EXPECT_EQ(0, ServiceState::getInstance().getNextBackupTime());
}

}  // namespace
