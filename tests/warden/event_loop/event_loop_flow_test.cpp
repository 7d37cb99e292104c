// The whole event loop on the service's worker pool with the service's own action table:
// (re)connection, heartbeat, long poll, pull, task updates and both reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "common/base/service_status.h"
#include "tests/warden/event_loop/event_loop_fixture.h"
#include "tests/warden/support/test_servers.h"
#include "warden/control/activity_log.h"
#include "warden/control/reconnect.h"
#include "warden/db/system_db.h"
#include "warden/events/action_table.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"
#include "warden/workers/worker_pool.h"

namespace event_loop_test {
namespace {

using warden_test::listOf;
using warden_test::serverTask;

constexpr uint32_t kHoldMs = 200;

size_t storedTaskCount() {
  std::vector<TaskInfo> tasks;
  SystemDB::instance().getTaskList(&tasks);
  return tasks.size();
}

class EventLoopFlowTest : public EventLoopTest {
 protected:
  void SetUp() override {
    EventLoopTest::SetUp();
    backend().setLongPollHoldMs(kHoldMs);
    backend().setTaskList(listOf({serverTask(12, "U12")}));
  }

  // The pool with every handler of the service; no backup or restore is run.
  static void startAgent() {
    WorkerPool::getInstance().start(defaultActionTable(), RunningTaskTable());
    ASSERT_EQ(0, queueReconnectEvents());
  }

  // Every id of the server's done-event reports, in the order they arrived.
  std::vector<uint64_t> allDoneIds() {
    std::vector<uint64_t> ids;
    for (const std::vector<uint64_t>& report : backend().doneEventReports()) {
      EXPECT_TRUE(std::is_sorted(report.begin(), report.end()));
      ids.insert(ids.end(), report.begin(), report.end());
    }
    return ids;
  }

  bool waitForLog(const std::string& other_params) {
    return backend().waitUntil(
        [&] {
          const std::vector<PObject> logs = backend().reportedLogs();
          return std::any_of(logs.begin(), logs.end(),
                             [&](const PObject& log) { return log["other_params"].asString() == other_params; });
        },
        std::chrono::seconds(60));
  }
};

TEST_F(EventLoopFlowTest, ServerEventsTravelThroughTheLoop) {
  startAgent();
  ASSERT_TRUE(waitFor([] { return storedTaskCount() == 1; }));
  ASSERT_TRUE(waitFor([&] { return !requestsOf("long_poll").empty(); }));
  EXPECT_EQ(SS_IDLE, [] {
    int code = 0;
    PObject content;
    ServiceState::getInstance().getStatus(STATUS_SLOT_AGENT, code, content);
    return code;
  }());

  // A changed task list lands in the task table.
  backend().setTaskList(listOf({serverTask(12, "U12"), serverTask(13, "U13")}));
  const uint64_t change = backend().queueEvent("change_task");
  ASSERT_TRUE(waitFor([] { return storedTaskCount() == 2; }));

  // A changed running-task list replaces the list.
  PObject running;
  running["id"] = 5;
  running["type"] = RUNNING_TASK_BACKUP;
  running["status"] = RUNNING_TASK_STATUS_START;
  running["backup_task"]["task_uuid"] = "U12";
  backend().setRunningTaskList(listOf({running}));
  const uint64_t update = backend().queueEvent("update_running_task");
  ASSERT_TRUE(waitFor([] {
    const std::vector<RunningTask> tasks = RunningTaskList::getInstance().snapshot();
    return tasks.size() == 1 && tasks[0].id == 5;
  }));
  EXPECT_EQ("U12", RunningTaskList::getInstance().snapshot()[0].backup_task.task_uuid);

  // Both events are reported done, once each, and the server forgets them.
  ASSERT_TRUE(backend().waitUntil([&] { return backend().openEventCount() == 0; }, std::chrono::seconds(60)));
  std::vector<uint64_t> done = allDoneIds();
  std::sort(done.begin(), done.end());
  EXPECT_EQ((std::vector<uint64_t>{change, update}), done);

  // An activity entry of the running task reaches the server.
  const std::string entry = "{\"running_task_id\": 5}";
  addActivityLog(velmhbx::TASK_START, entry, true);
  ASSERT_TRUE(waitForLog(entry));
  EXPECT_EQ(1u, backend().reportedLogs().size());
  EXPECT_EQ(1u, backend().reportedHostNames().size());
}

TEST_F(EventLoopFlowTest, TheLoopComesBackAfterAnOutage) {
  startAgent();
  ASSERT_TRUE(waitFor([&] { return !requestsOf("long_poll").empty(); }));

  stopServer();
  const std::string entry = "{\"running_task_id\": 9}";
  addActivityLog(velmhbx::TASK_ERROR, entry, true);
  // The heartbeat notices within one pause.
  ASSERT_TRUE(waitFor([] { return ServiceState::getInstance().isDisconnected(); }));
  ASSERT_TRUE(waitFor([] {
    int code = 0;
    PObject content;
    ServiceState::getInstance().getStatus(STATUS_SLOT_AGENT, code, content);
    return code == SS_ERROR;
  }));
  restartServer();

  // The activity reports' and the poll's own retries, and the loops the next good heartbeat
  // starts again, bring the entry, a new event and its done report.
  ASSERT_TRUE(waitForLog(entry));
  const uint64_t id = backend().queueEvent("update_running_task");
  ASSERT_TRUE(backend().waitUntil([&] { return backend().openEventCount() == 0; }, std::chrono::seconds(60)));
  EXPECT_EQ(std::vector<uint64_t>{id}, allDoneIds());
  // Back from a lost connection, the agent asked for the server's identity once, at its first
  // good heartbeat, which may come after the retries had the entry and the event through.
  ASSERT_TRUE(waitFor([&] { return !requestsOf("query_server_info").empty(); }));
  EXPECT_EQ(1u, requestsOf("query_server_info").size());
}

}  // namespace
}  // namespace event_loop_test
