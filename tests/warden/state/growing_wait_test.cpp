#include "warden/state/growing_wait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using std::chrono::milliseconds;

// The long poll's pauses: 1 s, then 1.6 times longer, at most two minutes, spread by a fifth
// either way; a success starts over.
TEST(GrowingWait, GrowsToTheBoundWithinItsSpreadAndStartsOverAfterASuccess) {
  struct Case {
    const char* name;
    double jitter;
    std::vector<int64_t> waits;  // milliseconds
  };
  const Case cases[] = {
      {"middle", 0.0, {1000, 1600, 2560, 4096, 6554, 10486, 16777, 26844, 42950, 68719, 109951, 120000, 120000}},
      {"shortest", -1.0, {800, 1280, 2048, 3277, 5243, 8389, 13422, 21475, 34360, 54976, 87961, 96000}},
      {"longest", 1.0, {1200, 1920, 3072, 4915, 7864, 12583, 20133, 32212, 51540, 82463, 120000, 120000}},
      {"beyond the spread", 5.0, {1200, 1920}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GrowingWait wait(milliseconds(1000), [&c] { return c.jitter; });
    for (int round = 0; round < 2; ++round) {
      for (size_t i = 0; i < c.waits.size(); ++i) EXPECT_EQ(c.waits[i], wait.next().count()) << i;
      wait.reset();
    }
  }
}

TEST(GrowingWait, TheRandomSpreadStaysWithinAFifth) {
  GrowingWait wait(milliseconds(1000));
  for (int i = 0; i < 1000; ++i) {
    const double jitter = growing_wait::randomJitter();
    EXPECT_GE(jitter, -1.0);
    EXPECT_LE(jitter, 1.0);
  }
  const int64_t first = wait.next().count();
  EXPECT_GE(first, 800);
  EXPECT_LE(first, 1200);
  // However many failures, never longer than two minutes.
  for (int i = 0; i < 200; ++i) EXPECT_LE(wait.next(), growing_wait::kLongest);
}

}  // namespace
