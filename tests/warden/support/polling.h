#pragma once

#include <chrono>
#include <functional>

namespace warden_test {

// Checks the condition every `step` until it holds; false once `limit` has passed, a limit
// that only guards against a hang.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
               std::chrono::milliseconds step);

}  // namespace warden_test
