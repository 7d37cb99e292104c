/*
 * Tests the functions that store, update and forget the agent's server connection and that queue
 * the reconnect events, against the real system database opened by the fixture. Settings enter
 * through ConnectionHolder, and results are read back from SystemDB, the activity log in LogDB,
 * the service status slots and the event list. Storage failures are forced with a SQLite trigger
 * that aborts chosen statements on connection_table, created through a second connection to the
 * same file. TearDown drops the trigger before the base teardown runs.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "common/base/service_status.h"
#include "tests/warden/support/agent_fixture.h"
#include "warden/connection/connection_holder.h"
#include "warden/control/connection_store.h"
#include "warden/control/reconnect.h"
#include "warden/db/log_db.h"
#include "warden/db/log_report_queue.h"
#include "warden/db/system_db.h"
#include "warden/state/event_list.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"

namespace {

// Each field gets a distinct value so the round-trip checks below can tell them apart.
ConnectionSetting sampleConnection() {
  ConnectionSetting connection;
  connection.server_name = "backup-host:5510";
  connection.server_ip = "10.0.0.5";
  connection.server_port = 5510;
  connection.username = "alice";
  connection.cb_id = "cb-1";
  connection.token = "token-1";
  return connection;
}

ProxySetting sampleProxy() {
  ProxySetting proxy;
  proxy.use_proxy = true;
  proxy.active_auth = true;
  proxy.proxy_ip = "10.0.0.9";
  proxy.proxy_port = 3128;
  proxy.user_name = "bob";
  proxy.password = "proxy-secret";
  return proxy;
}

class ConnectionStoreTest : public agent_test::AgentTest {
 protected:
  // Dropped before the base teardown so a leftover trigger cannot refuse statements when the next
  // test empties the database; IF EXISTS covers the tests that made none.
  void TearDown() override {
    runSql("DROP TRIGGER IF EXISTS refuse;");
    agent_test::AgentTest::TearDown();
  }

  // Runs SQL on the system database through a connection of its own.
  void runSql(const std::string& sql) {
    sqlite3* db = nullptr;
    // Opens the same file the fixture's SystemDB uses; a failed open returns from runSql through
    // ASSERT_EQ.
    ASSERT_EQ(SQLITE_OK, sqlite3_open((dataDir() + "/system-db.sqlite").c_str(), &db));
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // SQLite's error text is printed when the statement fails; sqlite3_free accepts the null
    // pointer left after a success.
    EXPECT_EQ(SQLITE_OK, rc) << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
  }
  // Makes every statement of that kind on the connection table fail.
  void refuse(const std::string& operation) {
    // The trigger is always named refuse, so only one can exist at a time; a test that needs
    // another drops the first.
    runSql("CREATE TRIGGER refuse BEFORE " + operation +
           " ON connection_table BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  }

  static void hold(const ConnectionSetting& connection, const ProxySetting& proxy) {
    ConnectionHolder::getInstance().setSettings(connection, proxy, TunnelSetting());
  }
  // Returns 0 when a connection is stored and -2 when none is, as the tests below expect.
  static int stored(ConnectionSetting* connection, ProxySetting* proxy) {
    return SystemDB::instance().getConnection(connection, proxy);
  }
  static std::vector<LogData> activity() {
    std::vector<LogData> logs;
    EXPECT_EQ(0, LogDB::instance().getLogs(0, &logs));
    return logs;
  }
  // The content is copied out only when a pointer is given.
  static int slotStatus(int slot, PObject* content = nullptr) {
    int code = -1;
    PObject copy;
    ServiceState::getInstance().getStatus(slot, code, copy);
    if (content != nullptr) *content = copy;
    return code;
  }
};

TEST_F(ConnectionStoreTest, AddStoresTheHeldConnectionAndLogsIt) {
  hold(sampleConnection(), sampleProxy());
  ASSERT_EQ(0, addConnectionToDb());

  ConnectionSetting connection;
  ProxySetting proxy;
  ASSERT_EQ(0, stored(&connection, &proxy));
  EXPECT_EQ("backup-host:5510", connection.server_name);
  EXPECT_EQ("10.0.0.5", connection.server_ip);
  EXPECT_EQ(5510, connection.server_port);
  EXPECT_EQ("alice", connection.username);
  EXPECT_EQ("cb-1", connection.cb_id);
  EXPECT_EQ("token-1", connection.token);
  // The proxy comes back whole, password included, even though the activity entry below leaves it
  // out.
  EXPECT_EQ(sampleProxy(), proxy);

  const std::vector<LogData> logs = activity();
  ASSERT_EQ(1u, logs.size());
  EXPECT_EQ(velmhbx::DEVICE_CONNECT, logs[0].type);
  // The activity entry carries only server_ip and username, not the token or the proxy.
  EXPECT_EQ("{\n   \"server_ip\" : \"10.0.0.5\",\n   \"username\" : \"alice\"\n}\n",
            logs[0].event);
  // Adding records activity without leaving a report pending in the queue that SetUp drained.
  EXPECT_FALSE(LogReportQueue::instance().pending());
}

TEST_F(ConnectionStoreTest, UpdateOverwritesTheStoredConnection) {
  hold(sampleConnection(), sampleProxy());
  ASSERT_EQ(0, addConnectionToDb());
  ConnectionSetting changed = sampleConnection();
  changed.cb_id = "cb-2";
  changed.server_ip = "10.0.0.6";
  // An empty ProxySetting replaces the stored proxy, so use_proxy reads false afterwards.
  hold(changed, ProxySetting());
  ASSERT_EQ(0, updateConnectionInDb());

  ConnectionSetting connection;
  ProxySetting proxy;
  ASSERT_EQ(0, stored(&connection, &proxy));
  EXPECT_EQ("cb-2", connection.cb_id);
  EXPECT_EQ("10.0.0.6", connection.server_ip);
  EXPECT_FALSE(proxy.use_proxy);
  // One activity entry comes from the add and one from the update.
  EXPECT_EQ(2u, activity().size());
}

TEST_F(ConnectionStoreTest, StoreFailuresAreLoggedAndChangeNothing) {
  hold(sampleConnection(), sampleProxy());
  refuse("INSERT");
  // With inserts refused, add returns -1, logs the failure once and leaves no row, so stored gives
  // -2.
  EXPECT_EQ(-1, addConnectionToDb());
  EXPECT_EQ(1, countLogLines("Failed to add connection into db"));
  ConnectionSetting connection;
  ProxySetting proxy;
  EXPECT_EQ(-2, stored(&connection, &proxy));
  runSql("DROP TRIGGER refuse;");

  // With the trigger gone the add succeeds; the refused update that follows adds no activity,
  // leaving only the add's entry.
  ASSERT_EQ(0, addConnectionToDb());
  refuse("UPDATE");
  EXPECT_EQ(-1, updateConnectionInDb());
  EXPECT_EQ(1, countLogLines("Failed to update connection"));
  EXPECT_EQ(1u, activity().size());
}

TEST_F(ConnectionStoreTest, ResetForgetsTheConnectionAndRestartsTheWorkers) {
  hold(sampleConnection(), sampleProxy());
  ASSERT_EQ(0, addConnectionToDb());
  ServiceState& state = ServiceState::getInstance();
  state.setToken("token-1");
  PObject content;
  content["error"]["code"] = 1;
  state.setStatus(STATUS_SLOT_BOTH, SS_IDLE, content);
  Event pending;
  pending.action = "update_task";
  // Twice the Monday value lies far in the future, so the event stays pending and only reset can
  // clear it.
  pending.not_before = static_cast<uint32_t>(agent_test::kMonday10am) * 2;  // never due here
  EventList::getInstance().push(pending);
  RunningTask task;
  task.id = 9;
  // The same task sits in the running list and in the finished queue, so the test can see reset
  // empty both.
  RunningTaskList::getInstance().replaceAll({task});
  state.pushFinishedTask(task);

  ASSERT_EQ(0, resetConnection());

  ConnectionSetting connection;
  ProxySetting proxy;
  EXPECT_EQ(-2, stored(&connection, &proxy));
  TunnelSetting tunnel;
  // -1 shows the holder was cleared along with the stored row.
  EXPECT_EQ(-1, ConnectionHolder::getInstance().getSettings(connection, proxy, tunnel));
  EXPECT_EQ("", state.getToken());
  PObject slot_content;
  EXPECT_EQ(SS_AUTH_IDLE, slotStatus(STATUS_SLOT_AGENT, &slot_content));
  EXPECT_TRUE(slot_content.isNull());
  EXPECT_EQ(SS_AUTH_IDLE, slotStatus(STATUS_SLOT_SYNC_RESULT, &slot_content));
  EXPECT_TRUE(slot_content.isNull());
  EXPECT_EQ(0u, EventList::getInstance().pendingCount());
  EXPECT_TRUE(RunningTaskList::getInstance().snapshot().empty());
  RunningTask finished;
  EXPECT_EQ(-1, state.popFinishedTask(finished));
  // The stop flag is lowered again, which the probe below relies on.
  EXPECT_FALSE(state.isStopping());

  // The workers run again: an event is taken and dropped.
  Event probe;
  probe.action = "no_such_action";
  // With retry off, an unknown action is dropped instead of being queued again.
  probe.retry = false;
  EventList::getInstance().push(probe);
  // push fills in a nonzero seq when it accepts the event.
  ASSERT_NE(0u, probe.seq);
  WorkerSignals::getInstance().notifyEventQueued();
  // Blocks until a worker has taken the probe, so the test hangs rather than passes if reset left
  // the workers stopped.
  EventList::getInstance().waitUntilGone(probe.seq);
}

TEST_F(ConnectionStoreTest, ResetWithoutStoredConnectionStillResets) {
  ServiceState::getInstance().setStatus(STATUS_SLOT_BOTH, SS_IDLE, PObject());
  // Having no stored connection does not make reset fail; the status still moves to SS_AUTH_IDLE.
  ASSERT_EQ(0, resetConnection());
  EXPECT_EQ(SS_AUTH_IDLE, slotStatus(STATUS_SLOT_AGENT));
}

TEST_F(ConnectionStoreTest, ResetStopsWhenTheConnectionCannotBeDeleted) {
  hold(sampleConnection(), sampleProxy());
  ASSERT_EQ(0, addConnectionToDb());
  ServiceState& state = ServiceState::getInstance();
  state.setToken("token-1");
  state.setStatus(STATUS_SLOT_BOTH, SS_IDLE, PObject());
  refuse("DELETE");

  // With deletes refused, reset returns -1 and leaves the stored row, the held settings, the token
  // and the status as they were.
  EXPECT_EQ(-1, resetConnection());
  EXPECT_EQ(1, countLogLines("Failed to remove connection"));
  ConnectionSetting connection;
  ProxySetting proxy;
  EXPECT_EQ(0, stored(&connection, &proxy));
  TunnelSetting tunnel;
  EXPECT_EQ(0, ConnectionHolder::getInstance().getSettings(connection, proxy, tunnel));
  EXPECT_EQ("token-1", state.getToken());
  EXPECT_EQ(SS_IDLE, slotStatus(STATUS_SLOT_AGENT));
}

TEST_F(ConnectionStoreTest, ReconnectEventsNeedAStoredConnection) {
  ServiceState::getInstance().setStatus(STATUS_SLOT_BOTH, SS_AUTH_DONE, PObject());
  // Fails without touching the status or the queue when no connection is stored.
  EXPECT_EQ(-1, queueReconnectEvents());
  EXPECT_EQ(1, countLogLines("Failed to get connection from db"));
  EXPECT_EQ(SS_AUTH_DONE, slotStatus(STATUS_SLOT_AGENT));
  EXPECT_EQ(0u, EventList::getInstance().pendingCount());
}

TEST_F(ConnectionStoreTest, ReconnectEventsAreQueuedInOrder) {
  hold(sampleConnection(), sampleProxy());
  ASSERT_EQ(0, addConnectionToDb());
  PObject content;
  content["x"] = 1;
  // The content set here is cleared when queueReconnectEvents moves both slots to SS_IDLE.
  ServiceState::getInstance().setStatus(STATUS_SLOT_BOTH, SS_AUTH_DONE, content);

  ASSERT_EQ(0, queueReconnectEvents());
  PObject slot_content;
  EXPECT_EQ(SS_IDLE, slotStatus(STATUS_SLOT_AGENT, &slot_content));
  EXPECT_TRUE(slot_content.isNull());
  EXPECT_EQ(SS_IDLE, slotStatus(STATUS_SLOT_SYNC_RESULT));

  // A second heartbeat loop is refused while the first one waits.
  Event routine;
  routine.action = "routine";
  EventList::getInstance().push(routine);
  // A unique event already waiting in the queue refuses a second one, so seq stays 0.
  EXPECT_EQ(0u, routine.seq);

  // The order in which queueReconnectEvents adds its events; routine comes last.
  const std::vector<std::string> expected = {"get_running_task_result", "update_task",
                                             "update_running_task", "routine"};
  for (const std::string& action : expected) {
    Event event;
    ASSERT_TRUE(EventList::getInstance().pop(event)) << action;
    EXPECT_EQ(action, event.action);
    EXPECT_EQ(0u, event.event_id);
    EXPECT_TRUE(event.retry);
    // Only routine is marked unique; each popped event is finished before the next pop.
    EXPECT_EQ(action == "routine", event.unique);
    EventList::getInstance().finish(event.seq);
  }
  Event none;
  // Nothing is left: the refused routine was never added.
  EXPECT_FALSE(EventList::getInstance().pop(none));
}

}  // namespace
