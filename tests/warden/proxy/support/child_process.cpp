/*
 * Starts a test program in a process group of its own, optionally in a private mount namespace and
 * a PID namespace, and stops it together with the whole group. Start builds the argv and envp
 * arrays before fork, so the child runs ExecChild, which sets up the namespaces, redirects the
 * standard streams and execs. Running reaps the program without blocking, and Stop sends SIGTERM
 * to the group, polls for about five seconds, then sends SIGKILL and reaps. pid_ is positive while
 * a started program is unreaped and -1 otherwise. CanReplaceRun and CanOwnPids test in a throwaway
 * child whether the namespace options can work.
 */
#include "tests/warden/proxy/support/child_process.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace {

// Stop checks 50 times with 100 ms between checks, about 5 s in all, before it sends SIGKILL.
constexpr int kStopPolls = 50;
constexpr useconds_t kStopPollUs = 100000;
// Exit codes that tell a failed namespace setup apart from a failed exec in the child's status.
constexpr int kNamespaceFailure = 126;
constexpr int kExecFailure = 127;

// Points into each string's own buffer, so texts must outlive the result and must not be resized;
// the trailing nullptr ends the array as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& t : texts) out.push_back(&t[0]);
  out.push_back(nullptr);
  return out;
}

// Runs in the forked child: only system calls until exec.
[[noreturn]] void ExecChild(char* const* argv, char* const* envp, const char* log_path, const char* run_dir,
                            bool own_pids) {
  // A new group led by the child, so that kill(-pid) in Stop and Running reaches the program and
  // any helper it starts in the same group.
  setpgid(0, 0);
  if (run_dir != nullptr) {
    // All mounts are made private first, so the bind of run_dir over /run stays inside this
    // namespace and does not spread to the rest of the system.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(run_dir, "/run", nullptr, MS_BIND | MS_REC, nullptr) != 0) {
      _exit(kNamespaceFailure);
    }
  }
  if (own_pids) {
    // The program is the namespace's first process; this one stays, deaf to the group's SIGTERM,
    // until it ends, when the kernel has ended everything else in the namespace too.
    if (unshare(CLONE_NEWPID) != 0) _exit(kNamespaceFailure);
    // After unshare(CLONE_NEWPID) only the next child enters the new namespace, as its process 1;
    // this process stays outside and waits.
    const pid_t first = fork();
    if (first < 0) _exit(kNamespaceFailure);
    if (first > 0) {
      signal(SIGTERM, SIG_IGN);
      int status = 0;
      while (waitpid(first, &status, 0) < 0 && errno == EINTR) {
      }
      // Passes the program's end on: an exit code as it is, a signal as 128 plus its number, e.g.
      // SIGKILL (9) gives 137.
      _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
  }
  // Standard input reads nothing; output and error are appended to the log. If an open fails, the
  // inherited stream stays in place.
  int in = open("/dev/null", O_RDONLY);
  int out = open(log_path, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (in >= 0) dup2(in, 0);
  if (out >= 0) {
    dup2(out, 1);
    dup2(out, 2);
  }
  // Returns only on failure; execve does not search PATH, which is why argv[0] must be an absolute
  // path.
  execve(argv[0], argv, envp);
  _exit(kExecFailure);
}

// The current environment, with the extra entries placed after it.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

}  // namespace

bool ChildProcess::Start(const std::vector<std::string>& argv, const Options& options) {
  // A second Start first stops the program started before.
  Stop();
  // A copy, because Pointers needs writable strings and the arrays must exist before fork.
  std::vector<std::string> args = argv;
  std::vector<std::string> env = Environment(options.env);
  std::vector<char*> arg_ptrs = Pointers(args);
  std::vector<char*> env_ptrs = Pointers(env);
  std::string log = options.log_path.empty() ? "/dev/null" : options.log_path;
  const char* run_dir = options.run_dir.empty() ? nullptr : options.run_dir.c_str();
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) ExecChild(arg_ptrs.data(), env_ptrs.data(), log.c_str(), run_dir, options.own_pids);
  setpgid(pid, pid);  // also set here so that Stop never races the child's own call
  pid_ = pid;
  return true;
}

bool ChildProcess::Running() {
  if (pid_ <= 0) return false;
  int status = 0;
  // r is 0 while the program runs and pid_ once it has ended and been reaped; on -1 this reports
  // not running but keeps pid_.
  pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == 0) return true;
  if (r == pid_) {
    kill(-pid_, SIGKILL);  // helpers left in its group
    pid_ = -1;
  }
  return false;
}

void ChildProcess::Stop() {
  if (pid_ <= 0) return;
  kill(-pid_, SIGTERM);
  bool ended = false;
  for (int i = 0; i < kStopPolls && !ended; ++i) {
    int status = 0;
    ended = waitpid(pid_, &status, WNOHANG) == pid_;
    if (!ended) usleep(kStopPollUs);
  }
  // Sent even when the leader has already ended, to reach helpers left in the group.
  kill(-pid_, SIGKILL);
  if (!ended) {
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  pid_ = -1;
}

// Only a test of permission: the bind is made inside the child's own namespace, which ends with
// it.
bool CanReplaceRun() {
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    bool ok = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
              mount("/tmp", "/run", nullptr, MS_BIND, nullptr) == 0;
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool CanOwnPids() {
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (unshare(CLONE_NEWPID) != 0) _exit(1);
    const pid_t first = fork();
    if (first < 0) _exit(1);
    // Succeeds only when the new child sees itself as PID 1.
    if (first == 0) _exit(getpid() == 1 ? 0 : 1);
    int status = 0;
    _exit(waitpid(first, &status, 0) == first && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1);
  }
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
