#include "warden/host/program_usage.h"

#include "platform/service/service_manager.h"
#include "warden/host/host_print.h"
#include "warden/host/service_context.h"

namespace WS {

void printProgramUsage() {
  hostPrint("warden: the service itself runs only when a service manager starts it; an administrator runs one "
            "of these commands:");
  hostPrint("  warden install [NAME]    registers this program as the service NAME (\"%s\" when not given)",
            kDefaultServiceName);
  hostPrint("  warden start [NAME]      starts the service and waits until it runs, or says why it did not");
  hostPrint("  warden stop [NAME]       stops the service and waits until its process has ended");
  hostPrint("  warden uninstall [NAME]  removes the registration; a running service keeps running");
  hostPrint("  warden forget-server     drops the stored server connection and its certificate pin, so that the "
            "agent is enrolled again");
  hostPrint("The service manager is the one %s names (\"systemd\" or \"dir:FOLDER\"); without it, systemd where it "
            "runs the machine.", platform::kServiceManagerVariable);
}

}  // namespace WS
