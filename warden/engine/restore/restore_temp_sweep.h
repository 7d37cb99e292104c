#pragma once

#include <string>

#include "warden/state/service_state.h"

// Empties "restore-temp-files" of the data directory `data_dir`, keeping only the temporary
// file that `resume` names (none when it names nothing there): run when the service starts
// (when no resume point survives) and when a restore run ends, whatever its end. 0, or -1
// when something could not be deleted (logged).
int sweepRestoreTempFiles(const std::string& data_dir, const FileRestoreResumePoint& resume);
