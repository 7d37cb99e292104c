#pragma once

#include "platform/service/service_manager.h"
#include "warden/host/service_dispatcher.h"

// The entry of the `warden` program.
//
//   warden install|start|stop|uninstall [NAME]
//       acts on the service NAME (default "Windows Warden") through the service manager,
//       writes "<Action> service Done: NAME" to the debugger output and ends; a failed start
//       then writes one more line that says why and where to read more (start_failure.h);
//   warden [anything else]
//       runs as the service: hands `service_main` to the service manager's dispatcher, which
//       fails (and the program ends) unless a service manager started the program.
//
// The first argument is compared exactly, case-sensitively.
//
// Exit status: 0 when the action was done, or when the service ran and reported stopped with
// exit code 0; kExitFailure when the action failed, the dispatcher did not start, or the
// service stopped with another exit code (so that the service manager sees the failure).

constexpr int kExitFailure = 1;

// Uses the service manager that MakeServiceManager() picks.
int wardenMain(int argc, char** argv, WS::ServiceMainFn service_main);
// Uses `manager`, which must outlive the call.
int wardenMain(int argc, char** argv, WS::ServiceMainFn service_main,
               platform::ServiceManager& manager);
