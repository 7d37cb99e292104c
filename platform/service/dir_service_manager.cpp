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

#include "platform/service/manager_folder.h"
#include "platform/service/process_identity.h"
#include "platform/service/process_runner.h"
#include "platform/service/service_lock.h"

namespace platform {
namespace {

namespace files = dir_service_files;

constexpr mode_t kLogMode = 0600;
constexpr int kControlPollMs = 20;
constexpr int kFileFlags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC;

std::string AbsoluteFolder(const std::string& folder) {
  if (!folder.empty() && folder[0] == '/') return folder;
  char* cwd = ::getcwd(nullptr, 0);
  std::string base = cwd != nullptr ? cwd : "/";
  std::free(cwd);
  return base + "/" + folder;
}

// The caller's environment without the variables that tie a process to a manager, plus ours.
std::vector<std::string> ServiceEnvironment(const std::string& folder, const std::string& name) {
  std::vector<std::string> env = EnvironmentWithout({kServiceManagerVariable, kServiceNameVariable, "NOTIFY_SOCKET"});
  env.push_back(std::string(kServiceManagerVariable) + "=" + kDirManagerPrefix + folder);
  env.push_back(std::string(kServiceNameVariable) + "=" + name);
  return env;
}

std::string File(const std::string& name, const char* suffix) { return name + suffix; }

// The registration's lock, waited for at most `limit_ms`: a start that hangs holding it (stopped
// in a debugger, its disk stalled) must not hold every later start for good. -ETIMEDOUT after.
int LockWithin(int fd, int limit_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return -errno;
    if (std::chrono::steady_clock::now() >= deadline) return -ETIMEDOUT;
    std::this_thread::sleep_for(std::chrono::milliseconds(kControlPollMs));
  }
  return 0;
}

// What a held lock says of a service whose files prove no process: it runs.
ServiceStatus RunningByLock() {
  ServiceStatus status;
  status.state = ServiceState::kRunning;
  status.controls_accepted = kServiceAcceptStop | kServiceAcceptShutdown;
  return status;
}

}  // namespace

DirServiceManager::DirServiceManager(const std::string& folder, std::function<void()> after_folder_open)
    : m_folder(AbsoluteFolder(folder)), m_after_folder_open(std::move(after_folder_open)) {
  while (m_folder.size() > 1 && m_folder.back() == '/') m_folder.pop_back();
}

std::string DirServiceManager::FilePath(const std::string& name, const char* suffix) const {
  return m_folder + "/" + name + suffix;
}

int DirServiceManager::Open() {
  m_folder_fd.reset();
  m_open_refusal.clear();
  std::string why;
  const int rc = OpenManagerFolder(m_folder, m_after_folder_open, &m_folder_fd, &why);
  if (rc != 0) m_open_refusal = "the service manager's folder '" + m_folder + "' is refused: " + why;
  return rc;
}

int DirServiceManager::EnsureOpen() { return m_folder_fd.valid() ? 0 : Open(); }

std::vector<std::string> DirServiceManager::TakeWarnings() {
  std::vector<std::string> out;
  out.swap(m_warnings);
  return out;
}

void DirServiceManager::RemoveFile(const std::string& name, const char* suffix) {
  const std::string file = File(name, suffix);
  if (::unlinkat(FolderFd(), file.c_str(), 0) != 0 && errno == EISDIR) {
    ::unlinkat(FolderFd(), file.c_str(), AT_REMOVEDIR);
  }
}

int DirServiceManager::Install(const std::string& name, const std::string& program) {
  if (!ValidServiceName(name)) return -EINVAL;
  int rc = EnsureOpen();
  if (rc != 0) return rc;
  if (Exists(name) == 0) return -EEXIST;
  // An uninstall leaves a running service running: its files must stay to find it by.
  ServiceStatus status;
  ProcessIdentity owner;
  rc = ReadState(name, false, &status, &owner);
  if (rc != 0) return rc;
  if (status.state != ServiceState::kStopped) return -EBUSY;
  rc = files::WriteRegistration(FolderFd(), File(name, files::kRegistrationSuffix), program);
  if (rc != 0) return rc;
  // What an earlier service of this name left behind says nothing about the new one.
  RemoveFile(name, files::kStatusSuffix);
  RemoveFile(name, files::kPidSuffix);
  return 0;
}

