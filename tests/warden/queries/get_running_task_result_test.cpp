/*
 * Tests the handler that asks the server about the last finished run. With an empty finished-task
 * queue it asks without result_id and stores the backup result that the desktop program's status
 * shows. With a queued task it sends that task's result_id, maps job_action and status to an
 * activity type through resultLogType, and writes one entry. A dropped exchange leaves the task
 * queued for the retry.
 */
#include "warden/events/get_running_task_result_handler.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "tests/warden/queries/query_fixture.h"
#include "warden/db/log_report_queue.h"
#include "warden/gui/service_get_status_handler.h"
#include "warden/state/running_task.h"
#include "warden/state/service_state.h"

namespace {

class GetRunningTaskResultTest : public query_test::QueryTest {
 protected:
  int run() {
    GetRunningTaskResultHandler handler;
    // Worker id 1 gives these handler runs their own log prefix.
    handler.setWorkerId(1);
    return handler.handle(Event());
  }

  // The id is 40 + result_id, so the two differ. For example, result_id 17 gives id 57, and the
  // request is expected to carry 17.
  static RunningTask finishedTask(int result_id, const std::string& destination) {
    RunningTask task;
    task.id = 40 + result_id;
    task.type = RUNNING_TASK_FILE_RESTORE;
    task.result_id = result_id;
    task.file_restore_task.destination = destination;
    return task;
  }

  static Json::Value parse(const std::string& text) {
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
  }
};

// One row of the mapping table holds the server's job_action, its status and the expected activity
// type.
struct LogTypeCase {
  const char* job_action;
  const char* status;
  int code;
};

TEST(GetRunningTaskResultLogType, MapsEveryOutcome) {
  // Only lower-case backup or restore with complete, partial_success, cancel or failure gets a
  // code. A running status, another action, different case or empty strings give kNoLogType.
  const LogTypeCase cases[] = {
      {"backup", "complete", 1102},       {"backup", "partial_success", 1108},
      {"backup", "cancel", 1103},         {"backup", "failure", 1104},
      {"restore", "complete", 1203},      {"restore", "partial_success", 1208},
      {"restore", "cancel", 1202},        {"restore", "failure", 1204},
      {"backup", "running", GetRunningTaskResultHandler::kNoLogType},
      {"verify", "complete", GetRunningTaskResultHandler::kNoLogType},
      {"Backup", "complete", GetRunningTaskResultHandler::kNoLogType},
      {"", "", GetRunningTaskResultHandler::kNoLogType},
  };
  for (const LogTypeCase& c : cases) {
    EXPECT_EQ(c.code, GetRunningTaskResultHandler::resultLogType(c.job_action, c.status))
        << c.job_action << "/" << c.status;
  }
}

TEST_F(GetRunningTaskResultTest, EmptyQueueAsksWithoutResultIdAndStoresTheBackupResult) {
  connect();
  server().setAction("get_running_task_result",
                     answerRule(R"({"backup_result": {"last_success_time": 1704103000,
                                                      "last_backup_status": "success"}})"));
  ASSERT_EQ(0, run());

  const std::vector<PObject> requests = requestsOf("get_running_task_result");
  ASSERT_EQ(1u, requests.size());
  // An empty queue leaves no run to ask about, so result_id is left out and only backup_result is
  // stored, with no activity entry.
  EXPECT_FALSE(requests[0].hasMember("result_id"));
  EXPECT_TRUE(activityEntries().empty());

  // The desktop program sees it in its status.
  ServiceGetStatusHandler status;
  PObject request;
  request["action"] = "get_status";
  PObject response;
  // A non-negative return means the status answer was built; the stored values come back under
  // content.last_backup_result.
  ASSERT_GE(status.handle(request, response), 0);
  const PObject& answer = response;
  EXPECT_EQ(1704103000u, answer["content"]["last_backup_result"]["last_success_time"].asInteger());
  EXPECT_EQ("success", answer["content"]["last_backup_result"]["last_backup_status"].asString());
}

