#pragma once

#include "warden/service/loopback_listener.h"
#include "warden/service/windows_service.h"

// The service thread: everything between the service manager starting the service and the
// service reporting stopped.
//
//   register the control handler, report start-pending, create the stop event;
//   service.start();
//   listen on 127.0.0.1 from `first_port` upward and publish the port in shared memory;
//   report running, then serve one request per connection until the stop event is set
//   (loopback_server.h: connections read side by side, requests handled one at a time);
//   service.stop(), close the listener, withdraw the port, report stopped with exit code 0.
//
// A stop that goes on past its limit (60 s, or WARDEN_STOP_LIMIT_SECONDS, a positive number of
// seconds) logs each thread that holds it (the thread, the call it is in and the file that call
// names, where known), withdraws the port, reports stopped with exit code -1 and ends the process.
//
// A failed start, listener or publication stops the service object, opens no listener (or
// closes it), publishes nothing and reports stopped with exit code -1; a stop event that cannot
// be made reports stopped with the system error. A stop that arrives while the service starts
// is acted on once it runs. Every line goes to the debugger output.
//
// Runs on the thread the dispatcher gives it (serviceManager() must be set); the service
// object must outlive the call.

namespace WS {

void runServiceMain(WindowsService& service, int first_port = kFirstLoopbackPort);

}  // namespace WS
