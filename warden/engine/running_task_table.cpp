#include "warden/engine/running_task_table.h"

RunningTaskTable defaultRunningTaskTable() {
  // The backup and file-restore handlers register here once the engine provides them.
  return RunningTaskTable();
}
