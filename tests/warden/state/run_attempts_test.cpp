// The attempts of a run whose end the server did not hear: each next attempt waits a pause that
// grows up to its bound, an attempt that sent all its data leaves that once for the next, and a
// run whose end was heard is forgotten. The clock and the spread are the test's.
#include "warden/state/run_attempts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using std::chrono::milliseconds;

class RunAttemptsTest : public ::testing::Test {
 protected:
  RunAttempts::Clock::time_point now_ = RunAttempts::Clock::time_point() + std::chrono::hours(1);
  double jitter_ = 0.0;
  RunAttempts attempts_{[this] { return now_; }, [this] { return jitter_; }};
};

TEST_F(RunAttemptsTest, EachUnheardAttemptWaitsLongerUpToTheBound) {
  constexpr uint64_t kRun = 7;
  EXPECT_TRUE(attempts_.mayStart(kRun)) << "a run never attempted starts at once";
  struct Step {
    milliseconds pause;
    double jitter;
  };
  const Step steps[] = {
      {RunAttempts::kFirstPause, 0.0},
      {RunAttempts::kFirstPause * 2, 0.0},
      {milliseconds(RunAttempts::kFirstPause.count() * 4 * 6 / 5), 1.0},  // spread a fifth up
      {milliseconds(RunAttempts::kFirstPause.count() * 8 * 4 / 5), -1.0},
  };
  for (const Step& step : steps) {
    jitter_ = step.jitter;
    const milliseconds pause = attempts_.endedUnheard(kRun, nullptr);
    EXPECT_EQ(step.pause, pause);
    EXPECT_FALSE(attempts_.mayStart(kRun));
    now_ += pause - milliseconds(1);
    EXPECT_FALSE(attempts_.mayStart(kRun));
    now_ += milliseconds(1);
    EXPECT_TRUE(attempts_.mayStart(kRun));
  }
  jitter_ = 0.0;
  for (int i = 0; i < 20; ++i) attempts_.endedUnheard(kRun, nullptr);
  EXPECT_EQ(RunAttempts::kLongestPause, attempts_.endedUnheard(kRun, nullptr));
  EXPECT_TRUE(attempts_.mayStart(8)) << "another run does not wait";

  attempts_.heard(kRun);
  EXPECT_TRUE(attempts_.mayStart(kRun));
  EXPECT_EQ(RunAttempts::kFirstPause, attempts_.endedUnheard(kRun, nullptr)) << "heard: counted afresh";
}

TEST_F(RunAttemptsTest, AllSentIsTakenOnceWithItsStatus) {
  constexpr uint64_t kRun = 9;
  std::string status = "unchanged";
  EXPECT_FALSE(attempts_.takeAllSent(kRun, &status));
  const std::string partial = "partial";
  attempts_.endedUnheard(kRun, &partial);
  ASSERT_TRUE(attempts_.takeAllSent(kRun, &status));
  EXPECT_EQ("partial", status);
  EXPECT_FALSE(attempts_.takeAllSent(kRun, &status)) << "taken once";
  // An attempt that did not send all replaces what an earlier one noted.
  attempts_.endedUnheard(kRun, &partial);
  attempts_.endedUnheard(kRun, nullptr);
  EXPECT_FALSE(attempts_.takeAllSent(kRun, &status));
}

TEST_F(RunAttemptsTest, ARunLeftAloneLongIsForgotten) {
  attempts_.endedUnheard(1, nullptr);
  attempts_.endedUnheard(1, nullptr);
  now_ += RunAttempts::kForgetAfter + std::chrono::hours(1);
  attempts_.endedUnheard(2, nullptr);  // any note looks at the others
  EXPECT_EQ(RunAttempts::kFirstPause, attempts_.endedUnheard(1, nullptr));
}

}  // namespace
