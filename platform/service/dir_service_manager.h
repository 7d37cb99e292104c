#pragma once

#include <sys/types.h>

#include <atomic>
#include <string>

#include "platform/service/dir_service_files.h"
#include "platform/service/process_identity.h"
#include "platform/service/service_manager.h"

namespace platform {

// The service manager kept in a folder of our own (see dir_service_files.h for its files), for
// machines that systemd does not run and for tests.
//
// Start spawns the registered program detached, with kServiceManagerVariable naming this
// folder and kServiceNameVariable the service, so the program finds its way back here; only a
// process started that way passes RunDispatcher. The service is known by its process's identity
// (process_identity.h), kept in the status and pid files: a status whose process is gone, a
// zombie or another process reads as stopped. Stop sends SIGTERM to the proven process only and
// returns once the service has taken it. The folder must belong to the current user and be writable by nobody
// else (Open refuses it otherwise with -EPERM), since whoever may write it chooses what Start
// runs.
class DirServiceManager : public ServiceManager {
 public:
  // A relative folder is taken from the current folder.
  explicit DirServiceManager(const std::string& folder);
  DirServiceManager(const DirServiceManager&) = delete;
  DirServiceManager& operator=(const DirServiceManager&) = delete;

  // Creates the folder (mode 0700, parent must exist) when it is missing.
  int Open() override;
  int Install(const std::string& name, const std::string& program) override;
  int Exists(const std::string& name) override;
  // -EALREADY when the service is not stopped.
  int Start(const std::string& name) override;
  // -ESRCH when the service is stopped (or its process is not proven to be the service), -EAGAIN when it does not take the stop control now,
  // -ETIMEDOUT when it did not take it within kControlTimeoutMs.
  int Stop(const std::string& name) override;
  int Uninstall(const std::string& name) override;
  // A service whose process has ended without reporting stopped reads as stopped with exit
  // code kVanishedExitCode.
  int Query(const std::string& name, ServiceStatus* status) override;
  // The file in the folder that receives the service's output.
  std::string OutputPlace(const std::string& name) const override;

  int RunDispatcher(ServiceMainFn main) override;
  int RegisterControlHandler(ServiceControlHandler handler) override;
  int ReportStatus(const ServiceStatus& status) override;

  const std::string& Folder() const { return m_folder; }
  std::string FilePath(const std::string& name, const char* suffix) const;

  // The time a freshly started program has to report its first state.
  static constexpr uint32_t kSpawnWaitHintMs = 10000;
  static constexpr int kControlTimeoutMs = 30000;
  static constexpr int32_t kVanishedExitCode = -1;

 private:
  // The status with the process it belongs to (pid 0 when unknown); `start_locked` when the
  // caller holds the lock of a start.
  int QueryOwner(const std::string& name, bool start_locked, ServiceStatus* status, ProcessIdentity* owner);
  // Whether the status's process `owner` runs now; fills it from the pid file when the status
  // names none.
  bool OwnerRuns(const std::string& name, bool start_locked, ProcessIdentity* owner);
  // Whether another start holds the registration's lock now.
  bool StartUnderWay(const std::string& name);
  // Waits until the service's state is no longer `from` or its process has ended.
  int WaitForStateChange(const std::string& name, ServiceState from);

  std::string m_folder;
  std::string m_service_name;  // set in the service by RunDispatcher, as is m_identity
  ProcessIdentity m_identity;
  std::atomic<ServiceControlHandler> m_handler{nullptr};
};

// Set by DirServiceManager::Start for the program it starts: the service's name.
constexpr const char kServiceNameVariable[] = "WARDEN_SCM_SERVICE";
// The prefix of kServiceManagerVariable's value that selects this backend.
constexpr const char kDirManagerPrefix[] = "dir:";

}  // namespace platform
