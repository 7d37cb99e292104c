/*
 * Both methods hold lock_, so changed() tests and records a cause as one step clear() cannot
 * split.
 */
#include "warden/log/said_on_change.h"

bool SaidOnChange::changed(const std::string& cause) {
  std::lock_guard<std::mutex> guard(lock_);
  if (said_ && cause == last_) return false;
  said_ = true;
  last_ = cause;
  return true;
}

void SaidOnChange::clear() {
  std::lock_guard<std::mutex> guard(lock_);
  said_ = false;
  last_.clear();
}
