#include "warden/service/service_main.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <clocale>

#include "warden/host/control_handler.h"
#include "warden/host/host_print.h"
#include "warden/host/service_context.h"
#include "warden/host/service_status.h"
#include "warden/service/deferred_stop.h"
#include "warden/service/loopback_session.h"
#include "warden/service/service_port.h"

namespace WS {
namespace {

constexpr int kFailureExitCode = -1;
// How long the accept loop waits before it looks at the stop event again.
constexpr int kAcceptWaitMs = 1000;
// The pause after a failed accept, so that a lasting failure (no descriptors left) does not
// turn the loop into a busy one.
constexpr int kAcceptRetryMs = 100;

void serveUntilStopped(int listener, WindowsService& service) {
  platform::ManualEvent& stop = stopEvent();
  for (;;) {
    pollfd entries[2] = {};
    entries[0].fd = listener;
    entries[0].events = POLLIN;
    entries[1].fd = stop.Fd();
    entries[1].events = POLLIN;
    const int ready = ::poll(entries, 2, kAcceptWaitMs);
    const int poll_error = errno;
    if (stop.IsSet()) return;
    if (ready < 0) {
      if (poll_error != EINTR) {
        hostPrint("ws-service(%d)Select socket fail: %d", __LINE__, poll_error);
      }
      continue;
    }
    if (ready == 0 || (entries[0].revents & POLLIN) == 0) continue;
    const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (connection < 0) {
      const int accept_error = errno;
      if (accept_error != EINTR && accept_error != EAGAIN && accept_error != ECONNABORTED) {
        hostPrint("ws-service(%d)Accept socket fail: %d", __LINE__, accept_error);
        stop.Wait(kAcceptRetryMs);
      }
      continue;
    }
    serveLoopbackConnection(connection, service);
  }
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

  if (service.start() < 0) {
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
  serveUntilStopped(listener, service);

  hostPrint("ws-service(%d)Service try to stop", __LINE__);
  service.stop();
  ::close(listener);
  withdrawServicePort();
  reportStopped(0);
}

}  // namespace WS
