// The long poll and its hand-off to the event pull, against the test server.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "tests/warden/event_loop/event_loop_fixture.h"
#include "tests/warden/support/test_servers.h"
#include "warden/events/long_poll_handler.h"
#include "warden/events/pull_event_handler.h"
#include "warden/state/event_list.h"
#include "warden/state/worker_signals.h"

namespace event_loop_test {
namespace {

// Held long enough that an answer without events is not taken for one a proxy gave at once.
constexpr uint32_t kShortHoldMs = LongPollHandler::kHeldLongEnough.count() + 150;

class LongPollTest : public EventLoopTest {
 protected:
  void SetUp() override {
    EventLoopTest::SetUp();
    backend().setLongPollHoldMs(kShortHoldMs);
  }

  static void runLongPoll() {
    LongPollHandler handler;
    EXPECT_EQ(0, handler.handle(Event()));
  }

  // Waits until the long poll has queued a pull and takes it out of the queue.
  static Event takePull() {
    Event pull;
    EXPECT_TRUE(waitFor([&] { return EventList::getInstance().pop(pull); }));
    return pull;
  }
};

TEST_F(LongPollTest, WithoutEventsItPollsAgainAtOnceWithTheSameLastEventId) {
  // The highest id seen only ever rises, also across tests.
  const uint64_t id = EventList::getInstance().getLastEventId() + 1;
  Event seen;
  seen.event_id = id;
  seen.action = "update_task";
  EventList::getInstance().push(seen);
  drainEvents();

  Background poll(runLongPoll);
  ASSERT_TRUE(waitFor([&] { return requestsOf("long_poll").size() >= 3; }));
  raiseStopFlag();
  poll.join();
  for (const PObject& request : requestsOf("long_poll")) {
    EXPECT_EQ(id, request["last_event_id"].asInteger());
    EXPECT_EQ(static_cast<unsigned>(LongPollHandler::kServerHoldSeconds), request["timeout"].asInteger());
  }
  EXPECT_EQ(0u, EventList::getInstance().pendingCount());
  EXPECT_TRUE(requestsOf("pull_event").empty());
}

TEST_F(LongPollTest, AServerEventReachesTheQueueThroughThePull) {
  Background poll(runLongPoll);
  ASSERT_TRUE(waitFor([&] { return !requestsOf("long_poll").empty(); }));
  const uint64_t id = backend().queueEvent("change_task");

  const Event pull = takePull();
  EXPECT_EQ("pull_event", pull.action);
  EXPECT_TRUE(pull.retry);
  EXPECT_FALSE(pull.unique);
  // The long poll waits for the pull and sends nothing meanwhile.
  EXPECT_TRUE(WorkerSignals::getInstance().isPullPending());
  const size_t polls = requestsOf("long_poll").size();

  PullEventHandler puller;
  EXPECT_EQ(0, puller.handle(pull));
  EventList::getInstance().finish(pull.seq);
  EXPECT_FALSE(WorkerSignals::getInstance().isPullPending());
  ASSERT_TRUE(waitFor([&] { return requestsOf("long_poll").size() > polls; }));
  // The highest id the queue accepted, which only ever rises (also across tests).
  const uint64_t last = requestsOf("long_poll").back()["last_event_id"].asInteger();
  EXPECT_GE(last, id);
  EXPECT_EQ(EventList::getInstance().getLastEventId(), last);

  raiseStopFlag();
  poll.join();
  const std::vector<Event> events = drainEvents();
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ("update_task", events[0].action);
  EXPECT_EQ(id, events[0].event_id);
}

TEST_F(LongPollTest, APullThatFailsKeepsTheLongPollWaiting) {
  Background poll(runLongPoll);
  ASSERT_TRUE(waitFor([&] { return !requestsOf("long_poll").empty(); }));
  backend().queueEvent("update_running_task");
  const Event pull = takePull();
  const size_t polls = requestsOf("long_poll").size();

  testserver::ActionRule drop;
  drop.drop = true;
  server().setAction("pull_event", drop);
  PullEventHandler failing;
  EXPECT_EQ(-1, failing.handle(pull));
  EXPECT_TRUE(WorkerSignals::getInstance().isPullPending());
  EXPECT_EQ(0u, EventList::getInstance().pendingCount());

  server().clearAction("pull_event");
  PullEventHandler retried;
  EXPECT_EQ(0, retried.handle(pull));
  EventList::getInstance().finish(pull.seq);
  ASSERT_TRUE(waitFor([&] { return requestsOf("long_poll").size() > polls; }));
  raiseStopFlag();
  poll.join();
  EXPECT_EQ(std::vector<std::string>{"update_running_task"}, actionsOf(drainEvents()));
}

// A server that says events wait while its pull brings none the agent has not seen (they wait for
// the agent's own retries) is not asked again at once, which made thousands of requests a second:
// the next poll waits 1 s, longer after each such pull, and from the start again after a pull that
// brings a new event. It is said once per stretch.
TEST_F(LongPollTest, APullWithNothingNewPausesLongerEachTimeUntilANewEvent) {
  server().setAction("long_poll", warden_test::answerRule(R"({"has_event": 1})"));
  backend().setLongPollHoldMs(0);
  std::mutex lock;
  std::vector<int64_t> pauses;  // milliseconds
  Background poll([&] {
    LongPollHandler handler([&](std::chrono::milliseconds pause) {
      std::lock_guard<std::mutex> guard(lock);
      pauses.push_back(pause.count());
    });
    EXPECT_EQ(0, handler.handle(Event()));
  });
  const auto pausesSoFar = [&] {
    std::lock_guard<std::mutex> guard(lock);
    return pauses.size();
  };
  // Pulls 1-3 bring nothing, pull 4 a new event, pull 5 nothing again.
  for (size_t pull = 1; pull <= 5; ++pull) {
    SCOPED_TRACE(pull);
    if (pull == 4) backend().queueEvent("get_log");
    const Event taken = takePull();
    PullEventHandler puller;
    EXPECT_EQ(0, puller.handle(taken));
    EventList::getInstance().finish(taken.seq);
    const size_t expected = pull < 4 ? pull : pull - 1;
    ASSERT_TRUE(waitFor([&] { return pausesSoFar() >= expected && requestsOf("long_poll").size() > pull; }));
  }
  raiseStopFlag();
  poll.join();
  struct Range {
    int64_t shortest;
    int64_t longest;
  };
  const Range expected[] = {{800, 1200}, {1280, 1920}, {2048, 3072}, {800, 1200}};
  ASSERT_EQ(4u, pauses.size());
  for (size_t i = 0; i < pauses.size(); ++i) {
    EXPECT_GE(pauses[i], expected[i].shortest) << i;
    EXPECT_LE(pauses[i], expected[i].longest) << i;
  }
  EXPECT_EQ(2, countLogLines("its pull brought none new"));
  drainEvents();
}

// A poll that fails, is refused, is malformed or comes back at once without events never ends
// the loop (nothing would start it again while the heartbeat went on) and never makes it spin:
// the next poll waits 1 s, then 1.6 times longer each time (a fifth either way), and the cause is
// said once. It pulls nothing.
struct BadPollCase {
  const char* name;
  testserver::ActionRule rule;
  const char* said;
};

void PrintTo(const BadPollCase& c, std::ostream* out) { *out << c.name; }

testserver::ActionRule refusedPoll() {
  testserver::ActionRule refuse;
  PObject error;
  error["code"] = 500;
  refuse.error = error;
  return refuse;
}

testserver::ActionRule droppedPoll() {
  testserver::ActionRule drop;
  drop.drop = true;
  return drop;
}

const BadPollCase kBadPolls[] = {
    {"HasEventZeroAtOnce", warden_test::answerRule(R"({"has_event": 0})"), "answered at once without events"},
    // The server's own answer always has the member: a null one reads as a missing one.
    {"NoHasEvent", warden_test::answerRule(R"({"has_event": null})"), "without an integer \"has_event\""},
    {"HasEventAsText", warden_test::answerRule(R"({"has_event": "1"})"), "without an integer \"has_event\""},
    {"Refused", refusedPoll(), "long_poll refused (500: '')"},
    {"Reset", droppedPoll(), "long_poll failed"},
};

class BadPoll : public LongPollTest, public ::testing::WithParamInterface<BadPollCase> {};

TEST_P(BadPoll, PausesLongerEachTimeAndPollsAgain) {
  constexpr size_t kPauses = 4;
  server().setAction("long_poll", GetParam().rule);
  backend().setLongPollHoldMs(0);
  std::vector<int64_t> pauses;  // milliseconds
  LongPollHandler handler([&](std::chrono::milliseconds pause) {
    pauses.push_back(pause.count());
    if (pauses.size() == kPauses) raiseStopFlag();
  });
  EXPECT_EQ(0, handler.handle(Event()));
  EXPECT_EQ(kPauses, requestsOf("long_poll").size());
  const int64_t expected[kPauses] = {1000, 1600, 2560, 4096};
  ASSERT_EQ(kPauses, pauses.size());
  for (size_t i = 0; i < kPauses; ++i) {
    EXPECT_GE(pauses[i], expected[i] * 4 / 5) << i;
    EXPECT_LE(pauses[i], expected[i] * 6 / 5) << i;
  }
  EXPECT_TRUE(requestsOf("pull_event").empty());
  EXPECT_EQ(0u, EventList::getInstance().pendingCount());
  EXPECT_EQ(1, countLogLines(GetParam().said));
}

std::string badPollName(const ::testing::TestParamInfo<BadPollCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, BadPoll, ::testing::ValuesIn(kBadPolls), badPollName);

TEST_F(LongPollTest, StopWhileWaitingForThePullEndsTheLoop) {
  Background poll(runLongPoll);
  backend().queueEvent("get_log");
  takePull();
  EXPECT_FALSE(poll.done());
  raiseStopFlag();
  poll.join();
  EXPECT_TRUE(WorkerSignals::getInstance().isPullPending());
}

TEST_F(LongPollTest, StartedWhileStoppingReturnsAtOnce) {
  raiseStopFlag();
  runLongPoll();
  EXPECT_EQ(0u, server().requestCount());
}

}  // namespace
}  // namespace event_loop_test
