/*
 * Runs the worker pool against stub handlers on the process-wide event list. Loop stubs hold a
 * worker until the stop flag rises, and one-shot stubs count each event by its "n" parameter, so
 * the tests can check exactly-once handling, which worker served what, restart and stop, retry on
 * failure, unknown actions, and handlers that throw. All tests use the fixture's push, waitFor and
 * stopPool.
 */
#include "warden/workers/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/warden/workers/pool_fixture.h"
#include "warden/state/worker_signals.h"

namespace {

using pooltest::PoolTest;

constexpr int kEventCount = 10000;
const char* const kLoopActions[] = {"routine", "long_poll", "log_report", "done_event_report"};
const char* const kOneShotActions[] = {"auth", "pull_event", "update_task", "list_nodes",
                                       "get_log"};

// What the stub handlers saw, shared by all of them.
struct Record {
  // One counter per event number, zeroed by the trailing "()". A correct run leaves every slot at
  // exactly 1; 2 would mean a duplicate and 0 a loss.
  std::unique_ptr<std::atomic<int>[]> handled{new std::atomic<int>[kEventCount]()};
  std::atomic<int> loops_running{0};
  std::mutex mutex;
  std::set<int> loop_workers;
  std::set<int> one_shot_workers;
};

// Keeps its worker until the service stops, as the heartbeat and the reports do.
class LoopStub : public AsyncHandler {
 public:
  explicit LoopStub(Record* r) : r_(r) {}
  int handle(const Event&) override {
    {
      std::lock_guard<std::mutex> guard(r_->mutex);
      r_->loop_workers.insert(workerId());
    }
    ++r_->loops_running;
    while (!ServiceState::getInstance().isStopping()) WorkerSignals::getInstance().waitLogReport();
    --r_->loops_running;
    return 0;
  }

 private:
  Record* r_;
};

// Counts the event by its number; every seventh fails (its retry flag is off).
class OneShotStub : public AsyncHandler {
 public:
  explicit OneShotStub(Record* r) : r_(r) {}
  int handle(const Event& event) override {
    uint64_t n = event.params["n"].asUInt64();
    // Numbers outside the array are still handled but not counted, which keeps the index in range.
    if (n < static_cast<uint64_t>(kEventCount)) ++r_->handled[n];
    {
      std::lock_guard<std::mutex> guard(r_->mutex);
      r_->one_shot_workers.insert(workerId());
    }
    // For example, n = 0, 7, 14 return 1. Their events carry retry = false, so the test still
    // expects each of them to be counted once.
    return n % 7 == 0 ? 1 : 0;
  }

 private:
  Record* r_;
};

ActionTable stubTable(Record* r) {
  ActionTable table;
  for (const char* a : kLoopActions) {
    table.push_back({a, [r] { return std::unique_ptr<AsyncHandler>(new LoopStub(r)); }});
  }
  for (const char* a : kOneShotActions) {
    table.push_back({a, [r] { return std::unique_ptr<AsyncHandler>(new OneShotStub(r)); }});
  }
  return table;
}

Event oneShot(int n) {
  Event e;
  // The action rotates through the five one-shot names: n = 7 gives index 2, "update_task".
  e.action = kOneShotActions[n % 5];
  e.retry = false;
  e.params["n"] = n;
  return e;
}

TEST_F(PoolTest, TenThousandEventsEachHandledOnceBesideTheFourLoops) {
  Record record;
  WorkerPool& pool = WorkerPool::getInstance();
  pool.start(stubTable(&record), RunningTaskTable());

  for (const char* action : kLoopActions) {
    Event e;
    e.action = action;
    e.unique = true;
    e.retry = false;
    ASSERT_NE(0u, push(e));
  }
  // The four loops must hold their workers before any one-shot event arrives. Otherwise a one-shot
  // event could take a worker a loop needs, and the single-worker check below would not hold.
  ASSERT_TRUE(waitFor([&] { return record.loops_running.load() == 4; }));

  // Two producers, as the service thread and the handlers are.
  std::thread other([] {
    for (int n = 1; n < kEventCount; n += 2) push(oneShot(n));
  });
  for (int n = 0; n < kEventCount; n += 2) push(oneShot(n));
  other.join();

  EventList& events = EventList::getInstance();
  ASSERT_TRUE(waitFor([&] {
    // The four loop events stay in process, so 4 (not 0) means every one-shot event has finished.
    return events.pendingCount() == 0 && events.inProcessCount() == 4;
  }));
  for (int n = 0; n < kEventCount; ++n) ASSERT_EQ(1, record.handled[n].load()) << n;
  EXPECT_EQ(4, record.loops_running.load());
  {
    std::lock_guard<std::mutex> guard(record.mutex);
    EXPECT_EQ(4u, record.loop_workers.size());
    // The fifth worker served every other event.
    ASSERT_EQ(1u, record.one_shot_workers.size());
    // The one worker left for one-shot events must be none of the four loop workers.
    EXPECT_EQ(0u, record.loop_workers.count(*record.one_shot_workers.begin()));
  }

  stopPool();
  EXPECT_EQ(0, record.loops_running.load());
  EXPECT_EQ(0u, events.inProcessCount());  // the loops returned and were finished
}

TEST_F(PoolTest, RestartGivesFiveFreshWorkers) {
  Record record;
  WorkerPool& pool = WorkerPool::getInstance();
  for (int round = 0; round < 3; ++round) {
    pool.start(stubTable(&record), RunningTaskTable());
    // If the second start added workers, ids would reach kEventWorkerCount or beyond, which the
    // checks below forbid.
    pool.start(stubTable(&record), RunningTaskTable());  // a running pool is left alone
    for (int n = round * 100; n < round * 100 + 100; ++n) push(oneShot(n));
    ASSERT_TRUE(waitFor([&] {
      return EventList::getInstance().pendingCount() == 0 &&
             EventList::getInstance().inProcessCount() == 0;
    }));
    stopPool();
    pool.stop();  // a stopped pool is left alone
    // This empties the list and lowers the stop flag again, so the next round starts as a fresh
    // test would.
    reset();
  }
  // The record is shared by all three rounds; each round uses its own hundred numbers, so 0..299
  // must each be counted once.
  for (int n = 0; n < 300; ++n) EXPECT_EQ(1, record.handled[n].load()) << n;
  std::lock_guard<std::mutex> guard(record.mutex);
  for (int id : record.one_shot_workers) {
    EXPECT_GE(id, 0);
    EXPECT_LT(id, WorkerPool::kEventWorkerCount);
  }
}

TEST_F(PoolTest, StopEndsEveryThreadWhileAllWait) {
  Record record;
  WorkerPool::getInstance().start(stubTable(&record), RunningTaskTable());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let them reach their waits
  stopPool();
  // Stopped with nothing to do: a later event stays queued.
  ServiceState::getInstance().setStopFlag(false);
  // With the flag lowered again, only a live worker could take this event; its staying pending
  // shows stop left no workers behind.
  uint64_t seq = push(oneShot(1));
  EXPECT_NE(0u, seq);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(1u, EventList::getInstance().pendingCount());
  EXPECT_EQ(0, record.handled[1].load());
}

// Fails its first run; records when each run began.
class FlakyStub : public AsyncHandler {
 public:
  struct Runs {
    std::mutex mutex;
    std::vector<std::chrono::steady_clock::time_point> at;
  };
  explicit FlakyStub(Runs* runs) : runs_(runs) {}
  int handle(const Event&) override {
    std::lock_guard<std::mutex> guard(runs_->mutex);
    runs_->at.push_back(std::chrono::steady_clock::now());
    // The shared Runs makes this return 1 (failure) on the first call only and 0 on every later
    // one.
    return runs_->at.size() == 1 ? 1 : 0;
  }

