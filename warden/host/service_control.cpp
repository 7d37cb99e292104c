#include "warden/host/service_control.h"

#include <errno.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/service/program_path.h"
#include "warden/host/data_folder_holder.h"
#include "warden/host/host_print.h"
#include "warden/host/service_context.h"

namespace WS {
namespace {

using platform::ServiceState;
using platform::ServiceStatus;

constexpr uint32_t kWaitDivisor = 10;
constexpr uint32_t kMinWaitMs = 1000;
constexpr uint32_t kMaxWaitMs = 10000;
// How long a stop whose wait for the stopped state failed still gives the process it reached.
constexpr int kStoppedProcessWaitMs = 10000;

// The actions fail, each with its line, when no manager is set.
platform::ServiceManager& manager() {
  static const std::unique_ptr<platform::ServiceManager> none =
      platform::MakeUnusableServiceManager();
  platform::ServiceManager* m = serviceManager();
  return m != nullptr ? *m : *none;
}

// The system error of a result: its magnitude.
int systemError(int rc) { return rc < 0 ? -rc : rc; }

// After a failed open: "; " and what the manager refused, or "" when it does not say.
std::string openRefusal() {
  const std::string refusal = manager().OpenRefusal();
  return refusal.empty() ? refusal : "; " + refusal;
}

// What the manager found wrong with its own files while it acted.
void printManagerWarnings() {
  for (const std::string& line : manager().TakeWarnings()) hostPrint("warden: %s\n", line.c_str());
}

// A stop whose service is still there: what the administrator can do.
void printNotEnded(const std::string& name) {
  hostPrint("warden: the service \"%s\" did not end after the stop; end its process with \"kill -KILL\", then run "
            "\"warden start\" again.\n", name.c_str());
}

// The words for a stop control that was not sent or not taken.
void printStopFailure(const std::string& name, int rc) {
  if (rc == -EAGAIN) {
    hostPrint("warden: the service \"%s\" is still starting and takes no stop yet; run \"warden stop\" again "
              "once it runs.\n", name.c_str());
  } else if (rc == -EPERM) {
    hostPrint("warden: the service \"%s\" runs, but its process cannot be proven (is /proc readable?), so "
              "nothing was signalled.\n", name.c_str());
    sayDataFolderHolders();
  } else if (rc == -ETIMEDOUT) {
    printNotEnded(name);
  }
}

// A service the manager's files show stopped may still hold the data folder (those files damaged,
// or it runs under another name): that is no service that was not running, and it is stopped as
// the lock's holder when proven the service. Else the wait for the stopped state.
int sayNotRunning(const std::string& name) {
  const int rc = stopDataFolderHolder(name);
  if (rc != kNoDataFolderHolder) return rc;
  hostPrint("warden: the service \"%s\" was not running.", name.c_str());
  return waitForServiceState(ServiceState::kStopped);
}

// After a stop whose wait for the stopped state failed: the state may be that of a start that
// came after the stop, so only the process the stop reached says whether it ended. A service
// that runs again then is another process, which advice to kill would hit.
int stopOverlapped(const std::string& name) {
  if (manager().WaitForStoppedProcess(kStoppedProcessWaitMs) != 0) {
    printNotEnded(name);
    return -1;
  }
  ServiceStatus now;
  if (manager().Query(name, &now) == 0 && now.state == ServiceState::kStopped) {
    hostPrint("ws-service(%d)Service stopped successfully\n", __LINE__);
    return 0;
  }
  hostPrint("warden: the service \"%s\" was stopped, and started again meanwhile: it runs as a new process now; "
            "run \"warden stop\" again to stop that one.\n", name.c_str());
  return kStoppedAndStartedAgain;
}

// Opens the manager and the service and reads its state, as start and stop begin. *missing
// (when given) is set when the service is not registered.
int openAndQuery(const std::string& name, ServiceStatus* status, bool* missing = nullptr) {
  int rc = manager().Open();
  if (rc != 0) {
    hostPrint("ws-service(%d)OpenSCManager failed (%d)%s\n", __LINE__, systemError(rc), openRefusal().c_str());
    return -1;
  }
  rc = manager().Exists(name);
  if (rc != 0) {
    hostPrint("ws-service(%d)OpenService failed (%d)\n", __LINE__, systemError(rc));
    if (missing != nullptr) *missing = rc == -ENOENT;
    return -1;
  }
  rc = manager().Query(name, status);
  printManagerWarnings();
  if (rc != 0) {
    hostPrint("ws-service(%d)QueryServiceStatusEx failed (%d)\n", __LINE__, systemError(rc));
    return -1;
  }
  return 0;
}

}  // namespace

int installService() {
  std::string program;
  int rc = platform::CurrentProgramPath(&program);
  if (rc != 0) {
    hostPrint("ws-service(%d)Failed to get current process path: %d", __LINE__, systemError(rc));
    return -1;
  }
  rc = manager().Open();
  if (rc != 0) {
    hostPrint("ws-service(%d)Failed to OpenSCManager: %d%s", __LINE__, systemError(rc), openRefusal().c_str());
    return -1;
  }
  rc = manager().Install(serviceName(), program);
  printManagerWarnings();
  if (rc != 0) {
    hostPrint("ws-service(%d)CreateService failed (%d)\n", __LINE__, systemError(rc));
    if (rc == -EBUSY) {
      // Its registration is gone, so no "warden stop" reaches it.
      hostPrint("warden: the service \"%s\" still runs, though it is no longer installed; end its process "
                "(\"kill\"), then install it again.\n", serviceName().c_str());
    }
    return -1;
  }
  hostPrint("ws-service(%d)Service installed successfully\n", __LINE__);
  return 0;
}

int startService(StartOutcome* outcome, int32_t* exit_code, const ProgressNote& on_progress) {
  StartOutcome ignored_outcome;
  int32_t ignored_code;
  StartOutcome& how = outcome != nullptr ? *outcome : ignored_outcome;
  int32_t& code = exit_code != nullptr ? *exit_code : ignored_code;
  how = StartOutcome::kManagerFailed;
  code = 0;
  const std::string name = serviceName();
  ServiceStatus status;
  bool missing = false;
  if (openAndQuery(name, &status, &missing) != 0) {
    if (missing) how = StartOutcome::kNotInstalled;
    return -1;
  }
  if (status.state == ServiceState::kStopPending) {
    if (waitForServiceState(ServiceState::kStopped) != 0) return -1;
  } else if (status.state != ServiceState::kStopped) {
    hostPrint("ws-service(%d)Service already running\n", __LINE__);
    // What runs may be no service at all; then no stop ends it.
    how = sayUnprovenDataFolderHolder() ? StartOutcome::kManagerFailed : StartOutcome::kAlreadyRunning;
    return -1;
  }
  int rc = manager().Start(name);
  printManagerWarnings();
  // Another start or a copy of the service got there first.
  if (rc == -EALREADY) {
    hostPrint("ws-service(%d)Service already running\n", __LINE__);
    how = StartOutcome::kAlreadyRunning;
    return -1;
  }
  if (rc != 0) {
    hostPrint("ws-service(%d)StartService failed (%d)\n", __LINE__, systemError(rc));
    return -1;
  }
  hostPrint("ws-service(%d)Service start pending...\n", __LINE__);
  how = StartOutcome::kDidNotRun;
  if (waitForServiceState(ServiceState::kRunning, &status, on_progress) != 0) {
    code = status.exit_code;
    return -1;
  }
  how = StartOutcome::kStarted;
  return 0;
}

int stopService() {
  const std::string name = serviceName();
  ServiceStatus status;
  if (openAndQuery(name, &status) != 0) return -1;
  if (status.state == ServiceState::kStopped) return sayNotRunning(name);
  if (status.state == ServiceState::kStopPending) return waitForServiceState(ServiceState::kStopped);
  int rc = manager().Stop(name);
  // Its process ended, or proved not to be the service, since the look above.
  if (rc == -ESRCH) {
    hostPrint("warden: the service \"%s\" was not running.", name.c_str());
    return waitForServiceState(ServiceState::kStopped);
  }
  if (rc != 0) {
    hostPrint("ws-service(%d)ControlService failed (%d)\n", __LINE__, systemError(rc));
    printStopFailure(name, rc);
    return -1;
  }
  if (waitForServiceState(ServiceState::kStopped) != 0) return stopOverlapped(name);
  hostPrint("ws-service(%d)Service stopped successfully\n", __LINE__);
  return 0;
}

int uninstallService() {
  const std::string name = serviceName();
  int rc = manager().Open();
  if (rc != 0) {
    hostPrint("ws-service(%d)OpenSCManager failed (%d)%s\n", __LINE__, systemError(rc), openRefusal().c_str());
    return -1;
  }
  rc = manager().Exists(name);
  if (rc != 0) {
    hostPrint("ws-service(%d)OpenService failed (%d)\n", __LINE__, systemError(rc));
    return -1;
  }
  rc = manager().Uninstall(name);
  printManagerWarnings();
  if (rc != 0) {
    hostPrint("ws-service(%d)DeleteService failed (%d)\n", __LINE__, systemError(rc));
    return -1;
  }
  hostPrint("ws-service(%d)Service deleted successfully\n", __LINE__);
  return 0;
}

int waitForServiceState(ServiceState target, ServiceStatus* last, const ProgressNote& on_progress) {
  const std::string name = serviceName();
  const ServiceState pending =
      target == ServiceState::kStopped ? ServiceState::kStopPending : ServiceState::kStartPending;
  ServiceStatus ignored;
  ServiceStatus& status = last != nullptr ? *last : ignored;
  int rc = manager().Query(name, &status);
  if (rc != 0) {
    hostPrint("ws-service(%d)QueryServiceStatusEx failed (%d)\n", __LINE__, systemError(rc));
    return -1;
  }
  auto clock_start = std::chrono::steady_clock::now();
  uint32_t check_point = status.check_point;

  while (status.state == pending) {
    const uint32_t wait_ms =
        std::clamp(status.wait_hint_ms / kWaitDivisor, kMinWaitMs, kMaxWaitMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
    rc = manager().Query(name, &status);
    if (rc != 0) {
      hostPrint("ws-service(%d)QueryServiceStatusEx failed (%d)\n", __LINE__, systemError(rc));
      return -1;
    }
    if (status.state != pending) break;
    if (status.check_point > check_point) {
      check_point = status.check_point;
      clock_start = std::chrono::steady_clock::now();
      if (on_progress) on_progress();
    } else if (std::chrono::steady_clock::now() - clock_start >
               std::chrono::milliseconds(status.wait_hint_ms)) {
      hostPrint("ws-service(%d)Timeout waiting for status %X\n", __LINE__,
                static_cast<unsigned>(pending));
      // What holds the service there, when anything does.
      sayDataFolderHolders();
      return -1;
    }
  }

  if (status.state == target) {
    hostPrint("ws-service(%d)Wait status %X successfully.\n", __LINE__,
              static_cast<unsigned>(target));
    return 0;
  }
  hostPrint("ws-service(%d)Wait status %X failed.\n", __LINE__, static_cast<unsigned>(target));
  hostPrint("ws-service(%d)  Current State: %d\n", __LINE__, static_cast<int>(status.state));
  hostPrint("ws-service(%d)  Exit Code: %d\n", __LINE__, static_cast<int>(status.exit_code));
  hostPrint("ws-service(%d)  Check Point: %d\n", __LINE__, static_cast<int>(status.check_point));
  hostPrint("ws-service(%d)  Wait Hint: %d\n", __LINE__, static_cast<int>(status.wait_hint_ms));
  return -1;
}

}  // namespace WS
