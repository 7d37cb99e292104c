#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "warden/state/running_task.h"

// The server's running tasks for this device, in the server's order. Written by the running-task
// update handler, the service thread (logout, redirect), the heartbeat and the running-task
// worker; read by that worker and by backup and restore runs. Every operation holds the list's
// own lock for its length only; a task being run is a copy, so replacing the list never
// touches it. Tests may make their own lists; the service uses getInstance.
class RunningTaskList {
 public:
  RunningTaskList() = default;
  RunningTaskList(const RunningTaskList&) = delete;
  RunningTaskList& operator=(const RunningTaskList&) = delete;

  static RunningTaskList& getInstance();

  // Also calls the replaced-listener, outside the list's lock.
  void replaceAll(const std::vector<RunningTask>& tasks);
  // Called after each replaceAll (the worker pool wakes its running-task worker with it, so a
  // new task does not wait out the worker's pause); null for none.
  void setReplacedListener(std::function<void()> listener);
  void clear();
  // Erases the first task with that id, keeping the order of the rest.
  void remove(uint64_t id);
  // Looks at the first task with that id: true when there is none or its status is 3.
  bool isAbsentOrStatus3(uint64_t id) const;
  // True when any task with that id has status 5.
  bool hasStatus5(uint64_t id) const;
  // For the first task with that id and status 5: its backup error code, and true.
  // Otherwise false and error_code untouched.
  bool getStatus5ErrorCode(uint64_t id, int& error_code) const;
  std::vector<RunningTask> snapshot() const;

 private:
  mutable std::mutex lock_;
  std::vector<RunningTask> tasks_;
  std::function<void()> replaced_listener_;  // guarded by lock_
};
