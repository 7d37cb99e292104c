#pragma once

#include <cstdint>
#include <string>

#include "warden/engine/restore/file_restore_context.h"

// The outcome of one finished file or folder of a restore: its done id with the flag (0
// restored, skipped or overwritten; 1 failed) and one activity entry with the code, the
// event {"path": target, "running_task_id"} reported to the server.
void reportRestoreEntry(FileRestoreContext& context, uint64_t id, const std::string& target, int code,
                        int error_flag);
