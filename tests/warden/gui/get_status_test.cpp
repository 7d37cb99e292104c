/*
 * Checks the get_status action. The answer carries the status code of the agent slot and a
 * "content" map built from that slot's content, with last_backup_result and next_backup_time
 * written over it. It adds "transfer" while backing up or restoring, and "logs" when the request
 * has a "log_id". The helpers add activity log entries, set the agent slot and build requests. Log
 * entries come newest first, at most one hundred, and a failing log database leaves out both the
 * logs and next_backup_time.
 */
#include "warden/gui/service_get_status_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/service_status.h"
#include "tests/warden/support/agent_fixture.h"
#include "warden/control/activity_log.h"
#include "warden/db/log_db.h"
#include "warden/db/system_db.h"
#include "warden/gui/service_handler_registry.h"
#include "warden/state/service_state.h"

namespace {

// A type code written with each added entry; the test checks that it comes back unchanged.
constexpr int kLogType = 5001;

class GetStatusTest : public agent_test::AgentTest {
 protected:
  // Every call expects dispatch to return 0, whatever the answer holds.
  static PObject getStatus(const PObject& request) {
    PObject response;
    EXPECT_EQ(0, ServiceHandlerRegistry::getInstance().dispatch(request, response));
    return response;
  }
  // The log_id value is placed as given, so tests can send an integer or a string.
  static PObject withLogId(const PObject& log_id) {
    PObject request;
    request["action"] = "get_status";
    request["log_id"] = log_id;
    return request;
  }
  static PObject plainRequest() {
    PObject request;
    request["action"] = "get_status";
    return request;
  }
  // Adds `count` activity entries and returns their ids, oldest first.
  static std::vector<int32_t> addLogs(int count) {
    for (int i = 0; i < count; ++i) {
      addActivityLog(kLogType, "{\"n\": " + std::to_string(i) + "}", false);
    }
    // getLogs(0, ...) gives the entries newest first, so reading them in reverse gives
    // oldest-first ids.
    std::vector<LogData> logs;
    EXPECT_EQ(0, LogDB::instance().getLogs(0, &logs));
    std::vector<int32_t> ids;
    for (auto it = logs.rbegin(); it != logs.rend(); ++it) ids.push_back(it->id);
    return ids;
  }
  // Writes only the agent slot, which is the one get_status reports.
  static void setStatus(int code, const PObject& content = PObject()) {
    ServiceState::getInstance().setStatus(STATUS_SLOT_AGENT, code, content);
  }
};

TEST_F(GetStatusTest, FreshDataDirectoryIsWaitingForAConnection) {
  // What the service start leaves without a stored connection.
  ServiceState::getInstance().setStatus(STATUS_SLOT_BOTH, SS_AUTH_IDLE, PObject());
  const PObject response = getStatus(plainRequest());
  EXPECT_EQ(static_cast<uint64_t>(SS_AUTH_IDLE), response["status"].asUInt64());
  const PObject& content = response["content"];
  ASSERT_TRUE(content.isMap());
  // Without a log_id only these two members are added, and with no backup or schedule yet both
  // report zero.
  EXPECT_EQ((std::vector<std::string>{"last_backup_result", "next_backup_time"}),
            content.getMembers());
  EXPECT_EQ(0u, content["last_backup_result"]["last_success_time"].asUInt64());
  EXPECT_TRUE(content["last_backup_result"]["last_backup_status"].isString());
  EXPECT_TRUE(content["next_backup_time"].isInteger());
  EXPECT_EQ(0u, content["next_backup_time"].asUInt64());
}

TEST_F(GetStatusTest, SlotNeverSetReadsAsZeroWithAddedMembers) {
  // A slot that was never set reads as integer status 0. A log_id of 0 adds the "logs" member.
  const PObject response = getStatus(withLogId(PObject(0)));
  EXPECT_TRUE(response["status"].isInteger());
  EXPECT_EQ(0u, response["status"].asUInt64());
  EXPECT_EQ((std::vector<std::string>{"last_backup_result", "logs", "next_backup_time"}),
            response["content"].getMembers());
}

TEST_F(GetStatusTest, SlotContentIsKeptAndMembersAddedOverIt) {
  PObject content;
  content["error"]["code"] = 4098;
  content["error"]["reason"] = "bad password";
  // The error members are kept, while the stale string next_backup_time is overwritten with an
  // integer.
  content["next_backup_time"] = "stale";
  setStatus(SS_ERROR, content);
  LastBackupResult last;
  last.last_success_time = 1700000000;
  last.last_backup_status = "complete";
  ServiceState::getInstance().setLastBackupResult(last);

  const PObject response = getStatus(plainRequest());
  EXPECT_EQ(static_cast<uint64_t>(SS_ERROR), response["status"].asUInt64());
  EXPECT_EQ(4098u, response["content"]["error"]["code"].asUInt64());
  EXPECT_EQ("bad password", response["content"]["error"]["reason"].asString());
  EXPECT_EQ(1700000000u, response["content"]["last_backup_result"]["last_success_time"].asUInt64());
  EXPECT_EQ("complete", response["content"]["last_backup_result"]["last_backup_status"].asString());
  EXPECT_TRUE(response["content"]["next_backup_time"].isInteger());
  EXPECT_FALSE(response["content"].hasMember("transfer"));

  // Content that is not a map is thrown away and replaced by a map holding only the added members.
  setStatus(SS_IDLE, PObject("not a map"));
  const PObject replaced = getStatus(plainRequest());
  EXPECT_EQ((std::vector<std::string>{"last_backup_result", "next_backup_time"}),
            replaced["content"].getMembers());
}

TEST_F(GetStatusTest, TransferOnlyDuringBackupAndRestore) {
  ServiceState& state = ServiceState::getInstance();
  // With the clock injected, the speed works out as progress rising from 100 to 300 over 2 ticks,
  // so (300 - 100) / 2 = 100.
  int64_t tick = agent_test::kMonday10am;
  state.setClock([&tick] { return tick; });
  state.setTransferProgress(100, 1000);
  tick += 2;
  state.setTransferProgress(300, 1000);

  setStatus(SS_BACKUP_UPLOAD);
  PObject response = getStatus(plainRequest());
  const PObject& transfer = response["content"]["transfer"];
  EXPECT_EQ(300u, transfer["progress"].asUInt64());
  EXPECT_EQ(1000u, transfer["total"].asUInt64());
  EXPECT_EQ(100u, transfer["speed"].asUInt64());

  setStatus(SS_RESTORE);
  EXPECT_TRUE(getStatus(plainRequest())["content"].hasMember("transfer"));
  setStatus(SS_IDLE);
  EXPECT_FALSE(getStatus(plainRequest())["content"].hasMember("transfer"));
  setStatus(SS_AUTH_IDLE);
  EXPECT_FALSE(getStatus(plainRequest())["content"].hasMember("transfer"));
}

TEST_F(GetStatusTest, LogsAreNewestFirstAtMostOneHundred) {
  // Of 105 entries added, only the newest 100 are kept, so the five oldest are gone.
  const std::vector<int32_t> ids = addLogs(105);
  ASSERT_EQ(100u, ids.size());  // the log database keeps the newest hundred

  const PObject all = getStatus(withLogId(PObject(0)));
  const PObject::array_type& logs = all["content"]["logs"].asArray();
  ASSERT_EQ(100u, logs.size());
  EXPECT_EQ(static_cast<uint64_t>(ids.back()), logs.front()["id"].asUInt64());
  EXPECT_EQ(static_cast<uint64_t>(ids.front()), logs.back()["id"].asUInt64());
  // The newest entry is the one added last, with i = 104.
  EXPECT_EQ("{\"n\": 104}", logs.front()["event"].asString());
  EXPECT_EQ(static_cast<uint64_t>(kLogType), logs.front()["type"].asUInt64());
  EXPECT_EQ(static_cast<uint64_t>(agent_test::kMonday10am), logs.front()["time"].asUInt64());
  EXPECT_EQ((std::vector<std::string>{"event", "id", "time", "type"}), logs.front().getMembers());
  for (size_t i = 1; i < logs.size(); ++i) {
    EXPECT_GT(logs[i - 1]["id"].asUInt64(), logs[i]["id"].asUInt64());
  }
}

TEST_F(GetStatusTest, LogsNewerThanTheIdSent) {
  const std::vector<int32_t> ids = addLogs(5);
  // A log_id of ids[2] selects only entries with greater ids, that is ids[4] and then ids[3],
  // newest first.
  const PObject newer = getStatus(withLogId(PObject(ids[2])));
  const PObject::array_type& logs = newer["content"]["logs"].asArray();
  ASSERT_EQ(2u, logs.size());
  EXPECT_EQ(static_cast<uint64_t>(ids[4]), logs[0]["id"].asUInt64());
  EXPECT_EQ(static_cast<uint64_t>(ids[3]), logs[1]["id"].asUInt64());

  // Nothing newer: "logs" is there, as a null value.
  const PObject none = getStatus(withLogId(PObject(ids[4])));
  EXPECT_TRUE(none["content"].hasMember("logs"));
  EXPECT_TRUE(none["content"]["logs"].isNull());

  // An id given as text reads as 0 and selects every entry.
  const PObject text_id = getStatus(withLogId(PObject(std::to_string(ids[4]))));
  EXPECT_EQ(5u, text_id["content"]["logs"].asArray().size());

  // Without "log_id" there is no "logs" member at all.
  EXPECT_FALSE(getStatus(plainRequest())["content"].hasMember("logs"));
}

// The schedule runs on weekday 1 at 10:30 with no repeat. From kMonday10am the next run is 30
// minutes later, so 1800 seconds are added.
TEST_F(GetStatusTest, NextBackupTimeFromTheSchedules) {
  TaskInfo task;
  task.id = 1;
  task.task_uuid = "task-1";
  task.schedule_content =
      R"({"enable_schedule": "enable", "run_weekday": [1], "run_hour": 10, "run_min": 30, "repeat_hour": 0})";
  ASSERT_EQ(0, SystemDB::instance().updateAllTasks({task}));
  const PObject response = getStatus(plainRequest());
  EXPECT_EQ(static_cast<uint64_t>(agent_test::kMonday10am + 30 * 60),
            response["content"]["next_backup_time"].asUInt64());
}

TEST_F(GetStatusTest, LogDatabaseFailureLeavesOutLogsAndNextBackupTime) {
  setStatus(SS_BACKUP_UPLOAD);
  // Closing the log database makes get_status skip the logs and next_backup_time, while "transfer"
  // still appears for the backup status.
  LogDB::instance().deinit();
  const PObject response = getStatus(withLogId(PObject(0)));
  // The database is reopened at once, before the checks, so a failed assertion cannot leave it
  // closed for teardown.
  ASSERT_EQ(0, LogDB::instance().init(dataDir() + "/log-db.sqlite"));
  EXPECT_EQ(static_cast<uint64_t>(SS_BACKUP_UPLOAD), response["status"].asUInt64());
  EXPECT_EQ((std::vector<std::string>{"last_backup_result", "transfer"}),
            response["content"].getMembers());
}

}  // namespace
