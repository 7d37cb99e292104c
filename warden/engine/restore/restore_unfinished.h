#pragma once

#include <cstdint>
#include <string>

#include "warden/engine/restore/file_restore_context.h"
#include "warden/state/service_state.h"

// A file of this run whose pieces stopped short of its size (the download ended, or what came
// next could not continue it) can never be placed: its temporary file is deleted, the resume
// point cleared, the file reported failed (PATH_RESTORE_ERROR, flag 1) with `reason` in the
// log, and the run marked incomplete. False, with nothing done, when the resume point names no
// file of this run; else true with the file's id in *id (when given).
bool abandonUnfinishedFile(FileRestoreContext& context, ServiceState& state, const char* reason,
                           uint64_t* id = nullptr);
