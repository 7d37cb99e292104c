#include "warden/state/worker_signals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "common/kov/abort_flag.h"
#include "warden/state/service_state.h"

namespace {

// These tests use the process-wide signals and stop flag, and leave the flag lowered.
class Signals : public ::testing::Test {
 protected:
  void TearDown() override {
    ServiceState::getInstance().setStopFlag(false);
    WorkerSignals::getInstance().setPullPending(false);
    WorkerSignals::getInstance().armPoll();
  }
};

TEST_F(Signals, PullHandOffEndsWhenThePullIsDoneOrTheServiceStops) {
  WorkerSignals& signals = WorkerSignals::getInstance();
  for (bool by_stop : {false, true}) {
    signals.setPullPending(true);
    std::atomic<bool> returned{false};
    std::thread waiter([&] {
      signals.waitPullDone();
      returned = true;
    });
    if (by_stop) {
      ServiceState::getInstance().setStopFlag(true);
      signals.notifyAll();
    } else {
      signals.setPullPending(false);
      signals.notifyPullDone();
    }
    waiter.join();
    EXPECT_TRUE(returned);
    ServiceState::getInstance().setStopFlag(false);
  }
  // Nothing pending: returns at once.
  signals.setPullPending(false);
  signals.waitPullDone();
  EXPECT_FALSE(signals.isPullPending());
}

TEST_F(Signals, EventWaitIsNotEnteredWhileStoppingAndStopWakesIt) {
  WorkerSignals& signals = WorkerSignals::getInstance();
  ServiceState::getInstance().setStopFlag(true);
  signals.waitEventQueued();  // returns at once
  ServiceState::getInstance().setStopFlag(false);

  std::atomic<int> returned{0};
  std::thread waiters[3];
  for (std::thread& t : waiters) {
    t = std::thread([&] {
      // A spurious or early wake-up only sends the waiter round again, as a worker does.
      while (!ServiceState::getInstance().isStopping()) signals.waitEventQueued();
      ++returned;
    });
  }
  ServiceState::getInstance().setStopFlag(true);
  signals.notifyAll();
  for (std::thread& t : waiters) t.join();
  EXPECT_EQ(3, returned.load());
}

TEST_F(Signals, ReportWaitsEndWithinTheirSliceOrWhenWoken) {
  WorkerSignals& signals = WorkerSignals::getInstance();
  signals.waitEventDone();   // nobody wakes it: the one-second slice ends it
  std::atomic<bool> returned{false};
  std::thread waiter([&] {
    signals.waitLogReport();
    returned = true;
  });
  // A wake-up given before the waiter waits is lost (by design); keep giving them.
  while (!returned.load()) {
    signals.notifyLogReport();
    std::this_thread::yield();
  }
  waiter.join();
}

// The long poll's pause between polls, two minutes at its longest, never holds up a stop.
TEST_F(Signals, APollingPauseEndsWhenTheServiceStops) {
  WorkerSignals& signals = WorkerSignals::getInstance();
  const std::chrono::minutes longest(2);
  // Far below the pause, with room for a loaded machine: a pause that waited itself out fails.
  const std::chrono::seconds bound(20);
  using Clock = std::chrono::steady_clock;
  std::thread waiter([&] { signals.pausePolling(longest); });
  // The stop comes before or while it waits: the flag is tested under the pair's mutex.
  const Clock::time_point stopped = Clock::now();
  ServiceState::getInstance().setStopFlag(true);
  signals.notifyAll();
  waiter.join();
  EXPECT_LT(Clock::now() - stopped, bound);
  const Clock::time_point again = Clock::now();
  signals.pausePolling(longest);  // returns at once while stopping
  EXPECT_LT(Clock::now() - again, bound);
}

// The poll's cut flag is what a poll's exchange watches: a cut (the link back after failures)
// and a stop both raise it and end a pause between polls; arming lowers it for the next poll,
// except while stopping, so a stop is never lowered away.
TEST_F(Signals, ACutOrAStopRaisesThePollFlagAndEndsAPollingPause) {
  WorkerSignals& signals = WorkerSignals::getInstance();
  const std::chrono::minutes longest(2);
  const std::chrono::seconds bound(20);
  using Clock = std::chrono::steady_clock;
  for (bool by_stop : {false, true}) {
    SCOPED_TRACE(by_stop ? "stop" : "cut");
    ASSERT_TRUE(signals.armPoll());
    EXPECT_FALSE(kov::abortRequested(signals.pollCutFlag()));
    std::thread waiter([&] { signals.pausePolling(longest); });
    const Clock::time_point raised = Clock::now();
    if (by_stop) {
      ServiceState::getInstance().setStopFlag(true);
      signals.notifyAll();
    } else {
      signals.cutPoll();
    }
    waiter.join();
    EXPECT_LT(Clock::now() - raised, bound);
    EXPECT_TRUE(kov::abortRequested(signals.pollCutFlag()));
    EXPECT_TRUE(signals.isPollCut());
  }
  EXPECT_FALSE(signals.armPoll());  // still stopping
  EXPECT_TRUE(signals.isPollCut());
  ServiceState::getInstance().setStopFlag(false);
  EXPECT_TRUE(signals.armPoll());
  EXPECT_FALSE(signals.isPollCut());
}

// After an outage the activity reports' pause may have grown to minutes: the link back ends it,
// and cuts the poll.
TEST_F(Signals, TheLinkBackEndsAnActivityReportPause) {
  WorkerSignals& signals = WorkerSignals::getInstance();
  const std::chrono::minutes longest(2);
  const std::chrono::seconds bound(20);
  using Clock = std::chrono::steady_clock;
  ASSERT_TRUE(signals.armPoll());
  std::atomic<bool> returned{false};
  const Clock::time_point start = Clock::now();
  std::thread waiter([&] {
    signals.pauseLogReport(longest);
    returned = true;
  });
  // One given before the waiter waits is lost (by design), as a wake-up is; keep giving them.
  while (!returned.load()) {
    signals.notifyLinkBack();
    std::this_thread::yield();
  }
  waiter.join();
  EXPECT_LT(Clock::now() - start, bound);
  EXPECT_TRUE(signals.isPollCut());
}

}  // namespace
