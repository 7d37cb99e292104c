#include "warden/service/service_main.h"

#include <unistd.h>

#include <chrono>
#include <clocale>

#include "warden/host/control_handler.h"
#include "warden/host/host_print.h"
#include "warden/host/service_context.h"
#include "warden/host/service_status.h"
#include "warden/service/deferred_stop.h"
#include "warden/service/loopback_server.h"
#include "warden/service/service_port.h"
#include "warden/service/pending_progress_reporter.h"

namespace WS {
namespace {

constexpr int kFailureExitCode = -1;
// How long a start is shown to go on while it runs, whatever it waits for: each step's own
// progress (a database locked by another program, shown each second for as long as it is waited
// for) goes on after it, and a start that shows none for longer than the wait hint after it is
// given up by the controller as hung.
constexpr std::chrono::seconds kStartProgressLimit{60};

void failStart(WindowsService& service) {
  service.stop();
  reportStopped(kFailureExitCode);
}

}  // namespace

void runServiceMain(WindowsService& service, int first_port) {
  hostPrint("ws-service(%d)Start service '%s' ServiceMain", __LINE__, serviceName().c_str());
  std::setlocale(LC_ALL, "");
  if (registerDeferredStopCtrlHandler() != 0) return;
  reportStartPending();
  const int event_rc = createStopEvent();
  if (event_rc != 0) {
    reportStopped(-event_rc);
    return;
  }

  int started;
  {
    const PendingProgressReporter progress(reportStartProgress, kStartProgressLimit);
    started = service.start();
  }
  if (started < 0) {
    failStart(service);
    return;
  }
  int port = first_port;
  const int listener = createListenSocket(port);
  if (listener < 0) {
    hostPrint("ws-service(%d)failed to listen on port local_port\n", __LINE__);
    failStart(service);
    return;
  }
  if (publishServicePort(static_cast<unsigned>(port)) != 0) {
    hostPrint("ws-service(%d)failed to save port information for port %d", __LINE__, port);
    ::close(listener);
    failStart(service);
    return;
  }

  reportRunning();
  hostPrint("ws-service(%d)Start running service from port %d", __LINE__, port);
  honourDeferredStop();
  serveLoopback(listener, stopEvent(), service);

  hostPrint("ws-service(%d)Service try to stop", __LINE__);
  {
    const PendingProgressReporter progress(reportStopProgress);
    service.stop();
    ::close(listener);
    withdrawServicePort();
  }
  reportStopped(0);
}

}  // namespace WS
