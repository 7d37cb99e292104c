/*
 * Records, under one mutex, which entry the write stage holds and since when, so that another
 * thread can ask once per entry whether it ran past a limit.
 */
#include "warden/engine/restore/restore_entry_wait.h"

void RestoreEntryWait::begin(const std::string& target, Clock::time_point now) {
  std::lock_guard<std::mutex> lock(mutex_);
  busy_ = true;
  said_ = false;
  target_ = target;
  since_ = now;
}

void RestoreEntryWait::end() {
  std::lock_guard<std::mutex> lock(mutex_);
  busy_ = false;
}

bool RestoreEntryWait::overdue(Clock::duration limit, Clock::time_point now, std::string* target,
                               Clock::duration* waited) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The test is strictly longer: a wait equal to the limit is not overdue.
  if (!busy_ || said_ || now - since_ <= limit) return false;
  said_ = true;
  *target = target_;
  *waited = now - since_;
  return true;
}
