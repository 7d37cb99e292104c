#pragma once

#include "warden/engine/running_task_table.h"

// The service's table: the backup (type 0) and file-restore (type 1) handlers, as far as the
// engine provides them. Each run gets a fresh handler with a fresh context.
RunningTaskTable defaultRunningTaskTable();