TEST_F(GetRunningTaskResultTest, RestoreOutcomeNamesTheLocalDestination) {
  connect();
  // Queues result 17 with a local destination. For a restore the server's task_name is expected to
  // be ignored, and the event holds only the destination.
  ServiceState::getInstance().pushFinishedTask(finishedTask(17, "D:\\restored"));
  server().setAction("get_running_task_result",
                     answerRule(R"({"running_task_result": {"job_action": "restore", "status": "cancel",
                                                            "task_name": "ignored"}})"));
  ASSERT_EQ(0, run());

  const std::vector<PObject> requests = requestsOf("get_running_task_result");
  ASSERT_EQ(1u, requests.size());
  EXPECT_EQ(17, requests[0]["result_id"].asInt32());
  const std::vector<LogData> entries = activityEntries();
  ASSERT_EQ(1u, entries.size());
  EXPECT_EQ(1202, entries[0].type);
  Json::Value expected(Json::objectValue);
  expected["destination"] = "D:\\restored";
  // Exact text comparison, so the event must be written in StyledWriter formatting.
  EXPECT_EQ(Json::StyledWriter().write(expected), entries[0].event);
  EXPECT_FALSE(LogReportQueue::instance().pending());
  RunningTask left;
  // -1 from popFinishedTask means the queue is empty, so the handler took the task after the
  // successful answer.
  EXPECT_EQ(-1, ServiceState::getInstance().popFinishedTask(left)) << "the finished task was taken";
}

TEST_F(GetRunningTaskResultTest, BackupOutcomeNamesTheTask) {
  connect();
  server().setAction("get_running_task_result",
                     answerRule(R"({"running_task_result": {"job_action": "backup", "status": "partial_success",
                                                            "task_name": "Daily"}})"));
  ASSERT_EQ(0, run());
  const std::vector<LogData> entries = activityEntries();
  ASSERT_EQ(1u, entries.size());
  EXPECT_EQ(1108, entries[0].type);
  // For a backup, the event carries the server's task_name instead of a destination.
  EXPECT_EQ("Daily", parse(entries[0].event)["task_name"].asString());
}

TEST_F(GetRunningTaskResultTest, RunUnknownToTheServerIsOnlyLogged) {
  connect();
  // The default server has no outcome for result 5; this is only logged and run() still returns 0.
  ServiceState::getInstance().pushFinishedTask(finishedTask(5, ""));
  ASSERT_EQ(0, run());  // the test server knows no runs
  EXPECT_TRUE(activityEntries().empty());
  EXPECT_EQ(1, countLogLines("Found unknown running task"));
}

TEST_F(GetRunningTaskResultTest, UnlistedOutcomeWritesNoEntry) {
  connect();
  server().setAction("get_running_task_result",
                     answerRule(R"({"running_task_result": {"job_action": "backup", "status": "running"}})"));
  // "running" maps to kNoLogType, so a log line is written but no entry.
  ASSERT_EQ(0, run());
  EXPECT_TRUE(activityEntries().empty());
  EXPECT_EQ(1, countLogLines("No activity entry for running task result"));
}

TEST_F(GetRunningTaskResultTest, ErrorAnswerChangesNothing) {
  connect();
  testserver::ActionRule rule = answerRule(R"({"backup_result": {"last_success_time": 9}})");
  // The error sits beside a backup_result, and last_success_time must stay at its initial 0.
  rule.error = PObject("no");
  server().setAction("get_running_task_result", rule);
  EXPECT_EQ(-1, run());
  EXPECT_EQ(0u, ServiceState::getInstance().getLastBackupResult().last_success_time);
  EXPECT_EQ(1, countLogLines("Failed to update running task result"));
}

TEST_F(GetRunningTaskResultTest, FinishedRunIsKeptWhenTheServerIsNotReached) {
  connect();
  // Result 23 must survive the dropped exchange; the retry proves this by sending the same
  // result_id.
  ServiceState::getInstance().pushFinishedTask(finishedTask(23, "E:\\out"));
  testserver::ActionRule drop;
  drop.drop = true;
  server().setAction("get_running_task_result", drop);
  EXPECT_EQ(-1, run());
  EXPECT_GE(countLogLines("Failed to request '"), 1);

  // The retry asks about the same run and gets its outcome.
  server().setAction("get_running_task_result",
                     answerRule(R"({"running_task_result": {"job_action": "restore", "status": "complete"}})"));
  ASSERT_EQ(0, run());
  const std::vector<PObject> requests = requestsOf("get_running_task_result");
  ASSERT_FALSE(requests.empty());
  // back() picks the retry, since the dropped request may also be among the recorded requests.
  EXPECT_EQ(23, requests.back()["result_id"].asInt32());
  const std::vector<LogData> entries = activityEntries();
  ASSERT_EQ(1u, entries.size());
  EXPECT_EQ(1203, entries[0].type);
  EXPECT_EQ("E:\\out", parse(entries[0].event)["destination"].asString());
}

}  // namespace
