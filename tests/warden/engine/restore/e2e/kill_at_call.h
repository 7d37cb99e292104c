#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/traced_process.h"

// Kills a running process, as a power cut would, at the entry of the `when`-th call of `call` that
// names `name` (strace's inject, with its path filter): that call and all after it never run.
// The tracer ends with the process; the object waits for it.
namespace restore_e2e {

class KillAtCall {
 public:
  KillAtCall() = default;
  ~KillAtCall();
  KillAtCall(const KillAtCall&) = delete;
  KillAtCall& operator=(const KillAtCall&) = delete;

  // Attaches to `pid` (all its threads); "" once it is traced, else why it cannot be here. An
  // attach that fails for another reason than a tracer not permitted here (a time-out) fails the
  // running case as well, so that the skip that follows cannot hide it.
  std::string attach(pid_t pid, const std::string& call, const std::string& name, const std::string& log,
                     int when = 1);
  // The same at a call that names any of `names`.
  std::string attach(pid_t pid, const std::string& call, const std::vector<std::string>& names,
                     const std::string& log, int when = 1);

 private:
  std::unique_ptr<testsupport::AttachedStrace> tracer_;
};

}  // namespace restore_e2e
