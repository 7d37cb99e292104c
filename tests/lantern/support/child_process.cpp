/*
 * Starts a helper program with posix_spawn and an explicit environment, with input from /dev/null
 * and output and errors appended to a log file, and tracks it by pid. running() reaps it with a
 * non-blocking waitpid and caches the status, which wait() and signal() go through, so the pid is
 * reaped at most once and never signalled after reaping. environmentWith builds a "NAME=value"
 * list from the caller's environment with overrides and removals applied.
 */
#include "tests/lantern/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace lanterntest {

namespace {

// The pointers borrow the strings' buffers, so the result must not outlive `strings` or survive
// changes to it; the trailing null ends the list as exec requires.
std::vector<char*> pointers(const std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (const std::string& s : strings) result.push_back(const_cast<char*>(s.c_str()));
  result.push_back(nullptr);
  return result;
}

// With no '=', find gives npos and the whole entry is taken as the name.
std::string nameOf(const std::string& assignment) { return assignment.substr(0, assignment.find('=')); }

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                           const std::string& log_file) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  // Standard output is opened first, so duplicating it makes standard error write into the same
  // log.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> args = pointers(argv);
  std::vector<char*> envp = pointers(env);
  pid_t pid = -1;
  // args[0] is taken as a path, without a PATH search; when spawning fails pid_ stays -1 and
  // started() is false.
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data()) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
  if (running()) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

bool ChildProcess::running() {
  if (pid_ <= 0 || ended_) return false;
  int status = 0;
  const pid_t got = ::waitpid(pid_, &status, WNOHANG);
  if (got == 0) return true;
  ended_ = true;
  // A failed waitpid still ends the tracking, with status_ -1, so later calls do not wait on the
  // pid again.
  status_ = got == pid_ ? status : -1;
  return false;
}

int ChildProcess::wait(std::chrono::milliseconds limit) {
  if (!waitUntil([this] { return !running(); }, limit)) return -1;
  if (WIFEXITED(status_)) return WEXITSTATUS(status_);
  // For example a child ended by SIGKILL (9) yields 137.
  if (WIFSIGNALED(status_)) return 128 + WTERMSIG(status_);
  return -1;
}

void ChildProcess::signal(int signal) {
  if (running()) ::kill(pid_, signal);
}

std::vector<std::string> environmentWith(const std::vector<std::string>& overrides,
                                         const std::vector<std::string>& removed) {
  std::vector<std::string> names = removed;
  for (const std::string& o : overrides) names.push_back(nameOf(o));
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    // `names` holds the removed names and every override name, so an overridden variable is
    // dropped from the inherited entries before the overrides are appended.
    for (const std::string& name : names) replaced = replaced || nameOf(entry) == name;
    if (!replaced) env.push_back(entry);
  }
  // A later override of the same name wins.
  for (size_t i = 0; i < overrides.size(); ++i) {
    bool overridden = false;
    // For {"A=1", "A=2"} only "A=2" is kept; the kept overrides stay in their given order after
    // the inherited entries.
    for (size_t j = i + 1; j < overrides.size(); ++j) overridden = overridden || nameOf(overrides[j]) == nameOf(overrides[i]);
    if (!overridden) env.push_back(overrides[i]);
  }
  return env;
}

}  // namespace lanterntest
