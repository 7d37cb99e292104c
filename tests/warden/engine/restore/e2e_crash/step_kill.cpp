/*
 * Arms a hold on opens inside a folder, and on the first open made by a thread of the service
 * attaches a syscall killer to that thread. The accessors let the test poll for this under the
 * same mutex that the callback takes.
 */
#include "tests/warden/engine/restore/e2e_crash/step_kill.h"

#include <sys/stat.h>

namespace restore_e2e {

std::unique_ptr<StepKill> StepKill::Arm(const std::string& folder, pid_t service, int n,
                                        testsupport::SyscallKill::Counts counts, std::string* why) {
  std::unique_ptr<StepKill> step(new StepKill(service, n, std::move(counts)));
  // Captured as a raw pointer rather than owned, since the hold that calls back is itself a member
  // of this object.
  StepKill* self = step.get();
  step->hold_ = testsupport::ReadHold::Make(folder, true, [self](pid_t tid) { self->catchThread(tid); }, why,
                                            testsupport::ReadHold::Held::kOpens);
  if (!step->hold_) return nullptr;
  return step;
}

StepKill::StepKill(pid_t service, int n, testsupport::SyscallKill::Counts counts)
    : service_(service), n_(n), counts_(std::move(counts)) {}

testsupport::SyscallKill* StepKill::killer() {
  std::lock_guard<std::mutex> lock(mutex_);
  return killer_.get();
}

bool StepKill::caught() {
  std::lock_guard<std::mutex> lock(mutex_);
  return caught_;
}

std::string StepKill::why() {
  std::lock_guard<std::mutex> lock(mutex_);
  return why_;
}

void StepKill::catchThread(pid_t tid) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (caught_) return;
  // Another program's open is let through.
  struct stat st;
  const std::string task = "/proc/" + std::to_string(service_) + "/task/" + std::to_string(tid);
  // A tid with no entry under the service's /proc task folder is some other process's thread.
  // Returning leaves caught_ false, so a later open can still be caught.
  if (stat(task.c_str(), &st) != 0) return;
  // Set before attaching, so a single thread is picked even when Attach fails. A failed Attach
  // leaves killer_ null and the reason in why_.
  caught_ = true;
  // The thread waits in its open until this returns, so no call of it goes uncounted.
  killer_ = testsupport::SyscallKill::Attach(service_, tid, n_, counts_, &why_);
}

}  // namespace restore_e2e
