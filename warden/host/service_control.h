#pragma once

#include <functional>

#include "platform/service/service_manager.h"
#include "warden/host/start_failure.h"

// The command-line actions on the service named serviceName(), through serviceManager().
// Each writes what happened to the debugger output and returns 0 when the action was done,
// -1 when it was not (the line says why).

namespace WS {

// Registers this program (its absolute path) as a service that starts with the system.
int installService();
// Called while a start or stop goes on, each time the service reports progress.
using ProgressNote = std::function<void()>;

// Starts a stopped service (after waiting out a pending stop) and waits until it runs; a
// service that is already running or starting is a failure. `outcome` (when given) learns how
// the start ended, `exit_code` the service's exit code as last read; `on_progress` hears of
// each progress of the start.
int startService(StartOutcome* outcome = nullptr, int32_t* exit_code = nullptr,
                 const ProgressNote& on_progress = nullptr);
// Sends the stop control to a running service and waits until it has stopped; a stopping
// service is only waited for, and of a stopped one the line says it was not running. When a start
// came after the stop, the process the stop reached having ended, the line says the service was
// stopped and started again meanwhile, and the result is kStoppedAndStartedAgain: the stop was
// done, yet a caller that needs the service stopped must not go on.
constexpr int kStoppedAndStartedAgain = 1;
int stopService();
// Deletes the registration; a running service is not stopped.
int uninstallService();

// Waits while the service is in the pending state that leads to `target` (kStopped or
// kRunning): sleeps a tenth of the wait hint between looks, at least 1 s and at most 10 s,
// and gives up when the check point has not advanced for longer than the wait hint.
// 0 when the service is then in `target`, else -1. `last` (when given) receives the status
// last read; `on_progress` (when given) is called each time the check point advanced.
int waitForServiceState(platform::ServiceState target, platform::ServiceStatus* last = nullptr,
                        const ProgressNote& on_progress = nullptr);

}  // namespace WS
