#pragma once

#include <cerrno>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The service control manager as the service host needs it: register, start, stop, delete and
// query a service by name from the command line, and, inside the service process, run the
// service main with a control handler and report the service's state.
//
// Two backends implement it (systemd_service_manager.h, dir_service_manager.h);
// MakeServiceManager() picks one from the environment, and tests pass their own.
//
// Every operation returns 0 or a negative errno value; the caller prints its magnitude as the
// system error. Names are checked with ValidServiceName (-EINVAL otherwise).

namespace platform {

// The same numbers as the Windows service control manager's states, so that lines printing a
// state read the same on both systems.
enum class ServiceState : uint32_t {
  kStopped = 1,
  kStartPending = 2,
  kStopPending = 3,
  kRunning = 4,
};

// Controls delivered to the handler, and the bits of ServiceStatus::controls_accepted.
constexpr uint32_t kServiceControlStop = 1;
constexpr uint32_t kServiceControlInterrogate = 4;
constexpr uint32_t kServiceControlShutdown = 5;
constexpr uint32_t kServiceAcceptStop = 1;
constexpr uint32_t kServiceAcceptShutdown = 4;

struct ServiceStatus {
  ServiceState state = ServiceState::kStopped;
  uint32_t controls_accepted = 0;
  int32_t exit_code = 0;
  uint32_t check_point = 0;
  uint32_t wait_hint_ms = 0;
};

// The service's main function; it runs on a thread of its own and the service has stopped when
// it returns. argv[0] is the name the manager knows the service by ("" when it gives none).
using ServiceMainFn = void (*)(int argc, char** argv);
// Called on the dispatcher's thread with kServiceControl*; it must return promptly.
using ServiceControlHandler = void (*)(uint32_t control);

// Longest service name accepted, in bytes.
constexpr size_t kMaxServiceNameBytes = 256;

// Non-empty, at most kMaxServiceNameBytes, no '/', no control characters, not "." or "..".
bool ValidServiceName(const std::string& name);

class ServiceManager {
 public:
  virtual ~ServiceManager() = default;

  // --- Control side (the command line) ---
  // Whether the manager can be used at all.
  virtual int Open() = 0;
  // Why the last Open failed, naming what was refused ("the service manager's folder
  // '/x' is refused: it belongs to user 65534, ..."); "" when it did not fail or the manager does not say.
  virtual std::string OpenRefusal() const { return std::string(); }
  // Registers an own-process service that starts with the system and runs `program` (an
  // absolute path) without arguments. -EEXIST when the name is taken, -EBUSY when a service of
  // that name still runs (after an uninstall that did not stop it).
  virtual int Install(const std::string& name, const std::string& program) = 0;
  // 0 when the service is registered, -ENOENT when not.
  virtual int Exists(const std::string& name) = 0;
  // Starts the service; afterwards its state is at least start-pending.
  virtual int Start(const std::string& name) = 0;
  // Sends the stop control and returns once the service has taken it (or gone).
  virtual int Stop(const std::string& name) = 0;
  // After a Stop that returned 0: waits, up to `limit_ms`, until the process that stop reached has
  // ended, whatever the service's state says by then (a start after the stop makes it another
  // process's). 0 once it has, -ETIMEDOUT while it runs, -ENOSYS when the manager does not know
  // that process.
  virtual int WaitForStoppedProcess(int limit_ms) { return -ENOSYS; }
  // Removes the registration; a running service is not stopped.
  virtual int Uninstall(const std::string& name) = 0;
  virtual int Query(const std::string& name, ServiceStatus* status) = 0;
  // Where the service's own output (its standard error) can be read, in words an administrator
  // can follow: a file, or the command that shows it; "" when the manager does not say.
  virtual std::string OutputPlace(const std::string& name) const { return std::string(); }
  // When the process the last Start began was ended by a signal and the manager can tell: "killed
  // by signal 9 (Killed)"; "" otherwise.
  virtual std::string StartedProcessKill() { return std::string(); }
  // WARNING lines about the manager's own files since the last call (a damaged file it read as
  // unknown and wrote again, naming the file), for the caller to show; then cleared.
  virtual std::vector<std::string> TakeWarnings() { return {}; }

  // --- Service side (inside the service process) ---
  // Runs `main` on a new thread and delivers controls to the registered handler on the calling
  // thread until `main` returns; then 0. -ENOTCONN when this process was not started by this
  // manager as a service, without calling `main`.
  virtual int RunDispatcher(ServiceMainFn main) = 0;
  // The handler for controls from now on; null drops them.
  virtual int RegisterControlHandler(ServiceControlHandler handler) = 0;
  virtual int ReportStatus(const ServiceStatus& status) = 0;
  // Tells the manager the lock file (service_lock.h) that the service holds for its life, so a
  // held lock reads as the service running whatever else the manager's files say.
  virtual int ReportLock(const std::string& lock_path) { return 0; }
};

// The environment variable that selects the backend: "systemd" or "dir:PATH".
constexpr const char kServiceManagerVariable[] = "WARDEN_SCM";

// The backend that kServiceManagerVariable names; without it, systemd when it runs the machine,
// else the directory backend in a folder under the common application-data folder. An unusable
// value gives a manager whose every operation fails with -EINVAL. Never null.
std::unique_ptr<ServiceManager> MakeServiceManager();

// A manager whose every operation fails with -EINVAL.
std::unique_ptr<ServiceManager> MakeUnusableServiceManager();

}  // namespace platform
