#pragma once

#include <set>
#include <string>

#include "warden/events/base/async_handler.h"

// The one-shot handler of "update_task" (the server's "change_task" and every (re)connection),
// also run inline by the running-task update: fetches the server's task list, fills the task's
// identifier into the snapshot rows of this server that lack it, replaces the task table, and
// removes the snapshots (rows, image files, shadow copies) whose task no longer exists.
// Nothing local changes unless the server's list arrived whole: an array whose every task has
// its uuid as a non-empty text and its id as an integer, and no two tasks the same id or the same
// uuid (anything else is an ERROR, said once while it repeats). Which snapshots go is decided by
// the uuids as the list was read. A system database that another program holds locked for
// kDatabaseWaitSeconds fails the update.
class UpdateTaskHandler : public AsyncHandler {
 public:
  static constexpr int kRequestTimeoutSeconds = 10;
  static constexpr int kDatabaseWaitSeconds = 10;

  // 0, or -1 when the list did not arrive whole or the database failed (the event is tried
  // again).
  int handle(const Event& event) override;

 private:
  // 0 or -1; failures are logged and do not change the handler's result.
  int cleanupSnapshots();

  std::set<std::string> listed_uuids_;  // the server's list as read by handle
};
