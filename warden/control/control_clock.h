#pragma once

#include <cstdint>

#include "warden/state/calendar_clock.h"

// The calendar clock of the control utilities: the time stamp of activity entries and the
// "now" from which the next scheduled backup is found. The service keeps the system clock;
// tests install a fixed one. Changed only while no other thread uses the utilities.
void setControlClock(CalendarClock clock);  // an empty clock restores the system clock
int64_t controlNow();
