// What the heartbeat loop does with the server's error answers.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "common/base/proto_error.h"
#include "tests/warden/event_loop/routine_fixture.h"
#include "warden/db/log_db.h"
#include "warden/db/log_report_queue.h"
#include "warden/events/self_update_pacing.h"
#include "warden/state/running_task_list.h"

namespace event_loop_test {
namespace {

// One row per heart_beat error answer, each field an expectation checked after one run of the
// loop. A gaps of -1 still means one pause: one step long when follow_ups is set, two steps
// otherwise.
struct ErrorCase {
  const char* name;
  PObject error;
  int gaps;         // pauses before the loop ended by itself; -1 when it goes on
  bool aborted;     // running tasks dropped and the abort flag up
  bool auth_entry;  // activity entry 7019 stored
  bool follow_ups;  // counted as a good heartbeat
  // Set where update_agent is the only event left queued; no row sets it together with follow_ups,
  // so at most one expected list applies below.
  bool update_agent;
};

// The reason is fixed because the whole error object, not only its code, is compared with what the
// agent status holds.
PObject errorWithCode(int code) {
  PObject error;
  error["code"] = code;
  error["reason"] = "refused";
  return error;
}

std::vector<ErrorCase> errorCases() {
  PObject no_code;
  no_code.asMap();
  // Rows with gaps 0 end the loop without any pause, so the stop runCycles raises after its first
  // pause is never reached; every other row pauses once and is then stopped by the test.
  return {
      {"user", errorWithCode(SPROTO_ERR_USER), 0, true, true, false, false},
      {"expired", errorWithCode(SPROTO_ERR_USER_EXPIRED), -1, true, true, false, false},
      {"rename", errorWithCode(SPROTO_ERR_USER_RENAME), -1, false, false, true, false},
      {"no_privilege", errorWithCode(SPROTO_ERR_USER_NO_PRIVILEGE), -1, true, true, false, false},
      {"offline", errorWithCode(SPROTO_ERR_USER_SERVICE_OFFLINE), -1, true, true, false, false},
      {"too_low", errorWithCode(SPROTO_ERR_VERSION_TOO_LOW), 0, false, false, false, true},
      {"too_high", errorWithCode(SPROTO_ERR_VERSION_TOO_HIGH), -1, true, false, false, false},
      {"ip_not_allowed", errorWithCode(SPROTO_ERR_CONNECTION_IP_NOT_ALLOW), -1, true, true, false, false},
      {"cb_id", errorWithCode(SPROTO_ERR_CONNECTION_CB_ID), -1, true, true, false, false},
      // A code the agent does not act on is a bad heartbeat: the loop goes on, paced, and the
      // agent is never left deaf.
      {"other", errorWithCode(SPROTO_ERR_SYSTEM), -1, false, false, false, false},
      {"server_error", errorWithCode(500), -1, false, false, false, false},
      {"no_code", no_code, -1, false, false, false, false},
  };
}

// The state checked below lives in singletons, so each row first resets it: stop and abort flags
// down, running task 7 and finished task 8 present, no stored logs, an empty event queue.
TEST_F(RoutineHandlerTest, ServerErrorsTable) {
  for (const ErrorCase& c : errorCases()) {
    SCOPED_TRACE(c.name);
    ServiceState& state = ServiceState::getInstance();
    state.setStopFlag(false);
    state.setRunningTaskAborted(false);
    RunningTaskList::getInstance().replaceAll({runningTask(7, RUNNING_TASK_STATUS_START)});
    state.pushFinishedTask(runningTask(8, RUNNING_TASK_STATUS_START));
    LogDB::instance().clearLogs();
    drainEvents();
    testserver::ActionRule rule;
    rule.error = c.error;
    server().setAction("heart_beat", rule);

    const std::vector<int> gaps = runCycles(1);
    if (c.gaps >= 0) {
      EXPECT_EQ(static_cast<size_t>(c.gaps), gaps.size());
    } else {
      // A good heartbeat pauses one step and a first bad one two steps; rename is the only row
      // here with the shorter gap.
      EXPECT_EQ(
          std::vector<int>{c.follow_ups ? RoutineHandler::kPauseStepSeconds : 2 * RoutineHandler::kPauseStepSeconds},
          gaps);
    }
    PObject content;
    // Every row leaves the agent slot in SS_ERROR with the server's error stored as sent,
    // including rename, which counts as good.
    EXPECT_EQ(SS_ERROR, agentStatus(&content));
    EXPECT_EQ(c.error.toJsonString(), static_cast<const PObject&>(content)["error"].toJsonString());

    EXPECT_EQ(c.aborted, state.isRunningTaskAborted());
    EXPECT_EQ(c.aborted, RunningTaskList::getInstance().snapshot().empty());
    RunningTask finished;
    // An abort drops the finished task too, so the pop returns -1; otherwise task 8 is still there
    // and it returns 0. The clear keeps a leftover from reaching the next row.
    EXPECT_EQ(c.aborted ? -1 : 0, state.popFinishedTask(finished));
    state.clearFinishedTasks();

    std::vector<LogData> logs;
    LogDB::instance().getLogs(0, &logs);
    // ASSERT, since logs[0] is read below when an entry is expected.
    ASSERT_EQ(c.auth_entry ? 1u : 0u, logs.size());
    if (c.auth_entry) {
      EXPECT_EQ(velmhbx::PC_AUTH_ERROR, logs[0].type);
      Json::Value event;
      ASSERT_TRUE(Json::Reader().parse(logs[0].event, event));
      EXPECT_EQ(static_cast<int>(static_cast<const PObject&>(c.error)["code"].asInteger()),
                event["error_code"].asInt());
    }
    std::vector<LogData> reported;
    LogReportQueue::instance().takeAll(&reported);
    // The entry is only stored locally: for every row nothing reaches the report queue.
    EXPECT_TRUE(reported.empty());

    std::vector<std::string> actions = actionsOf(drainEvents());
    // Sorted so the check ignores the order of queuing; rows with neither flag expect an empty
    // queue.
    std::sort(actions.begin(), actions.end());
    std::vector<std::string> expected;
    if (c.follow_ups) expected = {"done_event_report", "log_report", "long_poll"};
    if (c.update_agent) expected = {"update_agent"};
    EXPECT_EQ(expected, actions);
  }
}

TEST_F(RoutineHandlerTest, VersionTooLowQueuesAUniqueSelfUpdate) {
  testserver::ActionRule rule;
  rule.error = errorWithCode(SPROTO_ERR_VERSION_TOO_LOW);
  server().setAction("heart_beat", rule);
  // Exactly one event: the version answer queues update_agent and nothing else.
  runCycles(1);
  const std::vector<Event> events = drainEvents();
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ("update_agent", events[0].action);
  EXPECT_EQ("start", static_cast<const PObject&>(events[0].params)["subaction"].asString());
  // Paced by its attempts, not by the queue's retries; its end queues the heartbeat again.
  EXPECT_FALSE(events[0].retry);
  EXPECT_TRUE(events[0].unique);
  EXPECT_TRUE(static_cast<const PObject&>(events[0].params).hasMember("resume_heartbeat"));
}

TEST_F(RoutineHandlerTest, VersionTooLowAfterAFailedUpdateKeepsTheHeartbeat) {
  testserver::ActionRule rule;
  rule.error = errorWithCode(SPROTO_ERR_VERSION_TOO_LOW);
  server().setAction("heart_beat", rule);
  SelfUpdatePacing& pacing = SelfUpdatePacing::instance();
  bool first = false;
  pacing.failed(&first);
  // Until the pause after the failed attempt is over, every answer is a bad heartbeat.
  const std::vector<int> gaps = runCycles(2);
  // Reset before the checks so a failing expectation cannot leave the pacing failed for later
  // tests.
  pacing.reset();
  // Two bad heartbeats in a row: the first pauses two steps, the second three.
  EXPECT_EQ((std::vector<int>{2 * RoutineHandler::kPauseStepSeconds, 3 * RoutineHandler::kPauseStepSeconds}),
            gaps);
  const std::vector<std::string> actions = actionsOf(drainEvents());
  EXPECT_EQ(0, std::count(actions.begin(), actions.end(), "update_agent")) << "no update before its pause is over";
}

TEST_F(RoutineHandlerTest, RenameCountsAsGoodWhileTheStatusShowsTheError) {
  testserver::ActionRule rule;
  rule.error = errorWithCode(SPROTO_ERR_USER_RENAME);
  server().setAction("heart_beat", rule);
  // A failed cycle first, then the rename answers: the gap falls back to one step.
  stopServer();
  std::vector<int> gaps = runCycles(2, [&](int cycle) {
    if (cycle == 1) restartServer();
    if (cycle == 1) server().setAction("heart_beat", rule);
  });
  EXPECT_EQ((std::vector<int>{2 * RoutineHandler::kPauseStepSeconds, RoutineHandler::kPauseStepSeconds}), gaps);
  EXPECT_EQ(SS_ERROR, agentStatus());
}

}  // namespace
}  // namespace event_loop_test
