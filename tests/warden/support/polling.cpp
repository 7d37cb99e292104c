/*
 * Sleeps `step` between checks of the condition on a steady clock; the condition is checked at
 * least once, even when `limit` is zero.
 */
#include "tests/warden/support/polling.h"

#include <thread>

namespace warden_test {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
               std::chrono::milliseconds step) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(step);
  }
  return true;
}

}  // namespace warden_test
