#pragma once

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/files/unique_fd.h"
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
// (process_identity.h), kept in the status and pid files, and by the lock it holds on a file of
// its data folder (service_lock.h, named by the service through ReportLock): a held lock reads as
// running whatever the other files say, and only a process proven by its identity is ever
// signalled. A status file that cannot be read is unknown: the service reads as stopped only when
// no process of it is proven, and the file is then written again and named in a warning.
// Stop sends SIGTERM to the proven process and returns once the service has taken it; a service
// that reported stopped reads as stop-pending until its process has ended.
//
// The folder is opened once (manager_folder.h: this user's, written by nobody else, and no folder
// above it open to another user; otherwise -EPERM) and every file is reached relative to that
// descriptor, since whoever may write or swap it chooses what Start runs. Not for use by two
// threads at once, except ReportStatus.
class DirServiceManager : public ServiceManager {
 public:
  // A relative folder is taken from the current folder. `after_folder_open` (when set) runs
  // between the folder's open and its checks, so a test can change the folder meanwhile.
  explicit DirServiceManager(const std::string& folder, std::function<void()> after_folder_open = nullptr);
  DirServiceManager(const DirServiceManager&) = delete;
  DirServiceManager& operator=(const DirServiceManager&) = delete;

  // Creates the folder (mode 0700, parent must exist) when it is missing. Every other operation
  // opens the folder first when it is not open yet.
  int Open() override;
  std::string OpenRefusal() const override { return m_open_refusal; }
  int Install(const std::string& name, const std::string& program) override;
  int Exists(const std::string& name) override;
  // -EALREADY when the service is not stopped, -ETIMEDOUT when another start held the
  // registration for longer than kControlTimeoutMs.
  int Start(const std::string& name) override;
  // -ESRCH when the service is stopped (or its process is not proven to be the service),
  // -EAGAIN when it does not take the stop control now, -EPERM when it runs but its process
  // cannot be proven (nothing is signalled), -ETIMEDOUT when it did not take the stop within
  // kControlTimeoutMs.
  int Stop(const std::string& name) override;
  // Waits on the identity of the process the last Stop reached.
  int WaitForStoppedProcess(int limit_ms) override;
  int Uninstall(const std::string& name) override;
  // A service whose process has ended without reporting stopped reads as stopped with exit
  // code kVanishedExitCode.
  int Query(const std::string& name, ServiceStatus* status) override;
  // The file in the folder that receives the service's output.
  std::string OutputPlace(const std::string& name) const override;
  // The process this manager's last Start spawned is a child of the caller until the caller ends.
  std::string StartedProcessKill() override;
  std::vector<std::string> TakeWarnings() override;

  int RunDispatcher(ServiceMainFn main) override;
  int RegisterControlHandler(ServiceControlHandler handler) override;
  // Thread-safe. A report that only counts progress overwrites the file in place; one that
  // changes the state replaces it. -EBUSY, and the file left alone, while it names another
  // process of the service that runs (this one was started beside it by hand).
  int ReportStatus(const ServiceStatus& status) override;
  int ReportLock(const std::string& lock_path) override;

  const std::string& Folder() const { return m_folder; }
  std::string FilePath(const std::string& name, const char* suffix) const;

  // The time a freshly started program has to report its first state.
  static constexpr uint32_t kSpawnWaitHintMs = 10000;
  // The time a service that reported stopped has to end its process.
  static constexpr uint32_t kExitWaitHintMs = 10000;
  static constexpr int kControlTimeoutMs = 30000;
  static constexpr int32_t kVanishedExitCode = -1;

 private:
  int EnsureOpen();
  int FolderFd() const { return m_folder_fd.get(); }
  // The status with the process it belongs to (pid 0 when unknown), without looking at the
  // registration; `start_locked` when the caller holds the lock of a start.
  int ReadState(const std::string& name, bool start_locked, ServiceStatus* status, ProcessIdentity* owner);
  int QueryOwner(const std::string& name, bool start_locked, ServiceStatus* status, ProcessIdentity* owner);
  // The state of a service whose status file could not be read (`error`).
  int RecoverStatus(const std::string& name, int error, ServiceStatus* status, ProcessIdentity* owner);
  // Whether the status's process `owner` runs now; fills it from the pid file when the status
  // names none.
  bool OwnerRuns(const std::string& name, bool start_locked, ProcessIdentity* owner);
  // Whether another start holds the registration's lock now.
  bool StartUnderWay(const std::string& name);
  // Whether a process holds the service's lock now, and which (as it wrote itself).
  bool LockHeld(const std::string& name, ProcessIdentity* holder);
  // Removes the file, link or empty folder at the service's file of `suffix`.
  void RemoveFile(const std::string& name, const char* suffix);
  // Waits until the service's state is no longer `from` or its process `owner` has ended.
  int WaitForStateChange(const std::string& name, ServiceState from, const ProcessIdentity& owner);

  std::string m_folder;
  std::function<void()> m_after_folder_open;
  UniqueFd m_folder_fd;
  std::string m_open_refusal;
  std::vector<std::string> m_warnings;
  ProcessIdentity m_stopped;  // the process the last Stop reached
  pid_t m_started = 0;        // the process the last Start spawned
  std::string m_service_name;  // set in the service by RunDispatcher, as is m_identity
  ProcessIdentity m_identity;
  std::atomic<ServiceControlHandler> m_handler{nullptr};
  std::mutex m_report_mutex;  // guards m_status_fd and m_last_report
  UniqueFd m_status_fd;       // the status file this process wrote last
  dir_service_files::StatusRecord m_last_report;
};

// Set by DirServiceManager::Start for the program it starts: the service's name.
constexpr const char kServiceNameVariable[] = "WARDEN_SCM_SERVICE";
// The prefix of kServiceManagerVariable's value that selects this backend.
constexpr const char kDirManagerPrefix[] = "dir:";

}  // namespace platform
