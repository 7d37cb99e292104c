#pragma once

#include <cstdint>

#include "platform/service/service_manager.h"

// The service's state as the service host reports it to the service manager (serviceManager()):
//
//   moment                          state          controls        exit  check point  wait hint
//   handler registered              start-pending  none            0     counter++    3000 ms
//   each second the start waits     start-pending  none            0     counter++    3000 ms
//   listener up, port published     running        stop, shutdown  0     0            0
//   stop or shutdown while running  stop-pending   stop, shutdown  0     counter++    3000 ms
//   each second the stop goes on    stop-pending   stop, shutdown  0     counter++    3000 ms
//   at the end                      stopped        as before       given 0            0
//
// The check-point counter starts at 1, so the start-pending report carries 1 and the first
// stop-pending report 2. Each call reports at once; a failed report is returned and otherwise
// changes nothing. Any thread may report; reports are serialised.

namespace WS {

constexpr uint32_t kPendingWaitHintMs = 3000;
constexpr uint32_t kRunningControls =
    platform::kServiceAcceptStop | platform::kServiceAcceptShutdown;

// Each returns 0 or a negative errno from the manager (-EINVAL when there is none).
int reportStartPending();
int reportRunning();
int reportStopPending();
int reportStopped(int32_t exit_code);

// Reports stop-pending only while the last report was running, in one step with the check;
// true when it did.
bool reportStopPendingIfRunning();

// Reports stop-pending again, with the next check point, only while the last report was
// stop-pending; true when it did.
bool reportStopProgress();
// The same for start-pending: a start that waits on something it names in its log (a database
// another program holds locked) shows that it still goes on.
bool reportStartProgress();

// The last status reported (stopped with exit code 0 before any report).
platform::ServiceStatus currentServiceStatus();

// Back to the state before any report, the counter at 1; for a new run of the dispatcher.
void resetServiceStatus();

}  // namespace WS
