#pragma once

#include <cstdint>
#include <string>

// Says a cause at a backup run: the activity entry `type` of running task `running_task_id`
// (its low 32 bits, as activity entries carry it) with the cause as its "reason", reported to
// the server.
void addRunReason(int type, uint64_t running_task_id, const std::string& reason);
