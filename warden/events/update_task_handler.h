#pragma once

#include "warden/events/base/async_handler.h"

// The one-shot handler of "update_task" (the server's "change_task" and every (re)connection),
// also run inline by the running-task update: fetches the server's task list, fills the task's
// identifier into the snapshot rows of this server that lack it, replaces the task table, and
// removes the snapshots (rows, image files, shadow copies) whose task no longer exists.
// Nothing local changes unless the server's list arrived whole: an array whose every task has
// its uuid (a list missing, not an array, or with a task without a uuid is an ERROR).
class UpdateTaskHandler : public AsyncHandler {
 public:
  static constexpr int kRequestTimeoutSeconds = 10;

  // 0, or -1 when the list did not arrive whole or the database failed (the event is tried
  // again).
  int handle(const Event& event) override;

 private:
  // 0 or -1; failures are logged and do not change the handler's result.
  int cleanupSnapshots();
};
