#include "platform/service/process_identity.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace platform {
namespace {

constexpr char kBootIdPath[] = "/proc/sys/kernel/random/boot_id";
constexpr char kOwnStatPath[] = "/proc/self/stat";
// Fields of /proc/<pid>/stat counted from the one after the name: the state is the first, the
// start time (field 22 of the whole line) the twentieth.
constexpr int kStartTimeAfterState = 19;
constexpr size_t kMaxProcText = 4096;
constexpr int kDecimal = 10;

// The text of a small /proc file; a negative errno when it cannot be read.
int ReadProcText(const std::string& path, std::string* text) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -errno;
  char buffer[kMaxProcText];
  ssize_t n;
  do {
    n = ::read(fd, buffer, sizeof(buffer));
  } while (n < 0 && errno == EINTR);
  int rc = n < 0 ? -errno : 0;
  ::close(fd);
  if (rc == 0) text->assign(buffer, static_cast<size_t>(n));
  return rc;
}

// A process whose file cannot be read has ended, once /proc itself answers for this process.
int EndedOr(int rc) {
  if (rc == -ENOENT || rc == -ESRCH) return ::access(kOwnStatPath, R_OK) == 0 ? -ESRCH : -ENOENT;
  return rc;
}

int ReadBootId(std::string* boot_id) {
  std::string text;
  int rc = ReadProcText(kBootIdPath, &text);
  if (rc != 0) return rc;
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  if (text.empty()) return -ENOENT;
  *boot_id = text;
  return 0;
}

#if defined(SYS_pidfd_open) && defined(SYS_pidfd_send_signal)
constexpr bool kProcessDescriptors = true;
int OpenProcessDescriptor(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }
int SignalDescriptor(int pidfd, int signo) {
  return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd, signo, nullptr, 0));
}
#else
constexpr bool kProcessDescriptors = false;
int OpenProcessDescriptor(pid_t) {
  errno = ENOSYS;
  return -1;
}
int SignalDescriptor(int, int) {
  errno = ENOSYS;
  return -1;
}
#endif

}  // namespace

int ReadProcessIdentity(pid_t pid, ProcessIdentity* identity) {
  if (pid <= 0 || identity == nullptr) return -EINVAL;
  std::string text;
  int rc = EndedOr(ReadProcText("/proc/" + std::to_string(pid) + "/stat", &text));
  if (rc != 0) return rc;
  // "<pid> (<name>) <state> ...": the name may hold anything, so the fields follow its last ')'.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -EINVAL;
  std::istringstream fields(text.substr(close + 1));
  std::string state;
  fields >> state;
  if (state.empty()) return -EINVAL;
  if (state == "Z" || state == "X" || state == "x") return -ESRCH;
  std::string field;
  for (int i = 0; i < kStartTimeAfterState && fields >> field;) ++i;
  if (!fields) return -EINVAL;
  char* end = nullptr;
  errno = 0;
  const unsigned long long start = std::strtoull(field.c_str(), &end, kDecimal);
  if (errno != 0 || end == field.c_str() || *end != '\0' || start == 0) return -EINVAL;
  ProcessIdentity read;
  read.pid = pid;
  read.start_time = start;
  rc = ReadBootId(&read.boot_id);
  if (rc != 0) return rc;
  *identity = read;
  return 0;
}

int ReadOwnIdentity(ProcessIdentity* identity) { return ReadProcessIdentity(::getpid(), identity); }

bool IsRunning(const ProcessIdentity& identity) {
  if (!identity.Complete()) return false;
  ProcessIdentity now;
  return ReadProcessIdentity(identity.pid, &now) == 0 && now.start_time == identity.start_time &&
         now.boot_id == identity.boot_id;
}

int SignalIfRunning(const ProcessIdentity& identity, int signo) {
  if (!identity.Complete()) return -ESRCH;
  const int pidfd = kProcessDescriptors ? OpenProcessDescriptor(identity.pid) : -1;
  if (pidfd < 0 && kProcessDescriptors && errno != ENOSYS) return errno == ESRCH ? -ESRCH : -errno;
  // Checked after the descriptor is open: from here on it names the process that was checked.
  if (!IsRunning(identity)) {
    if (pidfd >= 0) ::close(pidfd);
    return -ESRCH;
  }
  int rc = pidfd >= 0 ? SignalDescriptor(pidfd, signo) : ::kill(identity.pid, signo);
  rc = rc == 0 ? 0 : -errno;
  if (pidfd >= 0) ::close(pidfd);
  return rc;
}

}  // namespace platform
