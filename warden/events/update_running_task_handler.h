#pragma once

#include <vector>

#include "warden/events/base/async_handler.h"
#include "warden/state/running_task.h"

// The one-shot handler of "update_running_task" (the server's event, every (re)connection and
// the first good heartbeat after a lost connection): fetches the server's running tasks and,
// when they differ from the RunningTaskList in their first entry, refreshes the task table
// (UpdateTaskHandler) and then replaces the list, from which the running-task worker starts
// backups and restores. The list is replaced only after the task table was written.
class UpdateRunningTaskHandler : public AsyncHandler {
 public:
  static constexpr int kRequestTimeoutSeconds = 10;

  // 0, or -1 when the list or the task update failed (the event is tried again).
  int handle(const Event& event) override;

 private:
  // Fills current_tasks_ and fetched_tasks_; 0 or -1.
  int pullRunningTaskList();
  // One list empty and the other not, or another id or status in the first entry. Entries
  // behind the first and other fields are not compared.
  bool isListChanged() const;

  std::vector<RunningTask> current_tasks_;  // the RunningTaskList before the request
  std::vector<RunningTask> fetched_tasks_;  // the server's list, in its order
};
