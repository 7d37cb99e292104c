#pragma once

#include <vector>

#include "warden/events/base/async_handler.h"
#include "warden/state/running_task.h"

// The one-shot handler of "update_running_task" (the server's event, every (re)connection and
// the first good heartbeat after a lost connection): fetches the server's running tasks and,
// when they differ from the RunningTaskList in their first entry, refreshes the task table
// (UpdateTaskHandler) and then replaces the list, from which the running-task worker starts
// backups and restores. The list is replaced whether the task table could be refreshed or not:
// a task list that cannot be had or is malformed changes no stored task, and a run the server
// offered must never wait untold for a good one. The table is then asked for again by a unique
// "update_task" event, retried until the server's list is good; the cause is said once.
class UpdateRunningTaskHandler : public AsyncHandler {
 public:
  static constexpr int kRequestTimeoutSeconds = 10;

  // 0, or -1 when the running-task list could not be had (the event is tried again).
  int handle(const Event& event) override;

 private:
  // Fills current_tasks_ and fetched_tasks_; 0, or -1 when the exchange failed, was refused or
  // brought no array as "running_task_list" (nothing changes).
  int pullRunningTaskList();
  // One list empty and the other not, or another id or status in the first entry. Entries
  // behind the first and other fields are not compared.
  bool isListChanged() const;

  std::vector<RunningTask> current_tasks_;  // the RunningTaskList before the request
  std::vector<RunningTask> fetched_tasks_;  // the server's list, in its order
};
