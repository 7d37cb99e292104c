// The `warden` program: the service and its own installer (see warden/host/warden_main.h),
// and the administrator's `warden forget-server` (see warden/service/forget_server.h).

#include <memory>

#include "common/log/logger.h"
#include "common/stream/stream_log.h"
#include "warden/host/command_line.h"
#include "warden/host/service_exit_codes.h"
#include "warden/host/service_status.h"
#include "warden/host/warden_main.h"
#include "platform/allocator/allocator_settings.h"
#include "warden/service/data_folder_lock.h"
#include "warden/service/forget_server.h"
#include "warden/service/io_signals.h"
#include "warden/service/service_main.h"
#include "warden/service/warden.h"

namespace {

// Runs on the dispatcher's service thread; the service object lives as long as the service. A
// copy that finds its data folder held by another ends here, with an exit code that says so, so
// that neither a script nor `warden start` takes it for a service that ran and ended well.
void wardenServiceMain(int /*argc*/, char** /*argv*/) {
  if (!WS::holdDataFolder()) {
    WS::reportStopped(WS::kDataFolderRefusedExitCode);
    return;
  }
  Warden warden;
  WS::runServiceMain(warden);
}

}  // namespace

int main(int argc, char** argv) {
  WS::ignoreIoSignals();
  platform::TuneAllocatorForService();
  // The service's stream encoding writes no lines: its result codes carry every failure to the
  // caller, which logs what matters once (a channel closed at stop is no error).
  Logger::Silence(stream_log::kComponent);
  // Its usage, and words it does not take, are wardenMain's like every other command's.
  const WS::CommandLine line = WS::readCommandLine(argc, argv);
  if (line.command == WS::Command::kForgetServer && !line.help && line.refusal.empty()) {
    std::unique_ptr<platform::ServiceManager> manager = platform::MakeServiceManager();
    return forgetServerMain(*manager);
  }
  return wardenMain(argc, argv, &wardenServiceMain);
}
