#pragma once

#include <string>

#include "warden/state/service_state.h"

// Empties "restore-temp-files" of the data directory `data_dir`, keeping only the temporary
// file that `resume` names (none when it names nothing there): run when the service starts
// (when no resume point survives) and when a restore run ends, whatever its end. 0, or -1
// when something could not be deleted (logged). The hidden names of drive folders go too
// (sweepRestoreHiddenNames).
int sweepRestoreTempFiles(const std::string& data_dir, const FileRestoreResumePoint& resume);

// Removes the hidden names that restores made in drive folders and recorded in the data
// directory's ledger (platform/files/hidden_names.h), whatever crash came between: run when the
// service starts and at the start and the end of every restore run. 0, or -1 (logged).
int sweepRestoreHiddenNames(const std::string& data_dir);
