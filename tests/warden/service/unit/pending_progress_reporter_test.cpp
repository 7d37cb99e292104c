// The reporter of a pending start or stop, with a report function that counts its calls.
#include "warden/service/pending_progress_reporter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace pending_progress_test {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kTick{10};
constexpr auto kPatience = std::chrono::seconds(30);

std::atomic<int> g_reports{0};
std::atomic<int> g_answer_true_for{0};  // how many calls answer true, the rest false

bool countedReport() { return ++g_reports <= g_answer_true_for.load(); }

// Waits until the report was called `count` times; false when it was not in time.
bool waitForReports(int count) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (g_reports.load() < count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kTick);
  }
  return true;
}

class PendingProgressReporterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_reports = 0;
    g_answer_true_for = 1000000;
  }
};

TEST_F(PendingProgressReporterTest, ReportsAtEachIntervalWhileItLivesWithoutALimit) {
  {
    const WS::PendingProgressReporter progress(countedReport, WS::PendingProgressReporter::kNoLimit, kTick);
    EXPECT_TRUE(waitForReports(5));
  }
  const int at_end = g_reports.load();
  std::this_thread::sleep_for(kTick * 5);
  EXPECT_EQ(at_end, g_reports.load()) << "reported after it went";
}

// A report that finds the state changed (the service running, or stopped) ends the reports.
TEST_F(PendingProgressReporterTest, StopsOnceTheReportFindsThePendingStateGone) {
  g_answer_true_for = 2;
  const WS::PendingProgressReporter progress(countedReport, WS::PendingProgressReporter::kNoLimit, kTick);
  ASSERT_TRUE(waitForReports(3));
  std::this_thread::sleep_for(kTick * 10);
  EXPECT_EQ(3, g_reports.load());
}

// Past its limit it reports nothing more, so a start that hangs is left to the controller's
// time-out.
TEST_F(PendingProgressReporterTest, StopsAtItsLimit) {
  const WS::PendingProgressReporter progress(countedReport, milliseconds(100), kTick);
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  int last = -1;
  // Settled: no report over a stretch of twenty ticks, well past the limit.
  while (std::chrono::steady_clock::now() < deadline) {
    last = g_reports.load();
    std::this_thread::sleep_for(kTick * 20);
    if (g_reports.load() == last) break;
  }
  EXPECT_EQ(last, g_reports.load()) << "still reporting " << kPatience.count() << " s after a limit of 100 ms";
}

}  // namespace
}  // namespace pending_progress_test
