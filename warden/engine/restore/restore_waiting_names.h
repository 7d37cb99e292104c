#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/files/restore_ledger/ledger_record.h"
#include "platform/files/restore_ledger/ledger_sweep.h"
#include "warden/engine/restore/restore_target.h"

// What a sweep of the restore's ledger (restore_temp_sweep.h) settled or could not settle, said so
// that a user can act. Each is a WARNING line and a RESTORE_WARNING activity entry, reported to the
// server as the running task `task_id`'s (0: as the task that made the record, where the ledger
// names it). Paths are shown by the drive letters of `drives`. `said` (optional) holds what was
// said already in this run, which is not said again, and gets what is said now.

// Entries of the user's given back to their name, or left visible under their kept name.
void sayKeptEntries(const std::vector<platform::KeptFolder>& kept, const DriveFolderLookup& drives);

// Records whose folder, drive or file system is not there now: each said once when it begins to
// wait (WaitingName::newly), not at every sweep or start while it waits; the agent's own staging
// folders are not said.
void sayAwayRecords(const std::vector<platform::WaitingName>& away, const DriveFolderLookup& drives, uint64_t task_id);

// Entries an earlier version hid under a name of the agent's, not found at their place: said with
// that name, which a search of the drive finds.
void sayLostHiddenNames(const std::vector<platform::WaitingName>& lost, const DriveFolderLookup& drives,
                        uint64_t task_id);

// Files at a placeholder's name that may be what a crash left of it
// (platform::SweepReport::unproven): each named by its drive letter.
void sayUnprovenPlaceholders(const std::vector<platform::ContainedPath>& unproven, const DriveFolderLookup& drives,
                             uint64_t task_id, std::set<std::string>* said = nullptr);

// Staging folders of the agent's that hold another's entry (platform::SweepReport::holding), and
// entries found under a staging folder's name that nothing proved the agent's, now visible
// (platform::SweepReport::shown): each said, the first once per name where `said` is given.
void sayStagingHolding(const std::vector<platform::ContainedPath>& holding, const DriveFolderLookup& drives,
                       uint64_t task_id, std::set<std::string>* said = nullptr);
void sayShownEntries(const std::vector<platform::KeptFolder>& shown, const DriveFolderLookup& drives);

// Files left under a kept name that held the agent's file, on a file system that keeps no identity
// that tells the agent's file from another's (platform::SweepReport::left): each said once, for its
// record goes.
void sayLeftFiles(const std::vector<platform::KeptFolder>& left, const DriveFolderLookup& drives);

// The ledger `ledger` could not be read (`error`, an errno value): said as a read failure.
void sayUnreadHiddenNames(const std::string& ledger, int error, uint64_t task_id, std::set<std::string>* said = nullptr);

// The ledger was refused, or had damaged records (starting at the offsets `damaged`), and is kept as
// `set_aside`, once: what its records named was never hidden, so the user is told to look for
// entries named "... (kept by restore...)", and that folders of the form of the agent's staging
// folders (".harbrix-restore-" and 16 hex digits) stay, for nothing proves them the agent's.
void sayRefusedLedger(const std::string& ledger, const std::string& set_aside, const std::vector<size_t>& damaged,
                      uint64_t task_id);

// Records of the ledger `ledger` were lost, where a torn record was `cut` off its end or else the
// ledger was deleted, cut short or replaced by something other than the agent: said once, with the
// forms of the names what they recorded stands under.
void sayLostLedgerRecords(const std::string& ledger, bool cut, uint64_t task_id);

// Entries of others a run met where it removed a file of its own and could give no visible name
// back (platform::PlacementLedger::takeNotPutBack): each said at once, where it was met.
void sayNotPutBack(const std::vector<platform::ContainedPath>& not_put_back, const DriveFolderLookup& drives,
                   uint64_t task_id);

// Records dropped, oldest first, to keep the ledger within its bound: each named by its visible path.
void sayDroppedRecords(const std::vector<platform::LedgerRecord>& dropped, const DriveFolderLookup& drives);
