#pragma once

#include <string>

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
  HIDDEN_SWEEP_REFUSED = -2,   // the ledger was no regular file of its bound: set aside (logged)
};

// Handles the hidden names that restores made in drive folders and recorded in the data
// directory's ledger (platform/files/hidden_names.h), whatever crash came between: run when the
// service starts and at the start and the end of every restore run. Each folder of a user's
// that a restore meant to replace and that gets its name back, or a visible name beside it, is
// told by a RESTORE_WARNING activity entry, reported to the server, with where it is now; the
// paths are shown by the drive letters of `drives`.
HiddenSweepResult sweepRestoreHiddenNames(const std::string& data_dir, const DriveFolderLookup& drives);

// The ledger file was refused and set aside as `set_aside`: the error line that names both.
void logRefusedHiddenNames(const std::string& ledger, const std::string& set_aside);
