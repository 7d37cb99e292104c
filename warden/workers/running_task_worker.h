#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "warden/engine/running_task_table.h"
#include "warden/workers/stop_aware_sleep.h"

// The pool's running-task worker: once a second it takes the last task of
// RunningTaskList::getInstance whose status is 1, 3 or 5, whose type has a handler in the
// table and whose pause after an unheard attempt is over (run_attempts.h), runs it to its end on
// its own thread and removes it from the list. Before that it sends the end reports that earlier
// runs kept (PendingRunReports) once the link is back, and passes over a run whose report is
// kept. A task of a type without a handler stays listed and is logged once per task id; it does
// not keep the tasks before it from running. The stop flag is looked at between runs only (a run
// watches it itself). The table and the sleep must outlive the worker.
class RunningTaskWorker {
 public:
  static constexpr int kPollMilliseconds = 1000;

  RunningTaskWorker(const RunningTaskTable& handlers, StopAwareSleep& sleep)
      : handlers_(handlers), sleep_(sleep) {}
  RunningTaskWorker(const RunningTaskWorker&) = delete;
  RunningTaskWorker& operator=(const RunningTaskWorker&) = delete;

  // The thread body.
  void run();

 private:
  // The index of the task to run next in the snapshot, or -1; logs tasks of unknown types.
  int choose(const std::vector<RunningTask>& tasks);
  void runTask(const RunningTask& task);

  const RunningTaskTable& handlers_;
  StopAwareSleep& sleep_;
  std::set<uint64_t> reported_unknown_;  // ids of listed tasks whose type was logged
};
