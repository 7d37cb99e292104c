#pragma once

#include <cstdint>

namespace kov {

// Microseconds of the monotonic clock: unaffected by changes of the wall-clock time.
int64_t monotonicMicroseconds();

// A stopwatch in microseconds.
class ElapsedTimer {
 public:
  static constexpr int64_t USEC_PER_SEC = 1000000;

  // Stores and returns the present time in microseconds.
  int64_t start();
  // Microseconds since start(), or -1 when it was never started.
  int64_t usElapsed() const;

 private:
  int64_t m_usec_start_time = -1;
};

}  // namespace kov