int DirServiceManager::Exists(const std::string& name) {
  if (!ValidServiceName(name)) return -EINVAL;
  int rc = EnsureOpen();
  if (rc != 0) return rc;
  struct stat st;
  const std::string file = File(name, files::kRegistrationSuffix);
  return ::fstatat(FolderFd(), file.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : -errno;
}

bool DirServiceManager::StartUnderWay(const std::string& name) {
  UniqueFd registration(::openat(FolderFd(), File(name, files::kRegistrationSuffix).c_str(), kFileFlags));
  return registration.valid() && ::flock(registration.get(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

bool DirServiceManager::LockHeld(const std::string& name, ProcessIdentity* holder) {
  std::string lock_path;
  if (files::ReadLockPath(FolderFd(), File(name, files::kLockPathSuffix), &lock_path) != 0) return false;
  return ReadLockHolder(lock_path, holder) == 0;
}

bool DirServiceManager::OwnerRuns(const std::string& name, bool start_locked, ProcessIdentity* owner) {
  if (owner->pid == 0) {
    // The manager's own status before a start names no process until the pid file does; a start
    // that ended before it wrote one, killed or failing, left the service stopped.
    if (!start_locked && StartUnderWay(name)) return true;
    files::ReadPid(FolderFd(), File(name, files::kPidSuffix), owner);
  }
  return IsRunning(*owner);
}

int DirServiceManager::RecoverStatus(const std::string& name, int error, ServiceStatus* status,
                                     ProcessIdentity* owner) {
  const std::string path = FilePath(name, files::kStatusSuffix);
  const std::string unreadable = "WARNING: the service manager's file '" + path + "' cannot be read (" +
                                 std::strerror(-error) + ")";
  ProcessIdentity started;
  files::ReadPid(FolderFd(), File(name, files::kPidSuffix), &started);
  ProcessIdentity holder;
  if (LockHeld(name, &holder) || IsRunning(started)) {
    const bool locked = holder.pid != 0;
    *owner = locked ? holder : started;
    *status = RunningByLock();
    m_warnings.push_back(unreadable + "; process " + std::to_string(owner->pid) + " of the service runs, so it is taken as running");
    return 0;
  }
  // No process of the service is proven: it is stopped, and says so from now on.
  RemoveFile(name, files::kStatusSuffix);
  const int rc = files::WriteStatus(FolderFd(), File(name, files::kStatusSuffix), files::StatusRecord());
  m_warnings.push_back(unreadable + "; no process of the service runs, so it is taken as stopped and the file " +
                       (rc == 0 ? "is written again" : std::string("cannot be written again: ") + std::strerror(-rc)));
  *status = ServiceStatus();
  *owner = ProcessIdentity();
  return 0;
}

int DirServiceManager::ReadState(const std::string& name, bool start_locked, ServiceStatus* status,
                                 ProcessIdentity* owner) {
  const std::string status_file = File(name, files::kStatusSuffix);
  files::StatusRecord record;
  int rc = files::ReadStatus(FolderFd(), status_file, &record);
  if (rc != 0 && rc != -ENOENT) return RecoverStatus(name, rc, status, owner);
  ProcessIdentity process = record.process;
  bool vanished = false;
  // A process that is gone, a zombie, or another one that now holds the id (after a crash or a
  // reboot) is not the service.
  if (record.status.state != ServiceState::kStopped && !OwnerRuns(name, start_locked, &process)) {
    // It may have reported stopped just before it ended; if not, it vanished.
    rc = files::ReadStatus(FolderFd(), status_file, &record);
    if (rc != 0 && rc != -ENOENT) return RecoverStatus(name, rc, status, owner);
    if (record.status.state != ServiceState::kStopped) {
      record.status = ServiceStatus();
      record.status.exit_code = kVanishedExitCode;
      vanished = true;
    }
    process = record.process;
  }
  ProcessIdentity holder;
  if (record.status.state == ServiceState::kStopped && LockHeld(name, &holder)) {
    if (!vanished && holder.pid != 0 && holder.pid == record.process.pid) {
      // It reported stopped and its process is ending: stopped once that process is gone.
      record.status.state = ServiceState::kStopPending;
      record.status.wait_hint_ms = kExitWaitHintMs;
    } else {
      // Whatever the files say, a copy holds the service's data folder.
      record.status = RunningByLock();
    }
    process = holder;
  }
  *status = record.status;
  *owner = process;
  return 0;
}

int DirServiceManager::QueryOwner(const std::string& name, bool start_locked, ServiceStatus* status,
                                  ProcessIdentity* owner) {
  int rc = Exists(name);
  return rc != 0 ? rc : ReadState(name, start_locked, status, owner);
}

std::string DirServiceManager::StartedProcessKill() { return ChildKilledBy(m_started); }

std::string DirServiceManager::OutputPlace(const std::string& name) const {
  return ValidServiceName(name) ? FilePath(name, files::kLogSuffix) : std::string();
}

int DirServiceManager::Query(const std::string& name, ServiceStatus* status) {
  if (status == nullptr) return -EINVAL;
  ProcessIdentity owner;
  return QueryOwner(name, false, status, &owner);
}

int DirServiceManager::Start(const std::string& name) {
  int rc = Exists(name);
  if (rc != 0) return rc;
  const std::string registration = File(name, files::kRegistrationSuffix);
  // Holding the registration's lock keeps two starts from both spawning.
  UniqueFd lock(::openat(FolderFd(), registration.c_str(), kFileFlags));
  if (!lock.valid()) return -errno;
  rc = LockWithin(lock.get(), kControlTimeoutMs);
  if (rc != 0) return rc;
  std::string program;
  rc = files::ReadRegistration(FolderFd(), registration, &program);
  if (rc != 0) return rc;
  ServiceStatus current;
  ProcessIdentity owner;
  rc = ReadState(name, true, &current, &owner);
  if (rc != 0) return rc;
  if (current.state != ServiceState::kStopped) return -EALREADY;

  UniqueFd log(::openat(FolderFd(), File(name, files::kLogSuffix).c_str(),
                        O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, kLogMode));
  if (!log.valid()) return -errno;
  const std::string status_file = File(name, files::kStatusSuffix);
  // Written before the program runs, so that its own reports come later and win.
  files::StatusRecord pending;
  pending.status.state = ServiceState::kStartPending;
  pending.status.wait_hint_ms = kSpawnWaitHintMs;
  rc = files::WriteStatus(FolderFd(), status_file, pending);
  if (rc != 0) return rc;
  RemoveFile(name, files::kPidSuffix);

  ProcessIdentity child;
  rc = SpawnDetached({program}, ServiceEnvironment(m_folder, name), log.get(), &child.pid);
  m_started = child.pid;
  if (rc != 0) {
    files::WriteStatus(FolderFd(), status_file, files::StatusRecord());
    return rc;
  }
  // Read while the child is ours and not reaped, so its id cannot have passed to another
  // process; a child already ended leaves only its id, which proves nothing.
  ReadProcessIdentity(child.pid, &child);
  return files::WritePid(FolderFd(), File(name, files::kPidSuffix), child);
}

int DirServiceManager::WaitForStateChange(const std::string& name, ServiceState from, const ProcessIdentity& owner) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kControlTimeoutMs);
  for (;;) {
    ServiceStatus status;
    int rc = Query(name, &status);
    if (rc != 0) return rc;
    // A state read after the process ended may already be that of a start that followed.
    if (status.state != from || !IsRunning(owner)) return 0;
    if (std::chrono::steady_clock::now() >= deadline) return -ETIMEDOUT;
    std::this_thread::sleep_for(std::chrono::milliseconds(kControlPollMs));
  }
}

int DirServiceManager::WaitForStoppedProcess(int limit_ms) {
  if (!m_stopped.Complete()) return -ENOSYS;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  while (IsRunning(m_stopped)) {
    if (std::chrono::steady_clock::now() >= deadline) return -ETIMEDOUT;
    std::this_thread::sleep_for(std::chrono::milliseconds(kControlPollMs));
  }
  return 0;
}

int DirServiceManager::Stop(const std::string& name) {
  m_stopped = ProcessIdentity();
  ServiceStatus status;
  ProcessIdentity owner;
  int rc = QueryOwner(name, false, &status, &owner);
  if (rc != 0) return rc;
  if (status.state == ServiceState::kStopped) return -ESRCH;
  // A stop already under way is not sent again; its process is the one to wait on.
  if (status.state == ServiceState::kStopPending) {
    m_stopped = owner;
    return 0;
  }
  if ((status.controls_accepted & kServiceAcceptStop) == 0 || owner.pid <= 0) return -EAGAIN;
  if (!owner.Complete()) return -EPERM;
  // Only to the process proven to be the service, never to whatever holds its id now.
  rc = SignalIfRunning(owner, SIGTERM);
  // A process that holds the service's lock yet cannot be proven now (no /proc to prove it by)
  // is not signalled, and not taken for gone either.
  ProcessIdentity holder;
  if (rc == -ESRCH && LockHeld(name, &holder)) return -EPERM;
  if (rc != 0) return rc;
  m_stopped = owner;
  if (status.state != ServiceState::kRunning) return 0;
  return WaitForStateChange(name, ServiceState::kRunning, owner);
}

int DirServiceManager::Uninstall(const std::string& name) {
  ServiceStatus status;
  int rc = Query(name, &status);
  if (rc != 0) return rc;
  if (::unlinkat(FolderFd(), File(name, files::kRegistrationSuffix).c_str(), 0) != 0) return -errno;
  if (status.state == ServiceState::kStopped) {
    RemoveFile(name, files::kStatusSuffix);
    RemoveFile(name, files::kPidSuffix);
    RemoveFile(name, files::kLockPathSuffix);
  }
  return 0;
}

}  // namespace platform
