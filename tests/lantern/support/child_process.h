#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace lanterntest {

// A program started by argument list with exactly the environment given ("NAME=value"),
// standard input on /dev/null and standard output and error into `log_file`. Killed (SIGKILL)
// and reaped on destruction when it still runs. Not copyable.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               const std::string& log_file);
  // Takes over a child that the caller started.
  explicit ChildProcess(pid_t pid) : pid_(pid) {}
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Whether it still runs (it is reaped when it has ended).
  bool running();
  // Waits for its end up to `limit`: its exit code, 128 + signal when a signal ended it, or -1
  // when it still runs.
  int wait(std::chrono::milliseconds limit);
  // Sends `signal` (no wait).
  void signal(int signal);

 private:
  pid_t pid_ = -1;
  int status_ = -1;
  bool ended_ = false;
};

// The calling process's environment with the variables of `overrides` ("NAME=value") put in
// or replaced (the last of one name wins), and those named in `removed` taken out.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides,
                                         const std::vector<std::string>& removed = {});

// Polls `condition` every 50 ms until it holds; false when `limit` passes first. For waiting on
// something another process does, never for proving that something did not happen.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds limit);

}  // namespace lanterntest

#include <thread>

template <typename Condition>
bool lanterntest::waitUntil(Condition condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}