 private:
  Runs* runs_;
};

TEST_F(PoolTest, FailuresRetryOnlyWithTheRetryFlagAndUnknownActionsFinish) {
  FlakyStub::Runs with_retry, without_retry;
  ActionTable table = {
      {"update_task", [&] { return std::unique_ptr<AsyncHandler>(new FlakyStub(&with_retry)); }},
      {"get_log", [&] { return std::unique_ptr<AsyncHandler>(new FlakyStub(&without_retry)); }},
  };
  WorkerPool::getInstance().start(table, RunningTaskTable());

  Event retried;
  retried.action = "update_task";
  Event once;
  once.action = "get_log";
  once.retry = false;
  once.event_id = 31;
  Event unknown;
  unknown.action = "mystery";
  unknown.unique = true;
  // This event keeps the default retry flag, and the test expects a second run of it.
  uint64_t retried_seq = push(retried);
  uint64_t once_seq = push(once);
  uint64_t unknown_seq = push(unknown);

  EventList& events = EventList::getInstance();
  // This returns once the unknown action is finished, with no handler run for it.
  events.waitUntilGone(unknown_seq);  // a synchronous request waiting for it returns
  EXPECT_NE(0u, push(unknown));      // and the unique action does not block later ones
  events.waitUntilGone(once_seq);
  events.waitUntilGone(retried_seq);

  std::lock_guard<std::mutex> a(with_retry.mutex);
  std::lock_guard<std::mutex> b(without_retry.mutex);
  EXPECT_EQ(1u, without_retry.at.size());
  // Only the failed "once" event has an event_id set; the set holding exactly 31 shows a failure
  // without retry is finished like a success.
  EXPECT_EQ(std::set<uint64_t>{31}, events.getDoneIds());  // reported as done like a success
  ASSERT_EQ(2u, with_retry.at.size());
  // Due 3 s after the retry in whole calendar seconds: never sooner than 2 s later.
  EXPECT_GE(with_retry.at[1] - with_retry.at[0], std::chrono::seconds(2));
  EXPECT_GE(countLogLines("Cannot handle event of type 'mystery'"), 1);
}

// Throws instead of returning.
class ThrowingStub : public AsyncHandler {
 public:
  int handle(const Event&) override { throw std::runtime_error("broken"); }
};

TEST_F(PoolTest, HandlerThatThrowsFailsItsEventAndTheWorkerLivesOn) {
  Record record;
  ActionTable table = stubTable(&record);
  table.insert(table.begin(),
               {"test_connection", [] { return std::unique_ptr<AsyncHandler>(new ThrowingStub); }});
  WorkerPool::getInstance().start(table, RunningTaskTable());
  Event bad;
  bad.action = "test_connection";
  bad.retry = false;
  // Twice as many throwing events as workers means some worker meets a second one after a throw.
  // The 50 counted events afterwards show the throws did not end any worker.
  for (int i = 0; i < WorkerPool::kEventWorkerCount * 2; ++i) push(bad);
  for (int n = 0; n < 50; ++n) push(oneShot(n));
  ASSERT_TRUE(waitFor([&] {
    return EventList::getInstance().pendingCount() == 0 &&
           EventList::getInstance().inProcessCount() == 0;
  }));
  for (int n = 0; n < 50; ++n) EXPECT_EQ(1, record.handled[n].load()) << n;
  // Each throw is logged exactly once, with the handler's message.
  EXPECT_EQ(WorkerPool::kEventWorkerCount * 2, countLogLines("'test_connection' failed: broken"));
}

}  // namespace
