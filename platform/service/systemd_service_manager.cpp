/*
 * Drives systemd for the service host: unit files are written into the unit folder, and every
 * registration change, start, stop and query runs systemctl by argument list, with a non-zero exit
 * turned into -EIO. Install writes the file exclusively, then reloads and enables, and removes the
 * file again when either step fails; Uninstall disables, removes the file and reloads. Start
 * remembers its unit so that StartedProcessKill can later read how that unit's main process ended.
 * Inside the service, RunDispatcher takes the notify socket from the environment, and until it
 * has, ReportStatus returns -ENOTCONN.
 */
#include "platform/service/systemd_service_manager.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

#include "platform/service/control_dispatcher.h"
#include "platform/service/process_runner.h"
#include "platform/service/systemd_notify.h"
#include "platform/service/systemd_unit.h"

namespace platform {
namespace {

constexpr mode_t kUnitFileMode = 0644;

int WriteNewFile(const std::string& path, const std::string& text, mode_t mode) {
  // O_EXCL turns an existing unit file into -EEXIST, which Install hands back as a taken name.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return -errno;
  int rc = ::fchmod(fd, mode) == 0 ? 0 : -errno;  // whatever the umask
  size_t done = 0;
  while (rc == 0 && done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // An interrupted write is retried; a partial write advances `done`, and the loop writes the
    // rest.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) rc = -errno;
    else done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0 && rc == 0) rc = -errno;
  // Removing the partial file means a later Install does not fail with -EEXIST because of it.
  if (rc != 0) ::unlink(path.c_str());
  return rc;
}

}  // namespace

std::string SystemdServiceManager::UnitPath(const std::string& name) const {
  // Because of this check, an invalid name gives "", which Install and Exists turn into -EINVAL.
  if (!ValidServiceName(name)) return std::string();
  std::string unit = systemd_unit::UnitName(name);
  return unit.empty() ? std::string() : m_options.unit_dir + "/" + unit;
}

int SystemdServiceManager::Systemctl(const std::vector<std::string>& args, std::string* output) {
  std::vector<std::string> argv{m_options.systemctl};
  argv.insert(argv.end(), args.begin(), args.end());
  int exit_status = 0;
  int rc = RunProgram(argv, output, &exit_status);
  if (rc != 0) return rc;
  // A non-zero rc means systemctl could not be run; one that ran and exited non-zero becomes -EIO.
  return exit_status == 0 ? 0 : -EIO;
}

int SystemdServiceManager::Open() {
  struct stat st;
  if (::stat(m_options.unit_dir.c_str(), &st) != 0) return -errno;
  return S_ISDIR(st.st_mode) ? 0 : -ENOTDIR;
}

int SystemdServiceManager::Install(const std::string& name, const std::string& program) {
  const std::string path = UnitPath(name);
  const std::string text = systemd_unit::UnitText(name, program);
  if (path.empty() || text.empty()) return -EINVAL;
  int rc = WriteNewFile(path, text, kUnitFileMode);
  if (rc != 0) return rc;
  const std::string unit = systemd_unit::UnitName(name);
  // The reload comes before enable, so that systemd has read the new unit file by then.
  rc = Systemctl({"daemon-reload"}, nullptr);
  if (rc == 0) rc = Systemctl({"enable", unit}, nullptr);
  if (rc != 0) {
    // Leave nothing half-registered behind.
    ::unlink(path.c_str());
    // The reload's result is ignored; the caller gets the rc of the step that failed.
    Systemctl({"daemon-reload"}, nullptr);
  }
  return rc;
}

int SystemdServiceManager::Exists(const std::string& name) {
  const std::string path = UnitPath(name);
  if (path.empty()) return -EINVAL;
  struct stat st;
  // lstat counts a symbolic link at the unit path as registered even when its target is gone; a
  // missing file gives -ENOENT.
  return ::lstat(path.c_str(), &st) == 0 ? 0 : -errno;
}

int SystemdServiceManager::Start(const std::string& name) {
  int rc = Exists(name);
  if (rc != 0) return rc;
  // The unit is remembered before systemctl runs, so StartedProcessKill asks about it even when
  // the start failed.
  m_started_unit = systemd_unit::UnitName(name);
  return Systemctl({"start", m_started_unit}, nullptr);
}

std::string SystemdServiceManager::StartedProcessKill() {
  std::string output;
  if (m_started_unit.empty() ||
      Systemctl({"show", "--property=ExecMainCode,ExecMainStatus", m_started_unit}, &output) != 0) {
    return std::string();
  }
  std::map<std::string, std::string> properties = systemd_unit::ParseProperties(output);
  const std::string& code = properties["ExecMainCode"];
  const std::string& status = properties["ExecMainStatus"];
  char* end = nullptr;
  const long signo = std::strtol(status.c_str(), &end, 10);
  // Only CLD_KILLED or CLD_DUMPED mean a signal ended the process, and ExecMainStatus then holds
  // the signal number; a status of "9" gives the text for signal 9.
  const bool killed = code == std::to_string(CLD_KILLED) || code == std::to_string(CLD_DUMPED);
  // The status must be wholly numeric and between 1 and NSIG - 1; an empty status, "9x" or "0"
  // each give "".
  if (!killed || status.empty() || *end != '\0' || signo <= 0 || signo >= NSIG) return std::string();
  return KilledBySignalText(static_cast<int>(signo));
}

int SystemdServiceManager::Stop(const std::string& name) {
  int rc = Exists(name);
  return rc != 0 ? rc : Systemctl({"stop", systemd_unit::UnitName(name)}, nullptr);
}

int SystemdServiceManager::Uninstall(const std::string& name) {
  int rc = Exists(name);
  if (rc != 0) return rc;
  rc = Systemctl({"disable", systemd_unit::UnitName(name)}, nullptr);
  if (rc != 0) return rc;
  // The unit is disabled while its file still exists, and only then removed and reloaded.
  if (::unlink(UnitPath(name).c_str()) != 0) return -errno;
  return Systemctl({"daemon-reload"}, nullptr);
}

std::string SystemdServiceManager::OutputPlace(const std::string& name) const {
  const std::string unit = systemd_unit::UnitName(name);
  return unit.empty() ? std::string() : "journalctl -u " + unit;
}

int SystemdServiceManager::Query(const std::string& name, ServiceStatus* status) {
  if (status == nullptr) return -EINVAL;
  int rc = Exists(name);
  if (rc != 0) return rc;
  std::string output;
  rc = Systemctl({"show", "--property=LoadState,ActiveState,ExecMainStatus,StatusText",
                  systemd_unit::UnitName(name)},
                 &output);
  if (rc != 0) return rc;
  return systemd_unit::StatusFromProperties(systemd_unit::ParseProperties(output), status);
}

int SystemdServiceManager::RunDispatcher(ServiceMainFn main) {
  const char* socket = std::getenv(kNotifySocketVariable);
  // Without a non-empty notify socket, systemd did not start this process as a notify service, and
  // `main` is never called.
  if (socket == nullptr || *socket == '\0') return -ENOTCONN;
  m_notify_socket = socket;
  // Programs the service starts are no services of systemd's.
  ::unsetenv(kNotifySocketVariable);
  // The dispatcher gets the atomic slot itself, so it sees whatever RegisterControlHandler stores
  // there later.
  return RunControlDispatcher(main, std::string(), &m_handler);
}

int SystemdServiceManager::RegisterControlHandler(ServiceControlHandler handler) {
  // The store is atomic because the dispatcher thread reads the slot while `main` runs on another
  // thread.
  m_handler.store(handler);
  return 0;
}

int SystemdServiceManager::ReportStatus(const ServiceStatus& status) {
  if (m_notify_socket.empty()) return -ENOTCONN;
  return SendNotify(m_notify_socket, systemd_unit::NotifyMessage(status));
}

}  // namespace platform
