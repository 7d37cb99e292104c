#pragma once

#include <cstdint>

// The service's control handler. The host's handler (warden/host/control_handler.h) acts on
// stop and shutdown only while the service reports running; a stop that arrives while the
// service is still starting would be lost, and the service would then run on although it was
// told to stop. This handler remembers such a stop, so the service main can honour it as soon
// as start-up has ended.

namespace WS {

// Forgets an earlier stop and registers the handler with the service manager. 0, or a
// negative errno.
int registerDeferredStopCtrlHandler();

// Whether a stop or shutdown control has arrived since the registration.
bool stopRequested();

// Call right after reporting running: a stop that arrived meanwhile is now acted on (stop
// pending reported, stop event set), just as if it came now. A stop that the host's handler
// has already acted on is not acted on twice.
void honourDeferredStop();

}  // namespace WS
