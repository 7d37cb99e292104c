#include "warden/host/warden_main.h"

#include <memory>
#include <string>

#include "warden/host/command_line.h"
#include "warden/host/host_print.h"
#include "warden/host/program_usage.h"
#include "warden/host/service_context.h"
#include "warden/host/service_control.h"
#include "warden/host/service_status.h"
#include "warden/host/start_failure.h"

namespace {

using WS::Command;

// The "Done" line follows whatever the outcome; the action's own lines say what happened.
int runAction(Command action) {
  const std::string name = WS::serviceName();
  int rc = -1;
  switch (action) {
    case Command::kInstall:
      rc = WS::installService();
      WS::hostPrint("service-main(%d)Install service Done: %s", __LINE__, name.c_str());
      break;
    case Command::kStart: {
      // Only what the service logs from here on can be the reason for a failed start.
      const WS::StartFailureReport report(WS::serviceLogPath(), WS::serviceManager()->OutputPlace(name));
      WS::StartOutcome outcome = WS::StartOutcome::kManagerFailed;
      int32_t exit_code = 0;
      // A start that goes on longer than usual says what the service waits for, once each.
      std::string said;
      const auto note = [&report, &said] {
        const std::string waiting = report.lastNewWarning();
        if (waiting.empty() || waiting == said) return;
        WS::hostPrint("warden: the service is still starting: %s.", waiting.c_str());
        said = waiting;
      };
      rc = WS::startService(&outcome, &exit_code, note);
      WS::hostPrint("service-main(%d)Start service Done: %s", __LINE__, name.c_str());
      // The last line says why, in words an administrator can act on.
      if (rc != 0) {
        platform::ServiceManager& manager = *WS::serviceManager();
        WS::hostPrint("%s", report.line(outcome, name, exit_code, manager.OutputPlace(name), manager.StartedProcessKill())
                                .c_str());
      }
      break;
    }
    case Command::kStop:
      rc = WS::stopService();
      WS::hostPrint("service-main(%d)Stop service Done: %s", __LINE__, name.c_str());
      // What it was asked to stop has ended; the line said a start came after.
      if (rc == WS::kStoppedAndStartedAgain) rc = 0;
      break;
    case Command::kUninstall:
      rc = WS::uninstallService();
      WS::hostPrint("service-main(%d)UnInstall service Done: %s", __LINE__, name.c_str());
      break;
    case Command::kService:
    case Command::kForgetServer:
      break;
  }
  return rc == 0 ? 0 : kExitFailure;
}

}  // namespace

int wardenMain(int argc, char** argv, WS::ServiceMainFn service_main,
               platform::ServiceManager& manager) {
  const WS::CommandLine line = WS::readCommandLine(argc, argv);
  // Asked for the usage, or given words no command takes: the usage, and nothing is done.
  if (!line.refusal.empty()) {
    WS::hostPrint("warden: %s.", line.refusal.c_str());
    WS::printCommandUsage(line.command);
    return kExitUsage;
  }
  if (line.help) {
    WS::printCommandUsage(line.command);
    return 0;
  }
  WS::setServiceManager(&manager);
  int status;
  if (line.command != Command::kService) {
    if (!line.service_name.empty()) WS::setServiceName(line.service_name);
    status = runAction(line.command);
  } else if (WS::runServiceDispatcher(service_main) != 0) {
    status = kExitFailure;
  } else {
    status = WS::currentServiceStatus().exit_code == 0 ? 0 : kExitFailure;
  }
  WS::setServiceManager(nullptr);
  return status;
}

int wardenMain(int argc, char** argv, WS::ServiceMainFn service_main) {
  std::unique_ptr<platform::ServiceManager> manager = platform::MakeServiceManager();
  return wardenMain(argc, argv, service_main, *manager);
}
