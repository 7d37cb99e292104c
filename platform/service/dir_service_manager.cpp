#include "platform/service/dir_service_manager.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/service/control_dispatcher.h"
#include "platform/service/process_identity.h"
#include "platform/service/process_runner.h"

namespace platform {
namespace {

namespace files = dir_service_files;

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kLogMode = 0600;
constexpr mode_t kForeignWriteBits = S_IWGRP | S_IWOTH;
constexpr int kControlPollMs = 20;

// A descriptor closed on every path.
class Fd {
 public:
  explicit Fd(int fd) : m_fd(fd) {}
  ~Fd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return m_fd; }

 private:
  int m_fd;
};

std::string AbsoluteFolder(const std::string& folder) {
  if (!folder.empty() && folder[0] == '/') return folder;
  char* cwd = ::getcwd(nullptr, 0);
  std::string base = cwd != nullptr ? cwd : "/";
  std::free(cwd);
  return base + "/" + folder;
}

bool StartsWith(const char* entry, const char* prefix) {
  return std::strncmp(entry, prefix, std::strlen(prefix)) == 0;
}

// The caller's environment without the variables that tie a process to a manager, plus ours.
std::vector<std::string> ServiceEnvironment(const std::string& folder, const std::string& name) {
  const std::string manager_prefix = std::string(kServiceManagerVariable) + "=";
  const std::string name_prefix = std::string(kServiceNameVariable) + "=";
  const std::string notify_prefix = "NOTIFY_SOCKET=";
  std::vector<std::string> env;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    if (StartsWith(*entry, manager_prefix.c_str()) || StartsWith(*entry, name_prefix.c_str()) ||
        StartsWith(*entry, notify_prefix.c_str())) {
      continue;
    }
    env.emplace_back(*entry);
  }
  env.push_back(manager_prefix + kDirManagerPrefix + folder);
  env.push_back(name_prefix + name);
  return env;
}

}  // namespace

DirServiceManager::DirServiceManager(const std::string& folder)
    : m_folder(AbsoluteFolder(folder)) {
  while (m_folder.size() > 1 && m_folder.back() == '/') m_folder.pop_back();
}

std::string DirServiceManager::FilePath(const std::string& name, const char* suffix) const {
  return m_folder + "/" + name + suffix;
}

int DirServiceManager::Open() {
  if (::mkdir(m_folder.c_str(), kFolderMode) != 0 && errno != EEXIST) return -errno;
  struct stat st;
  if (::lstat(m_folder.c_str(), &st) != 0) return -errno;
  if (!S_ISDIR(st.st_mode)) return -ENOTDIR;
  if (st.st_uid != ::geteuid() || (st.st_mode & kForeignWriteBits) != 0) return -EPERM;
  return 0;
}

int DirServiceManager::Install(const std::string& name, const std::string& program) {
  if (!ValidServiceName(name)) return -EINVAL;
  int rc = files::WriteRegistration(FilePath(name, files::kRegistrationSuffix), program);
  if (rc != 0) return rc;
  // What an earlier service of this name left behind says nothing about the new one.
  ::unlink(FilePath(name, files::kStatusSuffix).c_str());
  ::unlink(FilePath(name, files::kPidSuffix).c_str());
  return 0;
}

int DirServiceManager::Exists(const std::string& name) {
  if (!ValidServiceName(name)) return -EINVAL;
  struct stat st;
  return ::lstat(FilePath(name, files::kRegistrationSuffix).c_str(), &st) == 0 ? 0 : -errno;
}

