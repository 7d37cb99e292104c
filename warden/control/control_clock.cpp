/*
 * Holds one replaceable calendar clock behind a mutex. controlNow copies the installed clock under
 * the lock and calls the copy outside it, falling back to the system seconds when the copy is
 * empty.
 */
#include "warden/control/control_clock.h"

#include <mutex>
#include <utility>

namespace {

std::mutex& clockLock() {
  static std::mutex lock;
  return lock;
}

CalendarClock& installedClock() {
  static CalendarClock clock;
  return clock;
}

}  // namespace

void setControlClock(CalendarClock clock) {
  std::lock_guard<std::mutex> guard(clockLock());
  installedClock() = std::move(clock);
}

int64_t controlNow() {
  CalendarClock clock;
  {
    std::lock_guard<std::mutex> guard(clockLock());
    clock = installedClock();
  }
  return clock ? clock() : systemCalendarSeconds();
}
