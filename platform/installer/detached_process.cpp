/*
 * Starts a program that is detached from the service. FindExecutable resolves argv[0] against
 * $PATH. StartDetached prepares the argument pointers and a descriptor bound before it forks
 * twice, so that the program is reparented away from the caller. In the grandchild, ExecDetached
 * resets the session, signals and descriptors and then calls execve. A close-on-exec pipe carries
 * back the errno of any failing step, and end of file with nothing read means the exec happened.
 */
#include "platform/installer/detached_process.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstring>

extern char** environ;

namespace platform {
namespace {

constexpr int kFirstUninheritedFd = 3;
// Descriptors closed one by one when the kernel cannot mark them all at once.
constexpr long kMaxFdsToClose = 1 << 16;
// Exit status of the middle or grandchild process after a failed step; the parent learns the
// reason from the pipe, not from this status.
constexpr int kExecFailedStatus = 127;

bool IsExecutableFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string SearchPath() {
  const char* path = getenv("PATH");
  if (path != nullptr) return path;
  const size_t length = confstr(_CS_PATH, nullptr, 0);
  if (length == 0) return std::string();
  std::string fallback(length, '\0');
  confstr(_CS_PATH, fallback.data(), length);
  // confstr with no buffer returns the size including the terminating null, so the string is
  // trimmed by one to drop it.
  fallback.resize(length - 1);
  return fallback;
}

std::vector<char*> PointerArray(const std::vector<std::string>& items) {
  std::vector<char*> out;
  out.reserve(items.size() + 1);
  // The pointers borrow the strings of `items`, which must outlive the returned array until
  // execve.
  for (const std::string& s : items) out.push_back(const_cast<char*>(s.c_str()));
  out.push_back(nullptr);
  return out;
}

long HighestFdBound() {
  struct rlimit limit;
  // The bound for the close loop in ExecDetached: the soft limit, capped at kMaxFdsToClose, and
  // the cap itself when the limit is unknown or unlimited; for example, a limit of 1024 gives
  // 1024.
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kMaxFdsToClose;
  return limit.rlim_cur < static_cast<rlim_t>(kMaxFdsToClose) ? static_cast<long>(limit.rlim_cur)
                                                               : kMaxFdsToClose;
}

void ReportErrno(int fd, int error) {
  ssize_t rc;
  do {
    // Writes the whole int and retries on EINTR; the parent treats a full int as a failure report.
    rc = write(fd, &error, sizeof(error));
  } while (rc < 0 && errno == EINTR);
}

// Runs in the grandchild, after fork in a process that may have other threads: only
// async-signal-safe calls from here to execve.
[[noreturn]] void ExecDetached(const char* path, char* const* argv, int report_fd, long fd_bound) {
  // A new session detaches the program from the service's process group and controlling terminal.
  if (setsid() < 0) {
    ReportErrno(report_fd, errno);
    _exit(kExecFailedStatus);
  }
  struct sigaction defaults;
  std::memset(&defaults, 0, sizeof(defaults));
  defaults.sa_handler = SIG_DFL;
  // An ignored signal would stay ignored across execve, so every signal goes back to its default;
  // the results for SIGKILL and SIGSTOP, which cannot be changed, are ignored.
  for (int sig = 1; sig < NSIG; ++sig) (void)sigaction(sig, &defaults, nullptr);
  sigset_t none;
  sigemptyset(&none);
  (void)sigprocmask(SIG_SETMASK, &none, nullptr);

  const int null_fd = open("/dev/null", O_RDWR);
  if (null_fd < 0) {
    ReportErrno(report_fd, errno);
    _exit(kExecFailedStatus);
  }
  // Descriptors 0 to 2 all become /dev/null. If open returned one of them, that one is kept, and
  // only a copy at 3 or above is closed.
  for (int target = 0; target < kFirstUninheritedFd; ++target) {
    if (null_fd != target) (void)dup2(null_fd, target);
  }
  if (null_fd >= kFirstUninheritedFd) (void)close(null_fd);
  // The report pipe is close-on-exec already; every other descriptor must not reach the program.
  if (close_range(kFirstUninheritedFd, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
    // The fallback closes each descriptor below fd_bound, a bound computed in the parent before
    // fork, and spares report_fd so that a failed execve can still be reported.
    for (long fd = kFirstUninheritedFd; fd < fd_bound; ++fd) {
      if (fd != report_fd) (void)close(static_cast<int>(fd));
    }
  }
  execve(path, argv, environ);
  ReportErrno(report_fd, errno);
  _exit(kExecFailedStatus);
}

}  // namespace

std::string FindExecutable(const std::string& program) {
  if (program.empty()) return std::string();
  if (program.find('/') != std::string::npos) return IsExecutableFile(program) ? program : std::string();
  const std::string path = SearchPath();
  size_t start = 0;
  // The `<=` test lets a trailing ':' give a final empty entry: PATH "/bin:" tries /bin and then
  // ".".
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    // An empty entry is the current folder, as the shells read it.
    const std::string folder = end == start ? std::string(".") : path.substr(start, end - start);
    const std::string candidate = folder + "/" + program;
    if (IsExecutableFile(candidate)) return candidate;
    start = end + 1;
  }
  return std::string();
}

int StartDetached(const std::vector<std::string>& argv, int* error) {
  int unused = 0;
  if (error == nullptr) error = &unused;
  *error = 0;
  if (argv.empty()) {
    *error = EINVAL;
    return -1;
  }
  const std::string path = FindExecutable(argv[0]);
  if (path.empty()) {
    *error = ENOENT;
    return -1;
  }
  // `args` points into the strings of `argv`, which the forked children use through their own copy
  // of this memory.
  std::vector<char*> args = PointerArray(argv);
  const long fd_bound = HighestFdBound();

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    *error = errno;
    return -1;
  }
  // Two forks: the middle process ends at once, so the program is nobody's child here and
  // leaves no zombie behind; the pipe tells whether the exec happened (end of file) or why not.
  const pid_t middle = fork();
  if (middle < 0) {
    *error = errno;
    close(report[0]);
    close(report[1]);
    return -1;
  }
  if (middle == 0) {
    close(report[0]);
    // The middle process forks the program and exits at once, so the waitpid below returns
    // quickly.
    const pid_t program = fork();
    if (program < 0) {
      ReportErrno(report[1], errno);
      _exit(kExecFailedStatus);
    }
    if (program == 0) ExecDetached(path.c_str(), args.data(), report[1], fd_bound);
    _exit(0);
  }
  close(report[1]);
  int child_error = 0;
  size_t got = 0;
  // Reading ends when every write end is closed, at exec through close-on-exec or when the middle
  // process and the grandchild exit.
  while (got < sizeof(child_error)) {
    const ssize_t rc = read(report[0], reinterpret_cast<char*>(&child_error) + got, sizeof(child_error) - got);
    if (rc < 0 && errno == EINTR) continue;
    if (rc <= 0) break;
    got += static_cast<size_t>(rc);
  }
  close(report[0]);
  int status = 0;
  // Reaps the middle process so that no zombie remains.
  while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  // A full int is the errno of a failed step; if that value is zero, EIO is reported instead.
  if (got == sizeof(child_error)) {
    *error = child_error != 0 ? child_error : EIO;
    return -1;
  }
  // A partial int cannot be read as an errno, so it too gives EIO.
  if (got != 0) {
    *error = EIO;
    return -1;
  }
  return 0;
}

}  // namespace platform
