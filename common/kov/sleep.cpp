/*
 * Sleeps for a number of microseconds on the monotonic clock. It turns the count into an absolute
 * deadline and calls clock_nanosleep again whenever a signal interrupts it.
 */
#include "common/kov/sleep.h"

#include <errno.h>
#include <time.h>

#include <limits>

namespace kov {

namespace {
constexpr uint64_t kUsecPerSec = 1000000;
constexpr long kNsecPerUsec = 1000;
}  // namespace

void usleep(uint64_t microseconds) {
  // Sleep until an absolute deadline so that an interrupted sleep resumes for what is left.
  timespec deadline{};
  ::clock_gettime(CLOCK_MONOTONIC, &deadline);
  // Whole seconds are clamped so that adding them to the current time cannot overflow time_t; a
  // huge request sleeps until just short of the largest time_t.
  const uint64_t max_seconds = static_cast<uint64_t>(std::numeric_limits<time_t>::max() - deadline.tv_sec - 1);
  const uint64_t seconds = microseconds / kUsecPerSec;
  deadline.tv_sec += static_cast<time_t>(seconds < max_seconds ? seconds : max_seconds);
  deadline.tv_nsec += static_cast<long>(microseconds % kUsecPerSec) * kNsecPerUsec;
  // Carry into seconds: if now is 0.7 s and 600000 µs are added, tv_nsec reaches 1300000000, which
  // becomes 300000000 plus one more second.
  if (deadline.tv_nsec >= static_cast<long>(kUsecPerSec) * kNsecPerUsec) {
    deadline.tv_nsec -= static_cast<long>(kUsecPerSec) * kNsecPerUsec;
    ++deadline.tv_sec;
  }
  while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
}

}  // namespace kov
