#pragma once

#include <cstdint>

namespace kov {

// Sleeps for that many microseconds on the monotonic clock; a signal does not cut it short.
void usleep(uint64_t microseconds);

}  // namespace kov
