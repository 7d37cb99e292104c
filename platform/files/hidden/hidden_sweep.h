#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/contained_path.h"
#include "platform/files/hidden/hidden_looks.h"
#include "platform/files/hidden/hidden_record.h"
#include "platform/files/race_window.h"

// What a sweep does with one name of the ledger (hidden_names.h), whatever crash came between.
// A hidden name carries a random part, so whatever stands under it is the agent's doing, whatever
// its inode number (FAT's and FUSE's change on a remount or when memory is short, and ntfs-3g
// hands a deleted file's number on). The sweep deletes only what the agent made and what holds
// nothing of the user's, and never enters another file system:
// - a staging folder of the agent's goes with what it holds;
// - the agent's file that never took its name goes;
// - the agent's placeholder at a visible name goes while it is still exactly that (the random
//   content the agent wrote in it, or empty and of the time it was recorded), on any volume;
//   anything else at the name stays, and the record goes;
// - an entry of the user's set aside, or swapped under a name of the agent's, is always given
//   back: its own name where that is free, else a visible name beside it ("docs (kept by
//   restore)"), by a rename that never replaces it, and the report says where it is.
// A record is never dropped while something stands under its name. A record of the user's entry
// (set aside, or a stand-in that may hold the folder swapped under it) goes only once the entry
// is given back: its name found missing proves nothing (a btrfs subvolume or snapshot, a bind
// mount, a cloned stick or an overlay may stand at the place with the same serial and numbers),
// so it waits, and is told (SweepReport::absent). So does the agent's staging folder, which
// would otherwise stay on the drive for good (it waits untold: nothing of the user's is in it).
// Either may be let go only on evidence gathered over time (hidden_looks.h: misses on separate
// days over kLetGoAfterNs of counted time, each a complete walk of its drive proven the one
// recorded) (SweepReport::let_go): never while something stands under its name, and never unsaid.
// A placeholder's name found missing goes where its file system is proven the one recorded.
namespace platform {

// An entry of a user's that a restore set aside, now under a name of its own again or beside it.
struct KeptFolder {
  ContainedPath where;     // where it is now
  ContainedPath original;  // the name it had
  uint64_t task = 0;       // the running task that set it aside (0: not known)
};

// An entry of a user's that was not found under its hidden name where the ledger has it: its
// record waits for a later sweep.
struct WaitingName {
  ContainedPath folder;         // the folder recorded
  std::string name;             // the hidden name, which a search of the drive finds
  std::string original;         // the name it had
  uint64_t task = 0;            // the running task that hid it (0: not known)
  bool folder_missing = false;  // the folder, or its drive, is not there now (else the name is absent)
  int error = 0;                // the errno value of a give-back that failed (0: not found)
};

struct SweepReport {
  std::vector<KeptFolder> kept;  // entries given back, one each
  size_t waiting = 0;            // names kept for a later sweep
  std::vector<WaitingName> absent;  // those of them that are the user's entries not given back
  // Files at a placeholder's name that may be what a crash left of it (PlaceholderLook::kUnproven):
  // kept, with their records, and said.
  std::vector<ContainedPath> unproven;
  int unread = 0;                   // the errno value of a ledger that could not be read (0: read)
  // Where the ledger file was set aside when it was refused, or kept as it was when records of
  // it were damaged ("" if neither).
  std::string refused;
  std::vector<size_t> damaged;   // where its damaged records started
  std::string cut;               // the ledger file, when a torn record was cut off its end
  // Records of names that missed long enough (hidden_looks.h), nowhere on their drive: the user's
  // entries (not in `absent` then) and the agent's staging folders. They are still in the ledger:
  // the caller says each a last time, then strikes it (HiddenNameLedger::strike), so that a crash
  // between the two says it again instead of never.
  std::vector<WaitingName> let_go;
  std::vector<WaitingName> staging_let_go;
};

// Handles the entry of `record`: true when the record can go, false when it is kept (with
// *error set to an errno value when something failed, 0 when its folder is not there now (ENOENT,
// ENOTDIR) or the entry was not found, which adds it to report->absent when it is the user's, and
// sets *absent when given). Any other error opening its folder is an error, never absence.
// `race` runs where a deletion has proven what it deletes (race_window.h).
bool SweepHiddenEntry(const HiddenRecord& record, SweepReport* report, int* error, bool* absent = nullptr,
                      RaceWindow* race = nullptr);

// Moves the record `record` of a user's entry or of a staging folder, which missed long enough,
// from report->absent to report->let_go (a staging folder to report->staging_let_go).
void NoteLetGo(const HiddenRecord& record, SweepReport* report);

// Whether a record of `kind` may stand for an entry of the user's, so that it goes only once that
// entry is given back.
bool HoldsUsersEntry(HiddenKind kind);

// How many visible names beside its own an entry given back may try before it stays hidden.
constexpr int kKeptNames = 100;

// "<original> (kept by restore)", then " 2", " 3"...: a visible name for an entry beside the
// name it had, cut to fit NAME_MAX on a character boundary.
std::string KeptFolderName(const std::string& original, int number);

}  // namespace platform