bool DirServiceManager::StartUnderWay(const std::string& name) {
  Fd registration(::open(FilePath(name, files::kRegistrationSuffix).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  return registration.get() >= 0 && ::flock(registration.get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

bool DirServiceManager::OwnerRuns(const std::string& name, bool start_locked, ProcessIdentity* owner) {
  if (owner->pid == 0) {
    // The manager's own status before a start names no process until the pid file does; a start
    // that ended before it wrote one, killed or failing, left the service stopped.
    if (!start_locked && StartUnderWay(name)) return true;
    files::ReadPid(FilePath(name, files::kPidSuffix), owner);
  }
  return IsRunning(*owner);
}

int DirServiceManager::QueryOwner(const std::string& name, bool start_locked, ServiceStatus* status,
                                  ProcessIdentity* owner) {
  int rc = Exists(name);
  if (rc != 0) return rc;
  const std::string status_path = FilePath(name, files::kStatusSuffix);
  files::StatusRecord record;
  rc = files::ReadStatus(status_path, &record);
  if (rc == -ENOENT) {
    *status = ServiceStatus();
    *owner = ProcessIdentity();
    return 0;
  }
  if (rc != 0) return rc;
  ProcessIdentity process = record.process;
  // A process that is gone, a zombie, or another one that now holds the id (after a crash or a
  // reboot) is not the service.
  if (record.status.state != ServiceState::kStopped && !OwnerRuns(name, start_locked, &process)) {
    // It may have reported stopped just before it ended; if not, it vanished.
    rc = files::ReadStatus(status_path, &record);
    if (rc != 0) return rc;
    if (record.status.state != ServiceState::kStopped) {
      record.status = ServiceStatus();
      record.status.exit_code = kVanishedExitCode;
    }
  }
  *status = record.status;
  *owner = process;
  return 0;
}

std::string DirServiceManager::OutputPlace(const std::string& name) const {
  return ValidServiceName(name) ? FilePath(name, files::kLogSuffix) : std::string();
}

int DirServiceManager::Query(const std::string& name, ServiceStatus* status) {
  if (status == nullptr) return -EINVAL;
  ProcessIdentity owner;
  return QueryOwner(name, false, status, &owner);
}

int DirServiceManager::Start(const std::string& name) {
  if (!ValidServiceName(name)) return -EINVAL;
  const std::string registration = FilePath(name, files::kRegistrationSuffix);
  // Holding the registration's lock keeps two starts from both spawning.
  Fd lock(::open(registration.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (lock.get() < 0) return -errno;
  if (::flock(lock.get(), LOCK_EX) != 0) return -errno;
  std::string program;
  int rc = files::ReadRegistration(registration, &program);
  if (rc != 0) return rc;
  ServiceStatus current;
  ProcessIdentity owner;
  rc = QueryOwner(name, true, &current, &owner);
  if (rc != 0) return rc;
  if (current.state != ServiceState::kStopped) return -EALREADY;

  Fd log(::open(FilePath(name, files::kLogSuffix).c_str(),
                O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, kLogMode));
  if (log.get() < 0) return -errno;
  const std::string status_path = FilePath(name, files::kStatusSuffix);
  const std::string pid_path = FilePath(name, files::kPidSuffix);
  // Written before the program runs, so that its own reports come later and win.
  files::StatusRecord pending;
  pending.status.state = ServiceState::kStartPending;
  pending.status.wait_hint_ms = kSpawnWaitHintMs;
  rc = files::WriteStatus(status_path, pending);
  if (rc != 0) return rc;
  ::unlink(pid_path.c_str());

  ProcessIdentity child;
  rc = SpawnDetached({program}, ServiceEnvironment(m_folder, name), log.get(), &child.pid);
  if (rc != 0) {
    files::WriteStatus(status_path, files::StatusRecord());
    return rc;
  }
  // Read while the child is ours and not reaped, so its id cannot have passed to another
  // process; a child already ended leaves only its id, which proves nothing.
  ReadProcessIdentity(child.pid, &child);
  return files::WritePid(pid_path, child);
}

int DirServiceManager::WaitForStateChange(const std::string& name, ServiceState from) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kControlTimeoutMs);
  for (;;) {
    ServiceStatus status;
    int rc = Query(name, &status);
    if (rc != 0) return rc;
    if (status.state != from) return 0;
    if (std::chrono::steady_clock::now() >= deadline) return -ETIMEDOUT;
    std::this_thread::sleep_for(std::chrono::milliseconds(kControlPollMs));
  }
}

int DirServiceManager::Stop(const std::string& name) {
  ServiceStatus status;
  ProcessIdentity owner;
  int rc = QueryOwner(name, false, &status, &owner);
  if (rc != 0) return rc;
  if (status.state == ServiceState::kStopped) return -ESRCH;
  if ((status.controls_accepted & kServiceAcceptStop) == 0 || owner.pid <= 0) return -EAGAIN;
  // Only to the process proven to be the service, never to whatever holds its id now.
  rc = SignalIfRunning(owner, SIGTERM);
  if (rc != 0) return rc;
  // A stop already under way is not waited for again.
  if (status.state != ServiceState::kRunning) return 0;
  return WaitForStateChange(name, ServiceState::kRunning);
}

int DirServiceManager::Uninstall(const std::string& name) {
  ServiceStatus status;
  int rc = Query(name, &status);
  if (rc != 0) return rc;
  if (::unlink(FilePath(name, files::kRegistrationSuffix).c_str()) != 0) return -errno;
  if (status.state == ServiceState::kStopped) {
    ::unlink(FilePath(name, files::kStatusSuffix).c_str());
    ::unlink(FilePath(name, files::kPidSuffix).c_str());
  }
  return 0;
}

int DirServiceManager::RunDispatcher(ServiceMainFn main) {
  const char* name = std::getenv(kServiceNameVariable);
  if (name == nullptr || Exists(name) != 0) return -ENOTCONN;
  m_service_name = name;
  // Who this process is goes into every report; without /proc it is the id alone.
  if (ReadOwnIdentity(&m_identity) != 0) m_identity.pid = ::getpid();
  // Programs the service starts are no services of ours.
  ::unsetenv(kServiceNameVariable);
  return RunControlDispatcher(main, m_service_name, &m_handler);
}

int DirServiceManager::RegisterControlHandler(ServiceControlHandler handler) {
  m_handler.store(handler);
  return 0;
}

int DirServiceManager::ReportStatus(const ServiceStatus& status) {
  if (m_service_name.empty()) return -ENOTCONN;
  files::StatusRecord record;
  record.status = status;
  record.process = m_identity;
  return files::WriteStatus(FilePath(m_service_name, files::kStatusSuffix), record);
}

}  // namespace platform
