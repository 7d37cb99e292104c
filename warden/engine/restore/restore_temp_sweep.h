#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/files/restore_ledger/ledger_sweep.h"
#include "warden/engine/restore/restore_target.h"
#include "warden/state/service_state.h"

// Empties "restore-temp-files" of the data directory `data_dir`, keeping only the temporary
// file that `resume` names (none when it names nothing there): run when the service starts
// (when no resume point survives) and when a restore run ends, whatever its end. 0, or -1
// when something could not be deleted (logged).
int sweepRestoreTempFiles(const std::string& data_dir, const FileRestoreResumePoint& resume);

// What sweepRestoreLedger found.
enum HiddenSweepResult {
  HIDDEN_SWEEP_OK = 0,
  HIDDEN_SWEEP_FAILED = -1,    // a record could not be handled now (logged); it is tried again later
};

// Finishes what a crash interrupted of the names that restores made in drive folders and recorded
// in the data directory's ledger (platform/files/restore_ledger/placement_ledger.h): run off the service's start
// (restore_start_sweep.h) and at the start and the end of every restore run. What it settles or
// leaves is said (restore_waiting_names.h), as the running task `task_id`'s when it is not 0; `said`
// keeps one run from saying a thing twice. A ledger refused or damaged is set aside and said once,
// and fails nothing: nothing it recorded was hidden. A ledger that could not be read, or a record
// that could not be handled, is HIDDEN_SWEEP_FAILED. `running` tells whose runs may still come
// (platform/files/restore_ledger/ledger_sweep.h): a user's entry that stands at its name again
// while its task's run may still come is set aside again by that run, never replaced.
HiddenSweepResult sweepRestoreLedger(const std::string& data_dir, const DriveFolderLookup& drives,
                                     uint64_t task_id = 0, std::set<std::string>* said = nullptr,
                                     uint64_t running = platform::kNoTaskRuns);

// A write or sync of the ledger failed with `error` (an errno value): the error line.
void logUnsureHiddenNames(const std::string& ledger, int error);
