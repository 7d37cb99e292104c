#pragma once

#include <cstdint>

class ServiceState;
class RunningTaskList;

// Whether a running task (a backup, a restore) must stop: the service is stopping, running tasks
// are aborted, or the server removed the task or set it to status 3 or 5. Reads each owner under its own lock.
class RunStopCheck {
 public:
  // Over the service's state and running-task list.
  explicit RunStopCheck(uint64_t running_task_id);
  RunStopCheck(ServiceState& state, RunningTaskList& tasks, uint64_t running_task_id);

  // The task left the list or stands at status 3 or 5.
  bool taskGone() const;
  // The service is stopping.
  bool serviceStops() const;
  // taskGone, or the service is stopping, or running tasks are aborted.
  bool shouldStop() const;

 private:
  ServiceState* state_;
  RunningTaskList* tasks_;
  uint64_t running_task_id_;
};
