#pragma once

#include "platform/service/service_manager.h"

namespace WS {

using ServiceMainFn = platform::ServiceMainFn;

// Hands `service_main` to serviceManager()'s dispatcher, which runs it on a thread of its own
// and delivers controls to the handler it registers. 0 after the service main has returned;
// -1, with "Fail to Register service control" on the debugger output, when the dispatcher
// did not start; when the program was not started by a service manager, the commands it takes
// follow that line (program_usage.h).
int runServiceDispatcher(ServiceMainFn service_main);

}  // namespace WS
