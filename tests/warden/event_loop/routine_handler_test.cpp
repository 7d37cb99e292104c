// The heartbeat loop against the test server, with the pauses driven by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "common/base/proto_error.h"
#include "common/base/service_status.h"
#include "platform/sysinfo/host_addresses.h"
#include "tests/warden/event_loop/routine_fixture.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/system_db.h"
#include "warden/device/device_info.h"
#include "warden/events/auth_server_pin.h"
#include "warden/events/routine_handler.h"
#include "warden/state/event_list.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace event_loop_test {
namespace {

TEST_F(RoutineHandlerTest, OutageGapsGrowToTheCapAndEveryThirdCycleTestsTheConnection) {
  constexpr int kFailedCycles = 105;  // the cap is reached at the 99th
  constexpr int kGoodAfter = 3;
  // Cycle 1 is good and its pause stops the server, so cycles 2 to 106 fail, 105 in a row; the
  // pause of cycle 106 restarts it, and cycles 107 to 109 are good, the last pause raising the
  // stop.
  const int restart_after = 1 + kFailedCycles;
  std::vector<int> gaps;
  std::vector<std::vector<std::string>> queued;  // per cycle, while the test drains the queue
  std::vector<int> statuses;
  PObject outage_content;
  RoutineHandler handler([&](int seconds) {
    gaps.push_back(seconds);
    const int cycle = static_cast<int>(gaps.size());
    // Only cycle 2, the first failed one, keeps its status content for the error code check.
    statuses.push_back(agentStatus(cycle == 2 ? &outage_content : nullptr));
    // The queue is drained only up to the restart, so queued[k] holds what cycle k+1 queued, and
    // the good cycles' events are left to be checked together at the end.
    if (cycle <= restart_after) queued.push_back(actionsOf(drainEvents()));
    if (cycle == 1) stopServer();
    if (cycle == restart_after) restartServer();
    if (cycle == restart_after + kGoodAfter) raiseStopFlag();
  });
  ServiceState::getInstance().setStatus(STATUS_SLOT_AGENT, SS_IDLE, PObject());
  EXPECT_EQ(0, handler.handle(Event()));

  ASSERT_EQ(static_cast<size_t>(restart_after + kGoodAfter), gaps.size());
  EXPECT_EQ(RoutineHandler::kPauseStepSeconds, gaps[0]);
  std::vector<std::string> follow_ups = {"long_poll", "log_report", "done_event_report"};
  // Compared unsorted: the first good cycle queues its follow-ups in this order.
  EXPECT_EQ(follow_ups, queued[0]);
  for (int failed = 1; failed <= kFailedCycles; ++failed) {
    const int expected_gap =
        std::min(RoutineHandler::kPauseStepSeconds * (failed + 1), RoutineHandler::kMaxPauseSeconds);
    EXPECT_EQ(expected_gap, gaps[failed]) << "failed cycle " << failed;
    // 2nd, 5th, 8th ... failed cycle in a row.
    const std::vector<std::string> expected =
        failed % 3 == 2 ? std::vector<std::string>{"test_connection"} : std::vector<std::string>{};
    EXPECT_EQ(expected, queued[failed]) << "failed cycle " << failed;
    EXPECT_EQ(SS_ERROR, statuses[failed]) << "failed cycle " << failed;
  }
  // Together these place the cap: failed cycle 99 gives min(100 steps, cap), equal to the cap,
  // while failed cycle 98's 99 steps stay below it.
  EXPECT_EQ(RoutineHandler::kMaxPauseSeconds, gaps[99]);
  EXPECT_LT(gaps[98], RoutineHandler::kMaxPauseSeconds);
  EXPECT_EQ(static_cast<int>(SPROTO_ERR_CONNECTION),
            static_cast<int>(static_cast<const PObject&>(outage_content)["error"]["code"].asInteger()));

  // Back: every later cycle is good again, and the follow-ups wait once each.
  for (int i = 0; i < kGoodAfter; ++i) {
    // Back to one step at once, with the status returned to the SS_IDLE set before the loop.
    EXPECT_EQ(RoutineHandler::kPauseStepSeconds, gaps[restart_after + i]);
    EXPECT_EQ(SS_IDLE, statuses[restart_after + i]);
  }
  std::vector<std::string> after = actionsOf(drainEvents());
  // Sorted, as these come from three cycles whose order is not checked; update_running_task is
  // here, though no drained list during the outage held it.
  std::sort(after.begin(), after.end());
  const std::vector<std::string> expected_after = {"done_event_report", "log_report", "long_poll",
                                                   "update_running_task"};
  EXPECT_EQ(expected_after, after);
  EXPECT_FALSE(ServiceState::getInstance().isDisconnected());
  EXPECT_EQ(1u, requestsOf("query_server_info").size());
  EXPECT_EQ(static_cast<size_t>(kGoodAfter), requestsOf("heart_beat").size());
  // The name went out at the first good heartbeat; nothing changed since.
  EXPECT_EQ(std::vector<std::string>{getComputerName()}, backend().reportedHostNames());
}

TEST_F(RoutineHandlerTest, FollowUpsCarryTheLastEventIdAndAreNotDuplicated) {
  // The highest id seen only ever rises, also across tests.
  const uint64_t id = EventList::getInstance().getLastEventId() + 1;
  Event seen;
  seen.event_id = id;
  seen.action = "update_task";
  EventList::getInstance().push(seen);
  // Draining removes the pushed event, so the queue holds only what the loop adds while this id
  // stays the highest seen.
  drainEvents();

  const std::vector<int> gaps = runCycles(3);
  // Three good cycles pause one step each and leave three events in all, not three per cycle.
  EXPECT_EQ(std::vector<int>(3, RoutineHandler::kPauseStepSeconds), gaps);
  const std::vector<Event> events = drainEvents();
  ASSERT_EQ(3u, events.size());
  EXPECT_EQ("long_poll", events[0].action);
  EXPECT_EQ(id, static_cast<const PObject&>(events[0].params)["last_event_id"].asInteger());
  for (const Event& event : events) {
    EXPECT_TRUE(event.unique) << event.action;
    EXPECT_FALSE(event.retry) << event.action;
  }
  EXPECT_EQ(3u, requestsOf("heart_beat").size());
}

TEST_F(RoutineHandlerTest, LostConnectionChecksTheServerBuildOnce) {
  // This build, with the disconnected mark set, makes the first cycle check the server build.
  testserver::Script script = server().script();
  script.build = "570";
  server().setScript(script);
  ServiceState::getInstance().setDisconnected(true);
  RunningTaskList::getInstance().replaceAll({runningTask(7, RUNNING_TASK_STATUS_START)});

  std::vector<int> statuses;
  PObject first_content;
  const std::vector<int> gaps =
      runCycles(2, [&](int cycle) { statuses.push_back(agentStatus(cycle == 1 ? &first_content : nullptr)); });
  // The build is too old: a bad cycle with tasks aborted. The mark is gone, so the next
  // answer passes.
  EXPECT_EQ((std::vector<int>{2 * RoutineHandler::kPauseStepSeconds, RoutineHandler::kPauseStepSeconds}), gaps);
  ASSERT_EQ(2u, statuses.size());
  EXPECT_EQ(SS_ERROR, statuses[0]);
  EXPECT_EQ(static_cast<int>(SPROTO_ERR_VERSION_TOO_HIGH),
            static_cast<int>(static_cast<const PObject&>(first_content)["error"]["code"].asInteger()));
  EXPECT_TRUE(RunningTaskList::getInstance().snapshot().empty());
  EXPECT_EQ(SS_IDLE, statuses[1]);
  EXPECT_FALSE(ServiceState::getInstance().isRunningTaskAborted());
  // The build is checked without a query_server_info request, and no update_running_task follows
  // the abort.
  EXPECT_TRUE(requestsOf("query_server_info").empty());
  const std::vector<std::string> actions = actionsOf(drainEvents());
  EXPECT_EQ(0, std::count(actions.begin(), actions.end(), "update_running_task"));
}

TEST_F(RoutineHandlerTest, LostConnectionTakesANewServerIdentifier) {
  testserver::Script script = server().script();
  script.cb_id = "cb-replaced";
  server().setScript(script);
  ServiceState::getInstance().setDisconnected(true);
  // A backup was running when the connection went: the status shows it again.
  RunningTaskList::getInstance().replaceAll({runningTask(5, RUNNING_TASK_STATUS_NO_REPORT),
                                             runningTask(7, RUNNING_TASK_STATUS_START, RUNNING_TASK_FILE_RESTORE)});
  // The status starts at SS_ERROR, so SS_RESTORE below is set by this cycle, in line with the
  // started file restore, task 7.
  ServiceState::getInstance().setStatus(STATUS_SLOT_AGENT, SS_ERROR, PObject());

  const std::vector<int> gaps = runCycles(1);
  EXPECT_EQ(std::vector<int>{RoutineHandler::kPauseStepSeconds}, gaps);
  EXPECT_EQ(SS_RESTORE, agentStatus());
  ConnectionSetting current;
  ProxySetting proxy;
  TunnelSetting tunnel;
  // The new cb_id must reach each copy of the connection: the holder's settings, the pin on the
  // encrypted connection, the pin stored under the new id and the system database row.
  ASSERT_EQ(0, ConnectionHolder::getInstance().getSettings(current, proxy, tunnel));
  EXPECT_EQ("cb-replaced", current.cb_id);
  Connection encrypted;
  ASSERT_TRUE(ConnectionHolder::getInstance().copyEncrypted(encrypted));
  EXPECT_EQ(serverPin(), encrypted.pinnedSignature());
  std::string stored_pin;
  ASSERT_EQ(0, loadServerPin("cb-replaced", &stored_pin));
  EXPECT_EQ(serverPin(), stored_pin);
  ConnectionSetting stored;
  ASSERT_EQ(0, SystemDB::instance().getConnection(&stored, &proxy));
  EXPECT_EQ("cb-replaced", stored.cb_id);
  const std::vector<Event> events = drainEvents();
  auto update =
      std::find_if(events.begin(), events.end(), [](const Event& e) { return e.action == "update_running_task"; });
  ASSERT_NE(events.end(), update);
  // Unlike the follow-ups, this update is retried and not unique.
  EXPECT_TRUE(update->retry);
  EXPECT_FALSE(update->unique);
  EXPECT_EQ(1, countLogLines("cb id change (cb-event-loop -> cb-replaced)"));
}

TEST_F(RoutineHandlerTest, HostNameIsSentOncePerRoutineAndRetriedAfterAFailure) {
  testserver::ActionRule drop;
  drop.drop = true;
  // The first name report is dropped; the rule is cleared after cycle 1, so the report goes again
  // in cycle 2 and not in cycles 3 and 4.
  server().setAction("update_device_info", drop);
  const std::vector<int> gaps = runCycles(4, [&](int cycle) {
    if (cycle == 1) server().clearAction("update_device_info");
  });
  // A failed name report does not make the heartbeat bad: every pause stays one step.
  EXPECT_EQ(std::vector<int>(4, RoutineHandler::kPauseStepSeconds), gaps);
  EXPECT_EQ(2u, requestsOf("update_device_info").size());
  EXPECT_EQ(std::vector<std::string>{getComputerName()}, backend().reportedHostNames());

  // A new "routine" event reports the name again.
  ServiceState::getInstance().setStopFlag(false);
  runCycles(1);
  EXPECT_EQ(2u, backend().reportedHostNames().size());
}

TEST_F(RoutineHandlerTest, AddressChangesAreSetChanges) {
  // Its first pause raises the stop, so handle returns after one cycle, having reported the
  // addresses compared below.
  RoutineHandler handler([](int) { raiseStopFlag(); });
  handler.handle(Event());  // reports the host's addresses
  ASSERT_EQ(1u, backend().reportedHostNames().size());
  std::vector<std::string> now = platform::HostAddresses();

  std::vector<std::string> reordered(now.rbegin(), now.rend());
  // Order is ignored, but an added entry, a replaced entry or an empty list counts as a change.
  EXPECT_FALSE(handler.isIpListChanged(reordered));
  std::vector<std::string> grown = now;
  // Addresses from the ranges reserved for documentation, so they are not among the host's own.
  grown.push_back("192.0.2.10");
  EXPECT_TRUE(handler.isIpListChanged(grown));
  // Skipped on a host without addresses, where back() on the copy would have nothing to replace
  // and an empty list would equal the reported one.
  if (!now.empty()) {
    std::vector<std::string> replaced = now;
    replaced.back() = "198.51.100.7";
    EXPECT_TRUE(handler.isIpListChanged(replaced));
    std::vector<std::string> none;
    EXPECT_TRUE(handler.isIpListChanged(none));
  }
}

TEST_F(RoutineHandlerTest, LocalAddressesIncludeLoopback) {
  const std::vector<std::string> list = platform::HostAddresses();
  EXPECT_NE(list.end(), std::find(list.begin(), list.end(), "127.0.0.1"));
}

TEST_F(RoutineHandlerTest, StopDuringThePauseEndsTheLoop) {
  // The default pause here really waits, on a background thread.
  Background loop([] {
    RoutineHandler handler;
    EXPECT_EQ(0, handler.handle(Event()));
  });
  // The host name is the last exchange before the pause.
  ASSERT_TRUE(waitFor([&] { return backend().reportedHostNames().size() == 1; }));
  // The short sleep lets the loop enter its pause before the stop; join returns only if the pause
  // ends on the stop flag.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  raiseStopFlag();
  loop.join();
  // One heartbeat and one stop line show the loop left from its first pause.
  EXPECT_EQ(1u, requestsOf("heart_beat").size());
  EXPECT_EQ(1, countLogLines("Stop RoutineHandler"));
}

TEST_F(RoutineHandlerTest, StartedWhileStoppingReturnsAtOnce) {
  raiseStopFlag();
  // The stop is up before handle: any pause fails the test, and the server gets no request.
  RoutineHandler handler([](int) { ADD_FAILURE() << "no pause expected"; });
  EXPECT_EQ(0, handler.handle(Event()));
  EXPECT_EQ(0u, server().requestCount());
}

// The heartbeat's pause is spread by up to a fifth either way, so agents that lost the server
// together do not all come back in the same second.
TEST(RoutineHandlerPause, IsSpreadByUpToAFifthEitherWay) {
  struct Case {
    int seconds;
    double jitter;
    int64_t milliseconds;
  };
  // The result is seconds*1000*(1 + jitter/5) milliseconds: 300 s at 0.5 gives 330000, 3 s at -1
  // gives 2400.
  const Case cases[] = {
      {3, 0.0, 3000}, {3, -1.0, 2400}, {3, 1.0, 3600}, {300, 0.5, 330000}, {300, -0.5, 270000},
      {6, -2.0, 4800},  // a jitter outside [-1, 1] counts as its bound
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s at " + std::to_string(c.jitter));
    EXPECT_EQ(c.milliseconds, RoutineHandler::spreadPause(c.seconds, c.jitter).count());
  }
}

}  // namespace
}  // namespace event_loop_test
