#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A program started by a test, in a process group of its own so that it and its helpers are
// stopped together. Its standard output and error go to a log file.
class ChildProcess {
 public:
  struct Options {
    std::string log_path;   // standard output and error; /dev/null when empty
    std::string run_dir;    // when set, the program sees this folder as /run (private mount namespace)
    std::vector<std::string> env;  // "NAME=value" entries added to the environment
    // First process of a PID namespace of its own: what it starts, even detached into a session
    // of its own, ends with it.
    bool own_pids = false;
  };

  ChildProcess() = default;
  ~ChildProcess() { Stop(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts argv[0] (an absolute path) with argv. False when it could not be started.
  bool Start(const std::vector<std::string>& argv, const Options& options);
  // True while the program has not ended.
  bool Running();
  // SIGTERM to the group, then SIGKILL after a bounded wait.
  void Stop();

 private:
  pid_t pid_ = -1;
};

// True when this process may start a program in a private mount namespace with /run replaced.
bool CanReplaceRun();
// True when this process may start a program in a PID namespace of its own (Options::own_pids).
bool CanOwnPids();
