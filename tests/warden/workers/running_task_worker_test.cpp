#include "warden/workers/running_task_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "tests/warden/workers/pool_fixture.h"
#include "warden/engine/pending_run_reports.h"
#include "warden/state/run_attempts.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace {

using pooltest::PoolTest;

struct Runs {
  std::mutex mutex;
  std::vector<uint64_t> ids;
  std::vector<std::chrono::steady_clock::time_point> times;
  size_t count() {
    std::lock_guard<std::mutex> guard(mutex);
    return ids.size();
  }
};

// Records the task it was given; the list still holds the task while it runs.
class StubRunner : public RunningTaskHandler {
 public:
  explicit StubRunner(Runs* runs) : runs_(runs) {}
  int run(const RunningTask& task) override {
    std::vector<RunningTask> listed = RunningTaskList::getInstance().snapshot();
    bool still_listed = false;
    for (const RunningTask& t : listed) still_listed = still_listed || t.id == task.id;
    EXPECT_TRUE(still_listed);
    std::lock_guard<std::mutex> guard(runs_->mutex);
    runs_->ids.push_back(task.id);
    runs_->times.push_back(std::chrono::steady_clock::now());
    return -1;  // the result is not used
  }

 private:
  Runs* runs_;
};

RunningTask task(uint64_t id, int type, int status) {
  RunningTask t;
  t.id = id;
  t.type = type;
  t.status = status;
  return t;
}

RunningTaskTable stubTable(Runs* runs) {
  return {{RUNNING_TASK_BACKUP,
           [runs] { return std::unique_ptr<RunningTaskHandler>(new StubRunner(runs)); }}};
}

std::vector<uint64_t> listedIds() {
  std::vector<uint64_t> ids;
  for (const RunningTask& t : RunningTaskList::getInstance().snapshot()) ids.push_back(t.id);
  return ids;
}

TEST_F(PoolTest, RunningTaskWorkerTakesTheLastRunnableTaskAndRemovesIt) {
  Runs runs;
  RunningTaskList::getInstance().replaceAll({task(1, 0, 1), task(2, 0, 7), task(3, 0, 5),
                                             task(4, 0, 0), task(5, 0, 3)});
  WorkerPool::getInstance().start(ActionTable(), stubTable(&runs));
  ASSERT_TRUE(waitFor([&] { return runs.count() == 3; }));
  ASSERT_TRUE(waitFor([] { return listedIds().size() == 2; }));
  stopPool();
  std::lock_guard<std::mutex> guard(runs.mutex);
  EXPECT_EQ((std::vector<uint64_t>{5, 3, 1}), runs.ids);
  // Status 7 and 0 are never taken.
  EXPECT_EQ((std::vector<uint64_t>{2, 4}), listedIds());
}

TEST_F(PoolTest, TaskOfUnknownTypeIsSkippedAndLoggedOncePerId) {
  Runs runs;
  RunningTaskList::getInstance().replaceAll({task(10, 0, 1), task(11, 9, 1), task(12, 0, 3),
                                             task(13, 8, 5)});
  WorkerPool::getInstance().start(ActionTable(), stubTable(&runs));
  ASSERT_TRUE(waitFor([&] { return runs.count() == 2; }));
  // Let the worker look at the remaining unknown tasks a few more times.
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  stopPool();
  {
    std::lock_guard<std::mutex> guard(runs.mutex);
    EXPECT_EQ((std::vector<uint64_t>{12, 10}), runs.ids);
  }
  EXPECT_EQ((std::vector<uint64_t>{11, 13}), listedIds());
  EXPECT_EQ(1, countLogLines("Cannot handle event of type '9'"));
  EXPECT_EQ(1, countLogLines("Cannot handle event of type '8'"));
}

// A run whose last attempt the server did not hear waits out its pause, listed meanwhile, while
// the worker takes the runs behind it; then it runs.
TEST_F(PoolTest, ARunWhoseAttemptWasUnheardWaitsItsPauseAndTheOthersGoFirst) {
  constexpr uint64_t kUnheard = 21;
  Runs runs;
  RunAttempts& attempts = RunAttempts::instance();
  attempts.setFirstPause(std::chrono::milliseconds(1500));
  const auto ended = std::chrono::steady_clock::now();
  const std::chrono::milliseconds pause = attempts.endedUnheard(kUnheard, nullptr);
  RunningTaskList::getInstance().replaceAll({task(20, 0, 1), task(kUnheard, 0, 1)});
  WorkerPool::getInstance().start(ActionTable(), stubTable(&runs));
  ASSERT_TRUE(waitFor([&] { return runs.count() == 2; }));
  stopPool();
  attempts.heard(kUnheard);
  attempts.setFirstPause(RunAttempts::kFirstPause);
  std::lock_guard<std::mutex> guard(runs.mutex);
  EXPECT_EQ((std::vector<uint64_t>{20, kUnheard}), runs.ids) << "the last listed run went first";
  EXPECT_GE(runs.times[1], ended + pause);
}

// Runs until told to end, to show that stop waits for the run.
class BlockingRunner : public RunningTaskHandler {
 public:
  BlockingRunner(std::atomic<bool>* started, std::atomic<bool>* release)
      : started_(started), release_(release) {}
  int run(const RunningTask&) override {
    *started_ = true;
    while (!release_->load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return 0;
  }

 private:
  std::atomic<bool>* started_;
  std::atomic<bool>* release_;
};

TEST_F(PoolTest, StopWaitsForTheRunningTaskAndThenRemovesIt) {
  std::atomic<bool> started{false}, release{false}, stopped{false};
  RunningTaskTable table = {{RUNNING_TASK_FILE_RESTORE, [&] {
                               return std::unique_ptr<RunningTaskHandler>(
                                   new BlockingRunner(&started, &release));
                             }}};
  RunningTaskList::getInstance().replaceAll({task(20, 1, 1)});
  WorkerPool::getInstance().start(ActionTable(), table);
  ASSERT_TRUE(waitFor([&] { return started.load(); }));
  std::thread stopper([&] {
    stopPool();
    stopped = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(stopped.load());
  release = true;
  stopper.join();
  EXPECT_TRUE(listedIds().empty());
}

// A finished run whose end report is kept is not run again while the server still lists it, and
// the worker takes the next task meanwhile; while the link is down the report is not tried.
TEST_F(PoolTest, RunWithAKeptEndReportIsPassedOverAndTheNextOneRuns) {
  Runs runs;
  PendingRunReports& pending = PendingRunReports::instance();
  ServiceState::getInstance().setDisconnected(true);
  PObject report;
  report["action"] = "backup";
  report["subaction"] = "check_complete";
  report["running_task_id"] = 31;
  pending.keep(31, report);
  // The held run is the last runnable one, which the worker would take first.
  RunningTaskList::getInstance().replaceAll({task(30, 0, 1), task(31, 0, 1)});
  WorkerPool::getInstance().start(ActionTable(), stubTable(&runs));
  ASSERT_TRUE(waitFor([&] { return runs.count() == 1; }));
  ASSERT_TRUE(waitFor([] { return listedIds() == std::vector<uint64_t>{31}; }));
  stopPool();
  EXPECT_EQ(std::vector<uint64_t>{30}, runs.ids);
  EXPECT_TRUE(pending.holds(31)) << "never sent while the link is down";
  pending.clear();
  ServiceState::getInstance().setDisconnected(false);
}

}  // namespace
