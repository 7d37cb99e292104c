/*
 * Waits at most the given time and ends early on a stop or an interrupt; interrupted_ carries an
 * interrupt made between pauses into the next one.
 */
#include "warden/workers/stop_aware_sleep.h"

#include <chrono>

#include "warden/state/service_state.h"

void StopAwareSleep::sleepFor(int milliseconds) {
  ServiceState& state = ServiceState::getInstance();
  std::unique_lock<std::mutex> guard(mutex_);
  cond_.wait_for(guard, std::chrono::milliseconds(milliseconds),
                 [this, &state] { return interrupted_ || state.isStopping(); });
  // Cleared before the mutex is released, so each interrupt ends one pause.
  interrupted_ = false;
}

void StopAwareSleep::interrupt() {
  std::lock_guard<std::mutex> guard(mutex_);
  interrupted_ = true;
  cond_.notify_all();
}

void StopAwareSleep::wakeAll() {
  std::lock_guard<std::mutex> guard(mutex_);
  cond_.notify_all();
}
