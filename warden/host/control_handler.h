#pragma once

#include <cstdint>

#include "platform/service/manual_event.h"

// The service's control handler and the stop event it signals.
//
// The handler runs on the dispatcher's thread (platform::RunControlDispatcher): SIGTERM and
// SIGINT arrive as the stop control, SIGHUP as interrogate. It writes "Catch signal <code>" to
// the debugger output and, for stop or shutdown while the service reports running, reports
// stop-pending and sets the stop event; anything else changes nothing.

namespace WS {

void serviceCtrlHandler(uint32_t control);

// Registers serviceCtrlHandler with serviceManager(); 0 or a negative errno.
int registerServiceCtrlHandler();

// The process-wide stop event: a manual-reset event (it stays set) whose descriptor the
// accept loop can poll. The handler only sets it once it has been created.
platform::ManualEvent& stopEvent();
// Creates (or re-creates, unset) the stop event; 0 or a negative errno.
int createStopEvent();

}  // namespace WS
