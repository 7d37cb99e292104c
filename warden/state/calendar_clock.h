#pragma once

#include <cstdint>
#include <functional>

// The calendar time in whole seconds, or -1 when it cannot be read. The queues and the agent
// state take one so that tests can drive time; the service uses systemCalendarSeconds.
using CalendarClock = std::function<int64_t()>;

int64_t systemCalendarSeconds();
