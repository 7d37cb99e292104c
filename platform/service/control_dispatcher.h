#pragma once

#include <atomic>
#include <string>

#include "platform/service/service_manager.h"

namespace platform {

// The part of a service process's dispatcher that both backends share.
//
// Blocks SIGTERM, SIGINT and SIGHUP in the calling thread (so every thread started afterwards,
// the service main's included, has them blocked too), runs `main` on a thread of its own with
// argv {service_name}, and receives those signals on the calling thread alone: SIGTERM and
// SIGINT become kServiceControlStop, SIGHUP kServiceControlInterrogate, each passed to the
// handler that *handler holds at that moment (dropped while it is null). Returns 0 once `main`
// has returned, or a negative errno when the dispatcher could not be set up (`main` not run).
//
// The calling thread's signal mask is as it was when this returns (signals of the three kinds
// queued after the service main ended are dropped), so processes it starts later, forked or
// spawned, begin with the mask of before.
int RunControlDispatcher(ServiceMainFn main, const std::string& service_name,
                         const std::atomic<ServiceControlHandler>* handler);

}  // namespace platform
