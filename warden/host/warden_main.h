#pragma once

#include "platform/service/service_manager.h"
#include "warden/host/service_dispatcher.h"

// The entry of the `warden` program.
//
//   warden install|start|stop|uninstall [NAME]
//       acts on the service NAME (default "Windows Warden") through the service manager,
//       writes "<Action> service Done: NAME" to the debugger output and ends; a failed start
//       then writes one more line that says why and where to read more (start_failure.h);
//   warden
//       runs as the service: hands `service_main` to the service manager's dispatcher, which
//       fails (and the program ends) unless a service manager started the program;
//   warden [COMMAND] --help, or words no command takes (command_line.h)
//       writes the usage and ends, having touched nothing, not even the service manager.
//
// `warden forget-server` is the program's own (warden/app/main.cpp); here it has only its usage.
//
// Exit status: 0 when the action was done, the usage was asked for, or the service ran and
// reported stopped with exit code 0; kExitFailure when the action failed, the dispatcher did not
// start, or the service stopped with another exit code (so that the service manager sees the
// failure); kExitUsage when the words make no command.

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Uses the service manager that MakeServiceManager() picks.
int wardenMain(int argc, char** argv, WS::ServiceMainFn service_main);
// Uses `manager`, which must outlive the call.
int wardenMain(int argc, char** argv, WS::ServiceMainFn service_main,
               platform::ServiceManager& manager);
