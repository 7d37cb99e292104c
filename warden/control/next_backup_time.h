#pragma once

#include <cstdint>

// The earliest next run over every task's schedule (seconds since 1970; 0 when no task has an
// enabled schedule), as the status query reports it. The result is cached in the agent state
// until it has passed (or the task update resets the cache to 0), so the task table is read only
// when the cached run lies behind the control clock's now. A schedule text that is not JSON is
// logged and left out. 0, or -1 when the task table cannot be read (out is 0 then).
int earliestScheduledRun(uint32_t& out);
