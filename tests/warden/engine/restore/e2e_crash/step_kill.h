#pragma once

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <string>

#include "tests/support/read_hold.h"
#include "tests/support/syscall_kill.h"

// Kills the service at the n-th call that changes a file system (changing_calls.h) of the thread
// that first opens a file in a folder: given the restore's temporary folder, the write stage from
// the moment it opens the first downloaded file, through that file's placement and on. Needs
// fanotify's permission events and the right to trace the service.
namespace restore_e2e {

class StepKill {
 public:
  // Watches `folder` (which must exist) for the process `service`. Null, with `why` set, when
  // opens cannot be held here.
  static std::unique_ptr<StepKill> Arm(const std::string& folder, pid_t service, int n,
                                       testsupport::SyscallKill::Counts counts, std::string* why);
  StepKill(const StepKill&) = delete;
  StepKill& operator=(const StepKill&) = delete;

  // Whether a thread of the service opened a file there, and with that, whether it is traced:
  // null while not (or when tracing was refused, `why()` then says why).
  testsupport::SyscallKill* killer();
  bool caught();
  std::string why();

 private:
  StepKill(pid_t service, int n, testsupport::SyscallKill::Counts counts);
  void catchThread(pid_t tid);

  const pid_t service_;
  const int n_;
  const testsupport::SyscallKill::Counts counts_;
  std::mutex mutex_;
  bool caught_ = false;  // guarded by mutex_, as are the two below
  std::string why_;
  std::unique_ptr<testsupport::SyscallKill> killer_;
  std::unique_ptr<testsupport::ReadHold> hold_;  // last, so its watch ends first
};

}  // namespace restore_e2e
