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
// Once `main` has returned the three are ignored for the rest of the process's life (any queued
// are dropped): a stop that comes while the process winds down cannot end it early. The calling
// thread's signal mask is then as it was. Programs started later through process_runner.h or the
// installer's detached start begin with an empty mask and every signal at its default action,
// whatever this process ignores.
int RunControlDispatcher(ServiceMainFn main, const std::string& service_name,
                         const std::atomic<ServiceControlHandler>* handler);

}  // namespace platform
