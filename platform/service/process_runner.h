#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Starting other programs by argument list, never through a shell. The program is an absolute
// path; arguments reach it unchanged.

namespace platform {

// Most bytes of standard output that RunProgram keeps; the rest is read and dropped.
constexpr size_t kMaxCapturedOutput = 1 << 16;

// Runs argv[0] with argv, the caller's environment and standard input from /dev/null, and
// waits for it. Its standard output goes to *output when output is non-null (else it is
// inherited); standard error is inherited. *exit_status is the program's exit status, or -1
// when a signal ended it. Returns 0 when the program ran, or a negative errno when it could not
// be started (a missing program among them).
int RunProgram(const std::vector<std::string>& argv, std::string* output, int* exit_status);

// Starts argv[0] with argv and exactly the environment `env` ("NAME=value" entries) in a session
// of its own, in the folder "/", with default signal handling and no blocked signals, standard
// input from /dev/null and standard output and error into log_fd, no other descriptor
// inherited; does not wait. Returns 0 and the process id in *pid, or a negative errno.
int SpawnDetached(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                  int log_fd, pid_t* pid);

// The caller's environment without the entries whose names are in `drop`.
std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& drop);

// "killed by signal 9 (Killed)": the words for a process that signal `signo` ended.
std::string KilledBySignalText(int signo);

// When the caller's child `pid` was ended by a signal and is not yet reaped (it is left so):
// "killed by signal 9 (Killed)"; "" while it runs, when it exited, once reaped, or for a process
// that is no child of the caller.
std::string ChildKilledBy(pid_t pid);

// Whether a process of this id exists and has not ended (a zombie counts as ended). Says
// nothing of which process holds the id (process_identity.h does).
bool ProcessAlive(pid_t pid);

}  // namespace platform
