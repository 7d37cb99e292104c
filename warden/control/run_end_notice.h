#pragma once

#include <cstdint>
#include <string>

// Says, once per run, that the end of finished run `running_task_id` (its `subaction`, with its
// done ids when `with_done_ids`) waits for the server: in the log and as a warning activity
// entry (1105) of the run, reported to the server once it can be.
void sayRunEndWaits(uint64_t running_task_id, const std::string& subaction, bool with_done_ids);
