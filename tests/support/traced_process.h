#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// Whether a tracer is attached to every thread of the process `pid` (false once it is gone).
// strace -f -p attaches to a running process's threads one at a time: until it has them all, a
// call made by a thread not yet attached is neither seen nor injected into.
bool everyThreadTraced(pid_t pid);

// What came of attaching strace to a running process.
enum class TraceAttach {
  kAttached,     // it holds every thread of the process
  kUnavailable,  // strace is missing, or ptrace is not permitted here (strace said so): the case
                 // cannot run here, and skips
  kFailed,       // strace ended for another reason, or did not hold every thread in time: a fault
                 // (a process stuck, a tracer that hangs) that fails the case
};

// strace run on a thread of its own, attached by `strace <options> -p <pid>` to a running
// process; it ends with that process (or a kill of it). The object waits for it when it goes, so
// the process must end before then.
class AttachedStrace {
 public:
  AttachedStrace(const std::vector<std::string>& options, pid_t pid);
  ~AttachedStrace();
  AttachedStrace(const AttachedStrace&) = delete;
  AttachedStrace& operator=(const AttachedStrace&) = delete;

  // Waits up to `limit` until this strace (not another tracer) holds every thread of the
  // process; what else came, and why, goes to `why`.
  TraceAttach waitAttached(std::chrono::milliseconds limit, std::string* why);

 private:
  pid_t pid_;
  pid_t before_;  // the process's tracer when this one started (0: none)
  bool started_ = false;
  std::atomic<bool> ended_{false};
  std::string output_;  // strace's own messages; read once ended_ is set
  std::thread tracer_;
};

}  // namespace testsupport
