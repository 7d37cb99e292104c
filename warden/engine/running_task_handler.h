#pragma once

#include "warden/state/running_task.h"

// Base of the handlers that run one backup or file restore to its end. The running-task worker
// makes a handler per run, calls run once with a copy of the task, ignores the result and
// deletes the handler through this base. A handler owns whatever context its creator gave it.
class RunningTaskHandler {
 public:
  RunningTaskHandler() = default;
  RunningTaskHandler(const RunningTaskHandler&) = delete;
  RunningTaskHandler& operator=(const RunningTaskHandler&) = delete;
  virtual ~RunningTaskHandler() = default;

  // The base only logs that no real handler was given, and returns 0.
  virtual int run(const RunningTask& task);
};
