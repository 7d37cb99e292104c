// The service side of the directory-backed manager: the dispatcher and the reports of the
// service process.
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/service/control_dispatcher.h"
#include "platform/service/dir_service_manager.h"

namespace platform {
namespace {

namespace files = dir_service_files;

// Whether `next` differs from `last` only in the progress it counts.
bool OnlyProgress(const files::StatusRecord& last, const files::StatusRecord& next) {
  return last.status.state == next.status.state &&
         last.status.controls_accepted == next.status.controls_accepted &&
         last.status.exit_code == next.status.exit_code && last.process.pid == next.process.pid &&
         last.process.start_time == next.process.start_time && last.process.boot_id == next.process.boot_id;
}

// Whether the status file names a process other than `self` that runs now: a copy run by hand
// beside the service of its name, whose status is that service's, not the copy's to replace.
bool NamesAnotherRunningProcess(int folder, const std::string& file, const ProcessIdentity& self) {
  files::StatusRecord current;
  if (files::ReadStatus(folder, file, &current) != 0) return false;
  return current.process.pid != 0 && current.process.pid != self.pid && IsRunning(current.process);
}

}  // namespace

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
  const std::lock_guard<std::mutex> lock(m_report_mutex);
  // Progress is counted often and matters only while the process runs; a change of state is
  // what must outlive a crash.
  if (m_status_fd.valid() && OnlyProgress(m_last_report, record)) {
    const int rc = files::OverwriteStatus(m_status_fd.get(), record);
    if (rc == 0) m_last_report = record;
    return rc;
  }
  const std::string file = m_service_name + files::kStatusSuffix;
  if (!m_status_fd.valid() && NamesAnotherRunningProcess(FolderFd(), file, m_identity)) return -EBUSY;
  const int rc = files::WriteStatus(FolderFd(), file, record);
  if (rc != 0) return rc;
  m_last_report = record;
  m_status_fd = UniqueFd(::openat(FolderFd(), file.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
  return 0;
}

int DirServiceManager::ReportLock(const std::string& lock_path) {
  if (m_service_name.empty()) return -ENOTCONN;
  const std::string file = m_service_name + files::kLockPathSuffix;
  // The same at every start: written once.
  std::string known;
  if (files::ReadLockPath(FolderFd(), file, &known) == 0 && known == lock_path) return 0;
  return files::WriteLockPath(FolderFd(), file, lock_path);
}

}  // namespace platform
