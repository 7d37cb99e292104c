#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Kills a process with SIGKILL as one of its threads enters its n-th call that changes a file
// system (changing_calls.h), before that call runs: a crash placed at each step of a file
// operation in turn, as SQLite tests its own. It traces that one thread (ptrace), so the steps
// of other threads neither count nor are held up. Needs the right to trace the process
// (CAP_SYS_PTRACE, as root).
namespace testsupport {

class SyscallKill {
 public:
  // Whether a call on this whole path counts as a step (a call counts when one of its places
  // does).
  using Counts = std::function<bool(const std::string& path)>;

  // Traces thread `tid` of process `pid` from now on; the n-th (from 1) counted call kills the
  // process. Returns once the thread is traced, so it may be held (as by a ReadHold) while this
  // runs. Null, with `why` set, when tracing is not permitted here.
  static std::unique_ptr<SyscallKill> Attach(pid_t pid, pid_t tid, int n, Counts counts, std::string* why);
  // Kills the process when its thread still runs traced: a test that gives up must not leave
  // it held at a call.
  ~SyscallKill();
  SyscallKill(const SyscallKill&) = delete;
  SyscallKill& operator=(const SyscallKill&) = delete;

  // Waits until the thread has ended, killed or not: false when `limit` passed first.
  bool waitForEnd(std::chrono::milliseconds limit);
  // Whether the n-th counted call came, and so the process was killed.
  bool killed();
  // The counted calls the thread entered, as "name place [-> place]"; after a kill the last is
  // the call it never made.
  std::vector<std::string> calls();

 private:
  SyscallKill(pid_t pid, pid_t tid, int n, Counts counts);
  // The tracer's thread: ptrace's requests must all come from the one thread that attached.
  void trace(std::string* why);
  // At a call's entry: counts it, and kills the process at the n-th.
  void enter(pid_t tid);
  void finish();

  const pid_t pid_;
  const pid_t tid_;
  const int n_;
  const Counts counts_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool attached_ = false;  // guarded by mutex_, as are the four below
  bool ended_ = false;
  bool killed_ = false;
  std::vector<std::string> calls_;
  std::thread thread_;
};

}  // namespace testsupport
