/*
 * Checks how AutoConnectRunner picks among workers racing to find a connection. ScriptedWorker
 * runs on its own thread, waits a set time in steps that a stop request can cut short, may then
 * report a candidate host, and records its finishing rank in a shared counter. A success from a
 * worse priority is held back while a better one still runs: the better one's success wins, its
 * failure lets the worse one win, and both finish without being stopped. A runner with no workers,
 * or with no success, returns -1 and leaves the result's host empty.
 */
#include "warden/connection/auto_connect.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "common/kov/abort_flag.h"

namespace {

// A worker that waits, then succeeds or not; it ends early when asked to stop.
class ScriptedWorker : public AutoConnectWorker {
 public:
  // order_ is shared by all workers of a run. Each worker writes its 1-based finishing rank into
  // its own int.
  ScriptedWorker(std::string host, int wait_ms, bool succeed, std::atomic<int>* finished_order,
                 int* my_finish)
      : host_(std::move(host)), wait_ms_(wait_ms), succeed_(succeed), order_(finished_order), my_finish_(my_finish) {}
  // The stop request ends the wait early and the join lets the thread finish before the members it
  // writes to are destroyed.
  ~ScriptedWorker() override {
    requestStop();
    join();
  }
  void Run() override {
    // The wait is taken in 10 ms steps, so a stop is noticed within about one step.
    for (int waited = 0; waited < wait_ms_ && !kov::abortRequested(&stop_flag_); waited += 10) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A worker stopped during its wait reports no result even if scripted to succeed. Every
    // worker, stopped or not, still takes the next finishing rank.
    if (succeed_ && !kov::abortRequested(&stop_flag_)) {
      ConnectionCandidate c;
      c.host = host_;
      setResult(c);
    }
    *my_finish_ = ++*order_;
  }

 private:
  std::string host_;
  int wait_ms_;
  bool succeed_;
  std::atomic<int>* order_;
  int* my_finish_;
};

TEST(AutoConnectRunnerTest, ABetterPriorityStillRunningHoldsAWorseSuccessBack) {
  struct Case {
    const char* name;
    bool better_succeeds;
    std::string winner;
  };
  // The better worker answers 1500 ms after the worse one has already succeeded, so the runner
  // must wait for it.
  for (const Case& c : {Case{"better fails late", false, "worse"}, Case{"better succeeds late", true, "better"}}) {
    SCOPED_TRACE(c.name);
    std::atomic<int> order{0};
    int worse_finish = 0;
    int better_finish = 0;
    AutoConnectRunner runner;
    auto worse = std::make_unique<ScriptedWorker>("worse", 0, true, &order, &worse_finish);
    // A smaller value is the better priority, so 0x200 outranks 0x400.
    worse->setPriority(0x400);
    auto better = std::make_unique<ScriptedWorker>("better", 1500, c.better_succeeds, &order, &better_finish);
    better->setPriority(0x200);
    runner.addWorker(std::move(worse));
    runner.addWorker(std::move(better));
    ConnectionCandidate result;
    EXPECT_EQ(runner.run(result), 0);
    EXPECT_EQ(result.host, c.winner);
    // The better worker was heard from, not stopped.
    EXPECT_EQ(better_finish, 2);
    EXPECT_EQ(worse_finish, 1);
  }
}

TEST(AutoConnectRunnerTest, NoWorkersOrNoSuccessIsAFailure) {
  AutoConnectRunner empty;
  ConnectionCandidate result;
  // An empty runner fails at once.
  EXPECT_EQ(empty.run(result), -1);
  std::atomic<int> order{0};
  int finish = 0;
  AutoConnectRunner runner;
  // A lone worker that never succeeds also fails the run.
  runner.addWorker(std::make_unique<ScriptedWorker>("x", 0, false, &order, &finish));
  EXPECT_EQ(runner.run(result), -1);
  EXPECT_TRUE(result.host.empty());
}

}  // namespace
