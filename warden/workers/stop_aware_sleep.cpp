#include "warden/workers/stop_aware_sleep.h"

#include <chrono>

#include "warden/state/service_state.h"

void StopAwareSleep::sleepFor(int milliseconds) {
  ServiceState& state = ServiceState::getInstance();
  std::unique_lock<std::mutex> guard(mutex_);
  cond_.wait_for(guard, std::chrono::milliseconds(milliseconds),
                 [&state] { return state.isStopping(); });
}

void StopAwareSleep::wakeAll() {
  std::lock_guard<std::mutex> guard(mutex_);
  cond_.notify_all();
}
