#pragma once

#include <cstdint>
#include <string>

#include "warden/engine/restore/file_restore_context.h"

// The outcome of one finished file or folder of a restore: its done id with the flag (0
// restored, skipped or overwritten; 1 failed) and one activity entry with the code, the
// event {"path": target, "running_task_id"} reported to the server.
void reportRestoreEntry(FileRestoreContext& context, uint64_t id, const std::string& target, int code,
                        int error_flag);

// The entries the write stage restored become reportable (done ids and activity entries, as
// above) once a sync of every file system they were placed on has put their data and names on
// disk; those that a failed sync covered are reported failed instead (they may stand, but a
// power cut could take them back), and the run is incomplete. 0, or the errno of the sync that
// failed. Without `sync` they become reportable at once (only to measure what the syncs cost).
int settlePlacedEntries(FileRestoreContext& context, bool sync = true);

// The entries still waiting could not be made durable: each is reported failed and the run
// incomplete.
void failPlacedEntries(FileRestoreContext& context);
