/*
 * Kills the first process that reads a file in a watched folder. A ReadHold callback sends SIGKILL
 * and records the killed pid under a mutex. waitForKill blocks on a condition variable until that
 * pid is set or the limit passes.
 */
#include "tests/warden/engine/restore/e2e/read_trap.h"

#include <signal.h>

namespace restore_e2e {

std::unique_ptr<ReadTrap> ReadTrap::Make(const std::string& folder, std::string* why) {
  std::unique_ptr<ReadTrap> trap(new ReadTrap());
  ReadTrap* self = trap.get();
  trap->hold_ = testsupport::ReadHold::Make(folder, true, [self](pid_t reader) { self->killFirst(reader); }, why);
  if (!trap->hold_) return nullptr;
  return trap;
}

pid_t ReadTrap::waitForKill(std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(mutex_);
  killed_changed_.wait_for(lock, limit, [this] { return killed_ != 0; });
  return killed_;
}

void ReadTrap::killFirst(pid_t reader) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only a kill that succeeds is recorded; if kill fails, killed_ stays 0 and the next reader is
    // tried.
    if (killed_ == 0 && kill(reader, SIGKILL) == 0) killed_ = reader;
  }
  // Notifies after the lock is released, waking waiters that then see killed_ set.
  killed_changed_.notify_all();
}

}  // namespace restore_e2e
