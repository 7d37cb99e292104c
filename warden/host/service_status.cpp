/*
 * Keeps the last status reported to the service manager and the check-point counter behind one
 * mutex, so a check-then-report such as reportStopPendingIfRunning is a single step. Every report
 * goes through reportLocked, which copies the last status, fills the fields the new state
 * dictates, stores it, and forwards it to the manager. resetServiceStatus must run before a new
 * dispatcher run so that the counter begins at 1 again.
 */
#include "warden/host/service_status.h"

#include <errno.h>

#include <mutex>

#include "warden/host/service_context.h"

namespace WS {
namespace {

constexpr uint32_t kFirstCheckPoint = 1;

std::mutex g_mutex;
platform::ServiceStatus g_status;            // guarded by g_mutex
uint32_t g_check_point = kFirstCheckPoint;  // guarded by g_mutex

// With g_mutex held.
int reportLocked(platform::ServiceState state, int32_t exit_code) {
  // Starting from the last status keeps the fields the switch leaves alone, such as
  // controls_accepted on stopped.
  platform::ServiceStatus next = g_status;
  next.state = state;
  next.exit_code = exit_code;
  switch (state) {
    case platform::ServiceState::kStartPending:
      next.controls_accepted = 0;
      // Both pending states draw from one counter, so check points keep rising from the start
      // through the stop.
      next.check_point = g_check_point++;
      next.wait_hint_ms = kPendingWaitHintMs;
      break;
    case platform::ServiceState::kStopPending:
      next.controls_accepted = kRunningControls;
      next.check_point = g_check_point++;
      next.wait_hint_ms = kPendingWaitHintMs;
      break;
    case platform::ServiceState::kRunning:
      next.controls_accepted = kRunningControls;
      // A zero check point and wait hint tell a waiting caller that the state is settled.
      next.check_point = 0;
      next.wait_hint_ms = 0;
      break;
    case platform::ServiceState::kStopped:
      next.check_point = 0;
      next.wait_hint_ms = 0;
      break;
  }
  g_status = next;
  platform::ServiceManager* manager = serviceManager();
  return manager != nullptr ? manager->ReportStatus(next) : -EINVAL;
}

}  // namespace

int reportStartPending() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return reportLocked(platform::ServiceState::kStartPending, 0);
}

int reportRunning() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return reportLocked(platform::ServiceState::kRunning, 0);
}

int reportStopPending() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return reportLocked(platform::ServiceState::kStopPending, 0);
}

int reportStopped(int32_t exit_code) {
  std::lock_guard<std::mutex> lock(g_mutex);
  return reportLocked(platform::ServiceState::kStopped, exit_code);
}

bool reportStopPendingIfRunning() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_status.state != platform::ServiceState::kRunning) return false;
  // The report's result is dropped; true only says that the state changed.
  reportLocked(platform::ServiceState::kStopPending, 0);
  return true;
}

bool reportStopProgress() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_status.state != platform::ServiceState::kStopPending) return false;
  reportLocked(platform::ServiceState::kStopPending, 0);
  return true;
}

bool reportStartProgress() {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_status.state != platform::ServiceState::kStartPending) return false;
  reportLocked(platform::ServiceState::kStartPending, 0);
  return true;
}

platform::ServiceStatus currentServiceStatus() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_status;
}

void resetServiceStatus() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_status = platform::ServiceStatus();
  g_check_point = kFirstCheckPoint;
}

}  // namespace WS
