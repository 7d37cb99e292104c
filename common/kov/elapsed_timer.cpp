/*
 * Implements the microsecond stopwatch on CLOCK_MONOTONIC: start() stores a reading, usElapsed()
 * subtracts it from a new one, and a start time of -1 means never started.
 */
#include "common/kov/elapsed_timer.h"

#include <time.h>

namespace kov {

namespace {
constexpr int64_t kNsecPerUsec = 1000;
}  // namespace

int64_t monotonicMicroseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  // Example: 5 s and 2,500,999 ns give 5,002,500 µs; the leftover nanoseconds are cut off, not
  // rounded.
  return static_cast<int64_t>(now.tv_sec) * ElapsedTimer::USEC_PER_SEC + now.tv_nsec / kNsecPerUsec;
}

int64_t ElapsedTimer::start() {
  m_usec_start_time = monotonicMicroseconds();
  return m_usec_start_time;
}

int64_t ElapsedTimer::usElapsed() const {
  if (m_usec_start_time < 0) return -1;
  return monotonicMicroseconds() - m_usec_start_time;
}

}  // namespace kov
