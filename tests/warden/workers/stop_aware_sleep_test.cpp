#include "warden/workers/stop_aware_sleep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "warden/state/service_state.h"

namespace {

constexpr int kHourMilliseconds = 3600 * 1000;

TEST(StopAwareSleep, InterruptEndsThePauseUnderWay) {
  ServiceState::getInstance().setStopFlag(false);
  StopAwareSleep sleep;
  std::atomic<bool> woke{false};
  std::thread sleeper([&] {
    sleep.sleepFor(kHourMilliseconds);
    woke = true;
  });
  // Whether or not the sleeper is in its pause yet, the interrupt ends it.
  sleep.interrupt();
  sleeper.join();
  EXPECT_TRUE(woke);
}

TEST(StopAwareSleep, InterruptBeforeThePauseEndsTheNextOneOnly) {
  ServiceState::getInstance().setStopFlag(false);
  StopAwareSleep sleep;
  sleep.interrupt();
  sleep.sleepFor(kHourMilliseconds);  // returns at once: the wake-up was kept
  std::atomic<bool> stopping_when_woken{false};
  std::thread sleeper([&] {
    sleep.sleepFor(kHourMilliseconds);
    stopping_when_woken = ServiceState::getInstance().isStopping();
  });
  // The kept wake-up was used up: this pause ends only by the stop.
  ServiceState::getInstance().setStopFlag(true);
  sleep.wakeAll();
  sleeper.join();
  EXPECT_TRUE(stopping_when_woken);
  ServiceState::getInstance().setStopFlag(false);
}

}  // namespace
