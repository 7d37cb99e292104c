// The event pull: which server events become which local events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/warden/event_loop/event_loop_fixture.h"
#include "warden/events/pull_event_handler.h"
#include "warden/state/event_list.h"
#include "warden/state/worker_signals.h"

namespace event_loop_test {
namespace {

class PullEventTest : public EventLoopTest {
 protected:
  // Marks the hand-off as pending before each pull, so a test can see whether the pull released
  // it: a pull that gets an answer clears the flag, and a failed one leaves it set.
  static int pull() {
    WorkerSignals::getInstance().setPullPending(true);
    PullEventHandler handler;
    return handler.handle(Event());
  }
};

// One local event the pull should queue, listed in queue order.
struct Expected {
  uint64_t id;
  const char* action;
  const char* params;  // toJsonString of the params
  bool retry;
};

TEST_F(PullEventTest, ServerEventsBecomeLocalEvents) {
  PObject list_nodes;
  list_nodes["subaction"] = "list_nodes";
  list_nodes["node_path"] = "C:\\";
  list_nodes["dir_only"] = 1;
  PObject loop;
  loop["subaction"] = "routine";
  PObject enrol;
  enrol["subaction"] = "auth";
  enrol["address"] = "elsewhere.example";

  // Eleven server events, including a repeat of id 7. Some are turned into other local events, and
  // some are dropped.
  backend().queueEventWithId(7, "change_task");
  backend().queueEventWithId(8, "reboot");
  backend().queueEventWithId(9, "act_client", list_nodes);
  backend().queueEventWithId(10, "update_agent");
  backend().queueEventWithId(11, "get_running_task_result");
  backend().queueEventWithId(12, "get_log");
  backend().queueEventWithId(13, "update_running_task");
  backend().queueEventWithId(14, "act_client", loop);
  backend().queueEventWithId(15, "act_client", enrol);
  backend().queueEventWithId(16, "act_client");
  backend().queueEventWithId(7, "change_task");  // the same id again

  EXPECT_EQ(0, pull());
  EXPECT_FALSE(WorkerSignals::getInstance().isPullPending());

  PObject start;
  start["subaction"] = "start";
  PObject get_log;
  get_log["subaction"] = "get_log";
  const std::string list_nodes_text = list_nodes.toJsonString();
  const std::string start_text = start.toJsonString();
  const std::string get_log_text = get_log.toJsonString();
  // The highest id seen only ever rises, also across tests.
  const uint64_t last_before = EventList::getInstance().getLastEventId();
  // Eleven server events become seven local ones. Reboot (8) and the act_client subactions routine
  // (14) and auth (15) queue nothing, and the second id 7 is not queued again. change_task becomes
  // update_task. An act_client event takes its subaction as the local action. update_agent is
  // given a start subaction and is the only event that is not retried.
  const Expected expected[] = {
      {7, "update_task", "null", true},
      {9, "list_nodes", list_nodes_text.c_str(), true},
      {10, "update_agent", start_text.c_str(), false},
      {11, "get_running_task_result", "null", true},
      {12, "get_log", get_log_text.c_str(), true},
      {13, "update_running_task", "null", true},
      // No subaction: an event that no handler serves.
      {16, "", "null", true},
  };
  const std::vector<Event> events = drainEvents();
  ASSERT_EQ(std::size(expected), events.size());
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(expected[i].action);
    EXPECT_EQ(expected[i].id, events[i].event_id);
    EXPECT_EQ(expected[i].action, events[i].action);
    EXPECT_EQ(expected[i].params, events[i].params.toJsonString());
    EXPECT_EQ(expected[i].retry, events[i].retry);
    EXPECT_FALSE(events[i].unique);
  }
  // The last id rises to 16 unless an earlier test already left it higher. The empty-action event
  // 16 still counts as accepted.
  EXPECT_EQ(std::max<uint64_t>(16, last_before), EventList::getInstance().getLastEventId());
  // Each refused act_client subaction is logged once.
  EXPECT_EQ(1, countLogLines("act_client may not start 'routine'"));
  EXPECT_EQ(1, countLogLines("act_client may not start 'auth'"));
}

TEST_F(PullEventTest, AnIdIsQueuedOnceUntilTheServerTookItsDoneReport) {
  backend().queueEventWithId(21, "change_task");
  EXPECT_EQ(0, pull());
  EXPECT_EQ(1u, drainEvents().size());
  // Delivered again before the done report: the queue still knows the id.
  EXPECT_EQ(0, pull());
  EXPECT_TRUE(drainEvents().empty());
  // This stands for the server having taken the done report for 21. Until then, a repeat of the id
  // is dropped.
  EventList::getInstance().removeDoneIds({21});
  EXPECT_EQ(0, pull());
  EXPECT_EQ(1u, drainEvents().size());
}

TEST_F(PullEventTest, AnAnswerWithoutAListStillReleasesTheLongPoll) {
  // An answer with no event list still counts as a successful pull. It clears the pending flag, so
  // the long poll goes on, and it queues nothing.
  server().addHandler("pull_event", [](testserver::ActionContext&) { return testserver::HandlerResult::kAnswer; });
  EXPECT_EQ(0, pull());
  EXPECT_FALSE(WorkerSignals::getInstance().isPullPending());
  EXPECT_TRUE(drainEvents().empty());
}

TEST_F(PullEventTest, AFailedPullQueuesNothingAndKeepsTheHandOffPending) {
  backend().queueEvent("change_task");
  // With the server down the pull returns -1. The flag stays set, so the long poll keeps waiting
  // for a pull that succeeds.
  stopServer();
  EXPECT_EQ(-1, pull());
  EXPECT_TRUE(WorkerSignals::getInstance().isPullPending());
  EXPECT_TRUE(drainEvents().empty());
}

}  // namespace
}  // namespace event_loop_test
