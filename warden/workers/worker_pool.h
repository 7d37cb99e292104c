#pragma once

#include <array>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "warden/engine/running_task_table.h"
#include "warden/events/base/action_table.h"
#include "warden/workers/async_worker.h"
#include "warden/workers/running_task_worker.h"
#include "warden/workers/stop_aware_sleep.h"

// The service's background threads, started and stopped as one: five event workers, one
// running-task worker and the delayed-event watcher. They all end once the agent state's stop
// flag is set.
//
// A restart: ServiceState::setStopFlag(true); stop(); the caller's changes;
// ServiceState::setStopFlag(false); start().
//
// start and stop hold the pool's lock for their whole length and must not be called from a
// thread of the pool. Every path that ends the service after start must call stop.
class WorkerPool {
 public:
  static constexpr int kEventWorkerCount = 5;
  static constexpr int kWatchMilliseconds = 1000;

  WorkerPool() = default;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  static WorkerPool& getInstance();

  // The tables that start() uses; the service sets them once at start-up, so the pool does
  // not depend on the handlers it runs.
  void setDefaultTables(ActionTable actions, RunningTaskTable tasks);
  // Starts the threads with the default tables (empty until set).
  void start();
  // The same with given tables (tests give stub handlers). A pool that runs is left alone.
  void start(ActionTable actions, RunningTaskTable tasks);
  // The caller sets the stop flag first. Wakes every waiter and returns once every thread
  // has ended. A stopped pool is left alone.
  void stop();

 private:
  void watchDelayedEvents();

  std::mutex lock_;
  std::future<void> watcher_;
  std::array<std::unique_ptr<AsyncWorker>, kEventWorkerCount> event_workers_;
  std::array<std::thread, kEventWorkerCount> event_threads_;
  std::unique_ptr<RunningTaskWorker> task_worker_;
  std::thread task_thread_;
  bool running_ = false;
  // Kept here for the threads that read them; replaced only while the pool is stopped.
  ActionTable actions_;
  RunningTaskTable tasks_;
  ActionTable default_actions_;
  RunningTaskTable default_tasks_;
  StopAwareSleep sleep_;       // the delayed-event watcher's
  StopAwareSleep task_sleep_;  // the running-task worker's
};
