#include "warden/service/service_main.h"

#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/service/held_threads.h"
#include "warden/host/control_handler.h"
#include "warden/host/host_print.h"
#include "warden/host/service_context.h"
#include "warden/host/service_status.h"
#include "warden/service/deferred_stop.h"
#include "warden/service/loopback_server.h"
#include "warden/service/service_port.h"
#include "warden/service/pending_progress_reporter.h"
#include "warden/log/log.h"

namespace WS {
namespace {

constexpr int kFailureExitCode = -1;
// How long a start is shown to go on while it runs, whatever it waits for: each step's own
// progress (a database locked by another program, shown each second for as long as it is waited
// for) goes on after it, and a start that shows none for longer than the wait hint after it is
// given up by the controller as hung.
constexpr std::chrono::seconds kStartProgressLimit{60};
// How long a stop may go on before the service names what holds it and ends its process: a thread
// in a call to a drive that no longer answers (a stopped FUSE mount, a network server gone) never
// returns, and would hold the stop, and every later start, for good.
constexpr std::chrono::seconds kDefaultStopLimit{60};
constexpr char kStopLimitVariable[] = "WARDEN_STOP_LIMIT_SECONDS";
constexpr char kComponent[] = "default_component";
constexpr int kDecimal = 10;

// The stop's limit: kStopLimitVariable's positive number of seconds, else the default.
std::chrono::milliseconds stopLimit() {
  const char* text = std::getenv(kStopLimitVariable);
  if (text == nullptr || *text == '\0') return kDefaultStopLimit;
  char* end = nullptr;
  const long seconds = std::strtol(text, &end, kDecimal);
  if (*end != '\0' || seconds <= 0 || seconds > std::numeric_limits<int>::max()) {
    hostPrint("ws-service(%d)Ignoring setting %s='%s'", __LINE__, kStopLimitVariable, text);
    return kDefaultStopLimit;
  }
  return std::chrono::seconds(seconds);
}

// The stop went past its limit: what holds it is said, in the log and to the debugger output,
// and the process ends, reported stopped, so that the controller's stop returns and a start
// works again. Runs on the stop's progress thread; never returns.
void endOverdueStop(std::chrono::milliseconds limit) {
  const long long seconds = static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(limit).count());
  hostPrint("ws-service(%d)The stop has not ended within %lld s: the service ends its process", __LINE__, seconds);
  WLOG_ERROR(kComponent, "The stop has not ended within %lld s: the service ends its process; what holds it:\n",
             seconds);
  for (const platform::HeldThread& held : platform::HeldThreads()) {
    const std::string line = platform::DescribeHeldThread(held);
    hostPrint("ws-service(%d)  held by %s", __LINE__, line.c_str());
    WLOG_ERROR(kComponent, "  held by %s\n", line.c_str());
  }
  withdrawServicePort();
  reportStopped(kFailureExitCode);
  std::_Exit(EXIT_FAILURE);
}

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
    const PendingProgressReporter progress(reportStopProgress, stopLimit(), PendingProgressReporter::kInterval,
                                           endOverdueStop);
    service.stop();
    ::close(listener);
    withdrawServicePort();
  }
  reportStopped(0);
}

}  // namespace WS
