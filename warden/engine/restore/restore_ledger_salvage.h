#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/hidden/hidden_names.h"
#include "warden/engine/restore/restore_target.h"

// What copies of the ledger of hidden names that were kept aside (refused or damaged) still name
// is given back (platform/files/hidden/ledger_salvage.h), and said: run before each sweep of the ledger.

// The folders of the drive letters A: to Z: that `drives` maps, each once.
std::vector<std::string> driveFoldersOf(const DriveFolderLookup& drives);

// Salvages every copy that `hidden` (the ledger `ledger`) kept aside. Each entry given back under
// a visible name is said by a WARNING and a RESTORE_WARNING activity entry, reported to the
// server, that name where it is and what to do; each copy salvaged is said once and removed.
// True when a copy could not be salvaged and stays (logged): what it names may still be hidden.
bool salvageRestoreLedger(platform::HiddenNameLedger& hidden, const std::string& ledger,
                          const DriveFolderLookup& drives);

// The error line and the RESTORE_WARNING (of the running task `task_id`, reported to the server)
// for a copy of the ledger kept at `copy` that could not be salvaged yet: the folders, by drive,
// where what it names may still be hidden, and what the user can do.
void warnOfKeptLedgerCopy(const std::string& copy, uint64_t task_id, const DriveFolderLookup& drives);
