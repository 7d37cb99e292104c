/*
 * Starts programs with posix_spawn from an absolute path, never through a shell. RunProgram waits
 * for the program and can capture its standard output through a pipe; SpawnDetached starts it in
 * its own session and returns at once. Both build their spawn setup through SpawnSetup, which
 * resets signal handling and closes every descriptor from 3 up in the child. The other functions
 * inspect processes: whether one is alive, from kill() and /proc, and which signal ended an
 * unreaped child.
 */
#include "platform/service/process_runner.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

constexpr int kFirstUninheritedFd = 3;
constexpr size_t kReadChunk = 4096;
constexpr char kOwnStatPath[] = "/proc/self/stat";

// NUL-terminated pointer arrays over strings that outlive them.
std::vector<char*> PointerArray(const std::vector<std::string>& items) {
  std::vector<char*> out;
  out.reserve(items.size() + 1);
  // The const_cast only fits exec's char* argument type; the strings must outlive the returned
  // array.
  for (const std::string& s : items) out.push_back(const_cast<char*>(s.c_str()));
  out.push_back(nullptr);
  return out;
}

bool AbsoluteProgram(const std::vector<std::string>& argv) {
  // posix_spawn, unlike posix_spawnp, does no PATH search, so a bare name would be taken relative
  // to the working folder.
  return !argv.empty() && !argv[0].empty() && argv[0][0] == '/';
}

// posix_spawn's attributes and file actions, freed on every path.
class SpawnSetup {
 public:
  // Each init result is kept so the destructor destroys only what was initialized; Status()
  // returns the first failure as a positive error number, which callers negate.
  SpawnSetup() {
    m_attr_rc = posix_spawnattr_init(&m_attr);
    m_actions_rc = posix_spawn_file_actions_init(&m_actions);
  }
  ~SpawnSetup() {
    if (m_attr_rc == 0) posix_spawnattr_destroy(&m_attr);
    if (m_actions_rc == 0) posix_spawn_file_actions_destroy(&m_actions);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  int Status() const { return m_attr_rc != 0 ? m_attr_rc : m_actions_rc; }
  // Default handling and an empty mask for every signal, whatever the caller blocked.
  int CleanSignals(short extra_flags) {
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    int rc = posix_spawnattr_setsigmask(&m_attr, &none);
    if (rc == 0) rc = posix_spawnattr_setsigdefault(&m_attr, &all);
    if (rc == 0) {
      // Without SETSIGMASK and SETSIGDEF the mask and default set above are ignored; SpawnDetached
      // adds POSIX_SPAWN_SETSID through extra_flags.
      rc = posix_spawnattr_setflags(&m_attr, static_cast<short>(POSIX_SPAWN_SETSIGMASK |
                                                                 POSIX_SPAWN_SETSIGDEF | extra_flags));
    }
    return rc;
  }
  posix_spawnattr_t* Attr() { return &m_attr; }
  posix_spawn_file_actions_t* Actions() { return &m_actions; }

 private:
  posix_spawnattr_t m_attr;
  posix_spawn_file_actions_t m_actions;
  int m_attr_rc;
  int m_actions_rc;
};

int WaitForExit(pid_t pid, int* exit_status) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -errno;
  }
  *exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return 0;
}

}  // namespace

