/*
 * Reads time() and maps its failure value to -1.
 */
#include "warden/state/calendar_clock.h"

#include <ctime>

int64_t systemCalendarSeconds() {
  time_t now = time(nullptr);
  return now == static_cast<time_t>(-1) ? -1 : static_cast<int64_t>(now);
}
