#include "warden/service/deferred_stop.h"

#include <errno.h>

#include <atomic>

#include "warden/db/busy_wait.h"
#include "warden/host/control_handler.h"
#include "warden/host/service_context.h"
#include "warden/host/service_status.h"

namespace WS {
namespace {

std::atomic<bool> g_stop_requested{false};

// Runs on the dispatcher's thread. The flag is raised before the host's handler looks at the
// state, so a stop is either acted on there (the service already runs) or seen by
// honourDeferredStop (which runs after the running report).
void deferredStopCtrlHandler(uint32_t control) {
  if (control == platform::kServiceControlStop || control == platform::kServiceControlShutdown) {
    g_stop_requested.store(true);
    // A database another program holds must not keep the stop waiting: the workers and the
    // request that wait on it give up now, before the stop waits for them.
    busy_wait::setStopping(true);
  }
  serviceCtrlHandler(control);
}

}  // namespace

int registerDeferredStopCtrlHandler() {
  g_stop_requested.store(false);
  busy_wait::setStopping(false);
  platform::ServiceManager* manager = serviceManager();
  return manager != nullptr ? manager->RegisterControlHandler(&deferredStopCtrlHandler) : -EINVAL;
}

bool stopRequested() { return g_stop_requested.load(); }

void honourDeferredStop() {
  if (g_stop_requested.load() && reportStopPendingIfRunning()) stopEvent().Set();
}

}  // namespace WS
