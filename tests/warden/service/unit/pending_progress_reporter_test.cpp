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

std::atomic<int> g_overdue{0};
std::atomic<long long> g_overdue_limit_ms{0};

void countedOverdue(milliseconds limit) {
  g_overdue_limit_ms = limit.count();
  ++g_overdue;
}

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
    g_overdue = 0;
    g_overdue_limit_ms = 0;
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

// A stop's limit ends something: its overdue call comes once, with the limit, whether or not the
// reports still find the pending state; one that ends in time never has it.
TEST_F(PendingProgressReporterTest, CallsOverdueOnceAtItsLimitEvenWithoutReports) {
  struct Case {
    int reports_taken;
    milliseconds limit;
    int overdue_calls;
  };
  const Case cases[] = {{1000000, milliseconds(100), 1}, {0, milliseconds(100), 1}, {1000000, milliseconds(600000), 0}};
  for (const Case& c : cases) {
    SetUp();
    g_answer_true_for = c.reports_taken;
    {
      const WS::PendingProgressReporter progress(countedReport, c.limit, kTick, countedOverdue);
      if (c.overdue_calls > 0) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (g_overdue.load() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kTick);
        std::this_thread::sleep_for(kTick * 5);
      } else {
        ASSERT_TRUE(waitForReports(3));
      }
    }
    EXPECT_EQ(c.overdue_calls, g_overdue.load()) << "limit " << c.limit.count() << " ms";
    if (c.overdue_calls > 0) {
      EXPECT_EQ(c.limit.count(), g_overdue_limit_ms.load());
    }
  }
}

}  // namespace
}  // namespace pending_progress_test
