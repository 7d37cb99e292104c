// The heartbeat, the long poll and the activity reports behind what a real path does to
// connections: a link that goes silent and comes back, a middlebox that cuts idle connections,
// an outage. The agent reaches the test server through a relay on 127.0.0.1 that plays them.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/warden/event_loop/event_loop_fixture.h"
#include "tests/warden/support/tcp_middlebox.h"
#include "warden/connection/connection_holder.h"
#include "warden/control/activity_log.h"
#include "warden/events/log_report_handler.h"
#include "warden/events/long_poll_handler.h"
#include "warden/events/pull_event_handler.h"
#include "warden/events/routine_handler.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"

namespace event_loop_test {
namespace {

// Within two minutes of the fault's end, the bound the agent is held to; far inside the long
// poll's own deadline, which the test must not wait out.
constexpr auto kResumeBound = std::chrono::seconds(90);
static_assert(kResumeBound < std::chrono::seconds(LongPollHandler::kRequestTimeoutSeconds));
// The server holds every poll until an event comes, so one is always in flight.
constexpr uint32_t kHoldEveryPollMs = 300000;
constexpr auto kIdleCut = std::chrono::milliseconds(1000);
constexpr auto kHeartbeatGap = std::chrono::milliseconds(300);
constexpr int kKeptSeconds = 60;
const char kRunEntry[] = "{\"running_task_id\": 42, \"task_name\": \"nightly\"}";

// Waits out a heartbeat pause of the test's length; ends early at a stop.
void pace(std::chrono::milliseconds gap) {
  const auto end = std::chrono::steady_clock::now() + gap;
  while (std::chrono::steady_clock::now() < end && !ServiceState::getInstance().isStopping()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void runHeartbeats(std::chrono::milliseconds gap) {
  RoutineHandler handler([gap](int) { pace(gap); });
  EXPECT_EQ(0, handler.handle(Event()));
}

class LinkFaultsTest : public EventLoopTest {
 protected:
  void SetUp() override {
    EventLoopTest::SetUp();
    // Every answer lets the agent keep its channel, as a real server's do.
    testserver::Script script = server().script();
    script.default_rule.alive = PObject(kKeptSeconds);
    server().setScript(script);
    middlebox_ = std::make_unique<warden_test::TcpMiddlebox>(port());
    ASSERT_TRUE(middlebox_->start());
    ConnectionHolder& holder = ConnectionHolder::getInstance();
    ConnectionSetting setting;
    ProxySetting proxy;
    TunnelSetting tunnel;
    ASSERT_EQ(0, holder.getSettings(setting, proxy, tunnel));
    setting.server_port = middlebox_->port();
    holder.setSettings(setting, proxy, tunnel, serverPin());
  }

  warden_test::TcpMiddlebox& middlebox() { return *middlebox_; }

  size_t heartbeatsHeard() const { return requestsOf("heart_beat").size(); }
  int heartbeatsFailed() const { return countLogLines("Failed to send heartbeat"); }

  // Takes due events out of the queue until one of this action comes, finishing the others
  // (the heartbeat's follow-up events); false when none came.
  static bool takeEvent(const std::string& action, Event* taken) {
    return waitFor([&] {
      EventList& events = EventList::getInstance();
      Event event;
      while (events.pop(event)) {
        if (event.action == action) {
          *taken = event;
          return true;
        }
        events.finish(event.seq);
      }
      return false;
    });
  }

 private:
  std::unique_ptr<warden_test::TcpMiddlebox> middlebox_;
};

// A poll that sits on a connection gone silent would hold the one poll slot until its deadline
// and miss every run offered meanwhile: the first good heartbeat after the link is back cuts it,
// and a fresh poll brings the next run.
TEST_F(LinkFaultsTest, AfterASilentLinkThePollIsAskedAgainAndBringsTheNextRun) {
  backend().setLongPollHoldMs(kHoldEveryPollMs);
  Background heartbeats([] { runHeartbeats(kHeartbeatGap); });
  Background poll([] {
    LongPollHandler handler;
    EXPECT_EQ(0, handler.handle(Event()));
  });
  ASSERT_TRUE(waitFor([&] { return !requestsOf("long_poll").empty() && heartbeatsHeard() > 0; }));

  middlebox().goSilent();
  const size_t polls = requestsOf("long_poll").size();
  ASSERT_TRUE(waitFor([&] { return heartbeatsFailed() >= 1; }));
  middlebox().restore();

  ASSERT_TRUE(backend().waitUntil([&] { return requestsOf("long_poll").size() > polls; }, kResumeBound));
  const uint64_t run = backend().queueEvent("update_running_task");
  Event pull;
  ASSERT_TRUE(takeEvent("pull_event", &pull));
  PullEventHandler puller;
  EXPECT_EQ(0, puller.handle(pull));
  EventList::getInstance().finish(pull.seq);
  Event offered;
  ASSERT_TRUE(takeEvent("update_running_task", &offered));
  EXPECT_EQ(run, offered.event_id);
  EXPECT_EQ(1, countLogLines("long_poll cut"));
  raiseStopFlag();
}

// Behind a middlebox that cuts idle connections every heartbeat finds its kept channel cut (the
// pause outlasts the cut): it goes again on a new channel at once. After an outage the activity
// reports' own paced retry delivers what waited, and the heartbeats go on without a failure.
TEST_F(LinkFaultsTest, BehindAnIdleCutHeartbeatsAndActivitiesResumeAfterAnOutage) {
  middlebox().setIdleCut(kIdleCut);
  Background heartbeats([] { runHeartbeats(2 * kIdleCut); });
  Background reports([] {
    LogReportHandler handler;
    EXPECT_EQ(0, handler.handle(Event()));
  });
  ASSERT_TRUE(backend().waitUntil([&] { return heartbeatsHeard() >= 3; }, kResumeBound));
  EXPECT_EQ(0, heartbeatsFailed());
  EXPECT_GE(middlebox().idleCuts(), 2u);

  middlebox().refuse();
  addActivityLog(velmhbx::TASK_START, kRunEntry, true);
  ASSERT_TRUE(waitFor([&] { return heartbeatsFailed() >= 2 && countLogLines("log_report failed") == 1; }));
  middlebox().restore();

  const size_t heard = heartbeatsHeard();
  ASSERT_TRUE(backend().waitUntil([&] { return !backend().reportedLogs().empty() && heartbeatsHeard() > heard; },
                                  kResumeBound));
  const int failed = heartbeatsFailed();
  ASSERT_TRUE(backend().waitUntil([&] { return heartbeatsHeard() >= heard + 4; }, kResumeBound));
  EXPECT_EQ(failed, heartbeatsFailed());
  const std::vector<PObject> logs = backend().reportedLogs();
  ASSERT_EQ(1u, logs.size());
  EXPECT_EQ(kRunEntry, logs[0]["other_params"].asString());
  raiseStopFlag();
}

}  // namespace
}  // namespace event_loop_test
