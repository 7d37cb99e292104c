// The `warden` program. Until the service object is built in, the service main only keeps the
// service alive: it reports running, waits for the stop control and reports stopped.

#include "warden/host/control_handler.h"
#include "warden/host/host_print.h"
#include "warden/host/service_context.h"
#include "warden/host/service_status.h"
#include "warden/host/warden_main.h"

namespace {

void placeholderServiceMain(int /*argc*/, char** /*argv*/) {
  WS::hostPrint("ws-service(%d)Start service '%s' ServiceMain", __LINE__,
                WS::serviceName().c_str());
  if (WS::registerServiceCtrlHandler() != 0) return;
  WS::reportStartPending();
  int rc = WS::createStopEvent();
  if (rc != 0) {
    WS::reportStopped(-rc);
    return;
  }
  WS::reportRunning();
  WS::stopEvent().Wait(-1);
  WS::hostPrint("ws-service(%d)Service try to stop", __LINE__);
  WS::reportStopped(0);
}

}  // namespace

int main(int argc, char** argv) { return wardenMain(argc, argv, &placeholderServiceMain); }
