#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/contained_path.h"
#include "platform/files/restore_ledger/ledger_record.h"
#include "platform/files/race_window.h"

// What a sweep does with one record of the ledger (placement_ledger.h), whatever crash came between.
// It only finishes what the crash interrupted, at the record's place (a folder or drive not there
// makes the record wait, and so does a name found missing on another volume than the one recorded):
// - a staging folder of the agent's goes with what of its own it holds (staging_contents.h); what
//   else it holds stays in it, and so does the folder, said (SweepReport::holding); a folder not
//   proven the one made that holds anything is given a visible name and said
//   (SweepReport::shown); the agent's file that never took its name goes where the identity
//   recorded as it was made proves it, and stays visible, said (SweepReport::left), on a file
//   system that keeps none; the agent's placeholder goes while it is still exactly that;
// - the user's entry that a restore moved out of its way under its visible kept name
//   (kept_entry.h): when nothing stands at its own name, it is given back; else it stays where it
//   is, visible, and is said once (SweepReport::kept). It is never deleted: nothing tells an
//   entry as it was set aside from one its user changed since, so it stays until its user
//   removes it;
// - an entry that an earlier version hid under a name of the agent's (kHiddenNamePrefix) found at
//   its place is given back, or renamed to a kept name beside it; never deleted.
// A record whose entry is settled goes; nothing is looked for anywhere but at its place.
namespace platform {

// An entry of a user's that a restore moved out of its way, given back or left visible.
struct KeptFolder {
  ContainedPath where;     // where it is now (the name it had, when given back)
  ContainedPath original;  // the name it had
  uint64_t task = 0;       // the running task that set it aside (0: not known)
};

// A record that cannot be settled now, or an entry an earlier version hid that is not at its place.
struct WaitingName {
  ContainedPath folder;         // the folder recorded
  std::string name;             // the name recorded
  std::string original;         // the name it had
  uint64_t task = 0;            // the running task that set it aside (0: not known)
  bool users = false;           // it may stand for an entry of the user's
  bool newly = false;           // away: it was not away at the sweep before (to be said)
};

struct SweepReport {
  std::vector<KeptFolder> kept;  // entries given back or left visible beside their name, one each
  size_t waiting = 0;            // records kept for a later sweep (away, unproven or failed)
  // Records whose folder, drive or file system is not there now: they wait, and are kept.
  std::vector<WaitingName> away;
  // Entries an earlier version hid under a name of the agent's, not at their place: struck, and
  // said with that name, which a search of the drive finds.
  std::vector<WaitingName> lost;
  // Staging folders of the agent's that hold what is not its own: they stay, with it; each is in
  // the report of one sweep only.
  std::vector<ContainedPath> holding;
  // Entries under the name of a staging folder that nothing proves the agent's, now under a visible
  // name beside it (`where`; `original`: the name they were found under).
  std::vector<KeptFolder> shown;
  // Files under a kept name that held the agent's file, on a file system that keeps no identity of
  // its entries (FUSE, FAT, exFAT): what a crash left of the agent's file, or another's file renamed
  // in under the name, which nothing tells apart. They stay where they are, visible; their records
  // go, so each is said once (`original`: the name the agent's file was to take).
  std::vector<KeptFolder> left;
  // Files at a placeholder's name that may be what a crash left of it (PlaceholderLook::kUnproven):
  // kept, with their records, and said.
  std::vector<ContainedPath> unproven;
  int unread = 0;                   // the errno value of a ledger that could not be read (0: read)
  // Where the ledger file was set aside when it was refused, or kept as it was when records of
  // it were damaged ("" if neither).
  std::string refused;
  std::vector<size_t> damaged;   // where its damaged records started
  std::string cut;               // the ledger file, when a torn record was cut off its end
  // The ledger a writer of it left is gone, replaced or cut short by something else, and no set-
  // aside or cut says so: what it recorded is not known.
  bool ledger_lost = false;
};

// A folder of the agent's own on the mount of the open folder `parent` (the contained path
// `where`), open as *folder, and a fresh name in it: a file of the agent's goes by way of it
// (held_file_removal.h). 0 or an errno value.
using AsideFolder = std::function<int(int parent, const ContainedPath& where, int* folder, std::string* name)>;

// Which tasks' runs may still place files at the names their records kept: every task at the
// service's start (any may be resumed), a run's own task at its start, none once a run ended.
constexpr uint64_t kNoTaskRuns = 0;
constexpr uint64_t kAnyTaskMayRun = ~uint64_t{0};

// Whether the run of `task` may still come, as `running` tells (kNoTaskRuns, kAnyTaskMayRun, or the
// one task whose run does).
bool MayStillRun(uint64_t task, uint64_t running);

// Handles the entry of `record`: true when the record can go, false when it is kept (with *error
// set to an errno value when something failed; 0 when it waits, in report->away, with
// record->said_away set). A file of the agent's goes by way of a folder `aside` gives, asked only
// then. `race` runs where a deletion has proven what it deletes (race_window.h). A user's entry
// that stands at its own name again while the run of the task that set it aside may still come
// (`running`) keeps its record, as kGivenBack, until that run has ended: the run sets it aside
// again rather than replace it.
bool SweepHiddenEntry(LedgerRecord* record, SweepReport* report, int* error, RaceWindow* race,
                      const AsideFolder& aside, uint64_t running = kNoTaskRuns);

// Whether a record of `kind` may stand for an entry of the user's.
bool HoldsUsersEntry(LedgerRecordKind kind);

}  // namespace platform
