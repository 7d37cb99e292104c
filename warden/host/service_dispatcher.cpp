#include "warden/host/service_dispatcher.h"

#include <errno.h>

#include "warden/host/host_print.h"
#include "warden/host/program_usage.h"
#include "warden/host/service_context.h"
#include "warden/host/service_status.h"

namespace WS {

int runServiceDispatcher(ServiceMainFn service_main) {
  resetServiceStatus();
  platform::ServiceManager* manager = serviceManager();
  int rc = manager != nullptr ? manager->RunDispatcher(service_main) : -EINVAL;
  if (rc != 0) {
    hostPrint("ws-service(%d)Fail to Register service control, error code = %d", __LINE__,
              -rc);
    // Most often an administrator who ran the program by hand: say what it can be asked.
    if (rc == -ENOTCONN) printProgramUsage();
    return -1;
  }
  return 0;
}

}  // namespace WS
