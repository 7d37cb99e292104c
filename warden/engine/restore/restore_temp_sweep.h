#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "warden/engine/restore/restore_target.h"
#include "warden/state/service_state.h"

// Empties "restore-temp-files" of the data directory `data_dir`, keeping only the temporary
// file that `resume` names (none when it names nothing there): run when the service starts
// (when no resume point survives) and when a restore run ends, whatever its end. 0, or -1
// when something could not be deleted (logged).
int sweepRestoreTempFiles(const std::string& data_dir, const FileRestoreResumePoint& resume);

// What sweepRestoreHiddenNames found.
enum HiddenSweepResult {
  HIDDEN_SWEEP_OK = 0,
  HIDDEN_SWEEP_FAILED = -1,    // a name could not be handled now (logged); it is tried again later
  HIDDEN_SWEEP_REFUSED = -2,   // a copy of the ledger kept aside (refused, or damaged) could not
                               // be salvaged (restore_ledger_salvage.h): it stays (logged)
};

// Handles the hidden names that restores made in drive folders and recorded in the data
// directory's ledger (platform/files/hidden/hidden_names.h), whatever crash came between: run when the
// service starts and at the start and the end of every restore run. Each folder of a user's
// that a restore meant to replace and that gets its name back, or a visible name beside it, is
// told by a RESTORE_WARNING activity entry with where it is now, reported to the server as the
// running task's that set it aside (where the ledger names it); the paths are shown by the
// drive letters of `drives`. What waits to be given back, and a ledger that could not be read,
// are said too (restore_waiting_names.h), as the running task `task_id`'s when it is not 0;
// `said` keeps one run from saying a thing twice. A ledger that could not be read, or an entry
// that could not be given back, is HIDDEN_SWEEP_FAILED.
HiddenSweepResult sweepRestoreHiddenNames(const std::string& data_dir, const DriveFolderLookup& drives,
                                          uint64_t task_id = 0, std::set<std::string>* said = nullptr);

// The ledger file was refused, or had damaged records (starting at the offsets `damaged`), and
// is kept as `set_aside`: the error lines that name both and say what it may leave hidden.
void logRefusedHiddenNames(const std::string& ledger, const std::string& set_aside, const std::vector<size_t>& damaged);

// A write or sync of the ledger failed with `error` (an errno value): the error line.
void logUnsureHiddenNames(const std::string& ledger, int error);

// Whether a copy of the ledger refused or damaged is still kept in the data directory
// `data_dir` (its salvage failed): the names it recorded may be left hidden on the drives. While
// one is, each call says so for each copy (warnOfKeptLedgerCopy: the drives and folders, and what
// the user can do), reported to the server as the running task `task_id`'s.
bool warnOfKeptHiddenNames(const std::string& data_dir, uint64_t task_id);
