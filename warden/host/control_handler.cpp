/*
 * Routes stop and shutdown controls to the stop event: the handler moves a running status to
 * stop-pending and only then sets the shared event, while other controls are logged and ignored.
 */
#include "warden/host/control_handler.h"

#include <errno.h>

#include "warden/host/host_print.h"
#include "warden/host/service_context.h"
#include "warden/host/service_status.h"

namespace WS {

void serviceCtrlHandler(uint32_t control) {
  hostPrint("ws-service(%d)Catch signal %d", __LINE__, static_cast<int>(control));
  if (control != platform::kServiceControlStop && control != platform::kServiceControlShutdown) {
    return;
  }
  // A repeated stop finds stop-pending rather than running, so it sets nothing again.
  if (reportStopPendingIfRunning()) stopEvent().Set();
}

int registerServiceCtrlHandler() {
  platform::ServiceManager* manager = serviceManager();
  return manager != nullptr ? manager->RegisterControlHandler(&serviceCtrlHandler) : -EINVAL;
}

platform::ManualEvent& stopEvent() {
  static platform::ManualEvent event;
  return event;
}

int createStopEvent() { return stopEvent().Create(); }

}  // namespace WS
