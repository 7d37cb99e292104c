#pragma once

#include <functional>
#include <map>
#include <memory>

#include "warden/engine/running_task_handler.h"

// Makes a fresh handler (with a fresh context of its own) for one run.
using RunningTaskHandlerFactory = std::function<std::unique_ptr<RunningTaskHandler>()>;

// Running-task type (RunningTask::type) to the factory of its handler. A type that is not in
// the table is not run.
using RunningTaskTable = std::map<int, RunningTaskHandlerFactory>;

// The service's own table is defaultRunningTaskTable (warden/engine/tasks/running_task_handlers.h).
