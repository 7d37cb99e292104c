#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/files/hidden/hidden_sweep.h"
#include "warden/engine/restore/restore_target.h"

// What a sweep of the hidden names (restore_temp_sweep.h) could not settle, said so that a user
// can act: each entry of a user's that waits to be given back (not found under its hidden name,
// its folder or drive not there, or its give-back failed), and a ledger that could not be read.
// Each is a WARNING or ERROR line and a RESTORE_WARNING activity entry, reported to the server as
// the running task `task_id`'s (0: as the task that hid the entry, where the ledger names it).
// Paths are shown by the drive letters of `drives`; the hidden name is given whole, for a search
// of the drive finds it. `said` (optional) holds what was said already in this run, which is not
// said again, and gets what is said now.

void sayWaitingHiddenNames(const std::vector<platform::WaitingName>& waiting, const DriveFolderLookup& drives,
                           uint64_t task_id, std::set<std::string>* said = nullptr);

// A record let go after its looks missed long enough (platform::SweepReport::let_go,
// staging_let_go), said a last time before it is struck: an entry of a user's as a WARNING line
// and a RESTORE_WARNING activity entry (queued for the server) naming the drive path, the
// original path and the hidden name, saying that the agent no longer looks for it; a staging
// folder of the agent's (`staging`: only the agent's copies were in it) as a WARNING line.
// `task_id` as above.
void sayLetGoHiddenName(const platform::WaitingName& entry, bool staging, const DriveFolderLookup& drives,
                        uint64_t task_id);

// Files at a placeholder's name that may be what a crash left of it
// (platform::SweepReport::unproven): each as a WARNING line and a RESTORE_WARNING activity entry
// naming it by its drive letter. `task_id` and `said` as above.
void sayUnprovenPlaceholders(const std::vector<platform::ContainedPath>& unproven, const DriveFolderLookup& drives,
                             uint64_t task_id, std::set<std::string>* said = nullptr);

// The ledger `ledger` could not be read (`error`, an errno value): said as a read failure.
void sayUnreadHiddenNames(const std::string& ledger, int error, uint64_t task_id, std::set<std::string>* said = nullptr);
