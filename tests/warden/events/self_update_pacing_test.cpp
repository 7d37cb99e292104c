/*
 * Checks the retry pacing of the self-update. Each failure returns a pause that doubles from two
 * minutes up to an hour, jitter stretches or shrinks that pause, and due() turns true only once
 * the pause has fully passed. The fixture gives the pacing lambdas that read its own fields, so a
 * test moves time by adding to now_ and picks the jitter by setting jitter_.
 */
#include "warden/events/self_update_pacing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using std::chrono::milliseconds;
using std::chrono::minutes;

class SelfUpdatePacingTest : public ::testing::Test {
 protected:
  // The lambdas capture this and read now_ and jitter_ at each call. Those fields are declared
  // before pacing_, so they are built first.
  SelfUpdatePacingTest() : pacing_([this] { return now_; }, [this] { return jitter_; }) {}

  // Wraps failed(), which reports through its out flag whether this failure began a new run;
  // callers that don't need the flag pass nothing.
  milliseconds fail(bool* first = nullptr) {
    bool said = false;
    const milliseconds pause = pacing_.failed(&said);
    if (first != nullptr) *first = said;
    return pause;
  }

  std::chrono::steady_clock::time_point now_{std::chrono::hours(1)};
  double jitter_ = 0.0;
  SelfUpdatePacing pacing_;
};

TEST_F(SelfUpdatePacingTest, FailedAttemptsWaitLongerEachTimeUpToAnHour) {
  const std::vector<minutes> expected = {minutes(2), minutes(4), minutes(8), minutes(16),
                                         minutes(32), minutes(60), minutes(60)};
  EXPECT_TRUE(pacing_.due()) << "nothing tried yet";
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    bool first = false;
    const milliseconds pause = fail(&first);
    EXPECT_EQ(milliseconds(expected[i]), pause);
    EXPECT_EQ(i == 0, first) << "only the first failure of a run is said";
    // Stepping to one millisecond short of the pause, and then onto it, checks that due() flips
    // exactly at the pause's end.
    now_ += pause - milliseconds(1);
    EXPECT_FALSE(pacing_.due());
    now_ += milliseconds(1);
    EXPECT_TRUE(pacing_.due());
  }
}

TEST_F(SelfUpdatePacingTest, JitterSpreadsThePauseButNeverPastTheLongest) {
  // A jitter of 1 or -1 scales the two-minute pause by 6/5 or 4/5, and 5 is held to the same 6/5.
  // At seven failures the hour cap wins: 60 minutes times 4/5 gives 48, while 6/5 would pass the
  // hour and stays at 60.
  struct Case {
    double jitter;
    int failures;
    milliseconds pause;
  } cases[] = {
      {1.0, 1, milliseconds(minutes(2)) * 6 / 5},
      {-1.0, 1, milliseconds(minutes(2)) * 4 / 5},
      {5.0, 1, milliseconds(minutes(2)) * 6 / 5},  // clamped to its spread
      {1.0, 7, milliseconds(minutes(60))},
      {-1.0, 7, milliseconds(minutes(48))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jitter);
    // The reset comes first so the failure count of one case does not carry into the next.
    pacing_.reset();
    jitter_ = c.jitter;
    milliseconds pause{};
    for (int i = 0; i < c.failures; ++i) pause = fail();
    EXPECT_EQ(c.pause, pause);
  }
}

TEST_F(SelfUpdatePacingTest, StartedInstallerWaitsTheFirstPauseAndBeginsANewRun) {
  fail();
  fail();
  pacing_.started();
  // Two failures had set a four-minute pause, yet after started() due() turns true after only the
  // first two-minute pause.
  EXPECT_FALSE(pacing_.due()) << "the installer is given time to replace the agent";
  now_ += minutes(2);
  EXPECT_TRUE(pacing_.due());
  bool first = false;
  // The installer that did not replace the agent counts as an attempt; its failure begins a
  // new run, said again.
  EXPECT_EQ(milliseconds(minutes(4)), fail(&first));
  EXPECT_TRUE(first);
}

}  // namespace