int RunProgram(const std::vector<std::string>& argv, std::string* output, int* exit_status) {
  if (!AbsoluteProgram(argv) || exit_status == nullptr) return -EINVAL;
  SpawnSetup setup;
  if (setup.Status() != 0) return -setup.Status();
  int pipe_fds[2] = {-1, -1};
  if (output != nullptr && ::pipe2(pipe_fds, O_CLOEXEC) != 0) return -errno;
  int rc = setup.CleanSignals(0);
  if (rc == 0) {
    rc = posix_spawn_file_actions_addopen(setup.Actions(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  if (rc == 0 && output != nullptr) {
    rc = posix_spawn_file_actions_adddup2(setup.Actions(), pipe_fds[1], STDOUT_FILENO);
  }
  // This action follows the dup2, so the child keeps its stdout while the pipe's own ends and
  // every other descriptor are closed.
  if (rc == 0) rc = posix_spawn_file_actions_addclosefrom_np(setup.Actions(), kFirstUninheritedFd);
  std::vector<char*> args = PointerArray(argv);
  pid_t pid = -1;
  if (rc == 0) rc = posix_spawn(&pid, args[0], setup.Actions(), setup.Attr(), args.data(), environ);
  // The parent's write end is closed on every path, or the read loop below would never reach end
  // of file.
  if (output != nullptr) ::close(pipe_fds[1]);
  if (rc != 0) {
    if (output != nullptr) ::close(pipe_fds[0]);
    return -rc;
  }
  // The pipe is read to end of file before waiting, so a child writing more than the pipe holds
  // cannot block. Past the cap, room is 0 and chunks are dropped: with 65000 bytes kept, a
  // 4096-byte read keeps 536.
  if (output != nullptr) {
    output->clear();
    char chunk[kReadChunk];
    for (;;) {
      ssize_t n = ::read(pipe_fds[0], chunk, sizeof(chunk));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      size_t room = kMaxCapturedOutput - output->size();
      output->append(chunk, std::min(room, static_cast<size_t>(n)));
    }
    ::close(pipe_fds[0]);
  }
  return WaitForExit(pid, exit_status);
}

int SpawnDetached(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                  int log_fd, pid_t* pid) {
  if (!AbsoluteProgram(argv) || log_fd < 0 || pid == nullptr) return -EINVAL;
  SpawnSetup setup;
  if (setup.Status() != 0) return -setup.Status();
  int rc = setup.CleanSignals(POSIX_SPAWN_SETSID);
  if (rc == 0) {
    rc = posix_spawn_file_actions_addopen(setup.Actions(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  if (rc == 0) rc = posix_spawn_file_actions_adddup2(setup.Actions(), log_fd, STDOUT_FILENO);
  if (rc == 0) rc = posix_spawn_file_actions_adddup2(setup.Actions(), log_fd, STDERR_FILENO);
  if (rc == 0) rc = posix_spawn_file_actions_addclosefrom_np(setup.Actions(), kFirstUninheritedFd);
  if (rc == 0) rc = posix_spawn_file_actions_addchdir_np(setup.Actions(), "/");
  std::vector<char*> args = PointerArray(argv);
  std::vector<char*> envp = PointerArray(env);
  if (rc == 0) rc = posix_spawn(pid, args[0], setup.Actions(), setup.Attr(), args.data(), envp.data());
  return -rc;
}

bool ProcessAlive(pid_t pid) {
  if (pid <= 0) return false;
  // EPERM means the process exists under another user, so it still counts as present.
  if (::kill(pid, 0) != 0 && errno != EPERM) return false;
  // "<pid> (<name>) <state> ...": the state follows the last ')' since the name may hold any.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  // The process may have been reaped since kill() saw it; only without /proc is kill() the best
  // answer.
  if (!std::getline(stat, text)) return ::access(kOwnStatPath, R_OK) != 0;
  size_t close = text.rfind(')');
  // A line with no readable state counts as alive, since kill() already found the process.
  if (close == std::string::npos || close + 2 >= text.size()) return true;
  char state = text[close + 2];
  return state != 'Z' && state != 'X';
}

std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& drop) {
  std::vector<std::string> env;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const char* equals = std::strchr(*entry, '=');
    // An entry without '=' is matched by its whole text; "PATH=/bin" has the name PATH.
    const std::string name = equals != nullptr ? std::string(*entry, static_cast<size_t>(equals - *entry)) : *entry;
    if (std::find(drop.begin(), drop.end(), name) == drop.end()) env.emplace_back(*entry);
  }
  return env;
}

std::string KilledBySignalText(int signo) {
  // sigdescr_np, unlike strsignal, keeps no buffer of its own that another thread could overwrite.
  const char* name = ::sigdescr_np(signo);
  return "killed by signal " + std::to_string(signo) + (name != nullptr ? " (" + std::string(name) + ")" : "");
}

std::string ChildKilledBy(pid_t pid) {
  if (pid <= 0) return std::string();
  siginfo_t info = {};
  // WNOWAIT leaves the child for a later wait; with WNOHANG a running child leaves si_pid 0, and
  // the pid check turns that into "".
  if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != pid ||
      (info.si_code != CLD_KILLED && info.si_code != CLD_DUMPED)) {
    return std::string();
  }
  return KilledBySignalText(info.si_status);
}

}  // namespace platform
