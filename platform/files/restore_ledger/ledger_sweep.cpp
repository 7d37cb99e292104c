#include "platform/files/restore_ledger/ledger_sweep.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/entry_instance.h"
#include "platform/files/file_system_magic.h"
#include "platform/files/folder_tree.h"
#include "platform/files/held_file_removal.h"
#include "platform/files/restore_ledger/kept_entry.h"
#include "platform/files/restore_ledger/staging_contents.h"
#include "platform/files/rename_without_replacing.h"
#include "platform/files/unique_fd.h"

namespace platform {
namespace {

constexpr int kHeldFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

ContainedPath PathIn(const LedgerRecord& r, const std::string& name) {
  return {r.folder.root, JoinRelative(r.folder.relative, name)};
}

// The entry under the name of `r` (the user's) gets its own name back where that is free, else a
// visible kept name beside it.
bool GiveBack(int folder, const LedgerRecord& r, SweepReport* report, int* error) {
  std::string name = r.original;
  int rc = RenameWithoutReplacing(folder, r.name, folder, name);
  for (int number = 1; rc == EEXIST && number <= kKeptNames; ++number) {
    name = KeptFolderName(r.original, number);
    rc = RenameWithoutReplacing(folder, r.name, folder, name);
  }
  if (rc != 0) {
    *error = rc;
    return false;
  }
  report->kept.push_back({PathIn(r, name), PathIn(r, r.original), r.task});
  return true;
}

// The agent's file, held open as `held` from the look that proved it, goes from `r`'s name: a name
// removed after a check could meanwhile hold another user's file, so it is moved into a folder of
// the agent's own and proven there on `held` first; another user's entry met is put back, whole,
// and the record waits (ESTALE) for a sweep that finds what the name holds then.
bool RemovedHeld(int folder, const LedgerRecord& r, int held, const AsideFolder& aside, int* error, RaceWindow* race) {
  int own = -1;
  std::string own_name;
  int rc = aside(folder, r.folder, &own, &own_name);
  if (rc == 0) rc = RemoveHeldFile(folder, r.name, held, own, own_name, race);
  if (rc == 0 || rc == ENOENT) return true;
  // Another's entry that could not be put back stays in the staging folder, which stays, said.
  *error = rc == kNotPutBack ? EEXIST : rc;
  return false;
}

// An entry under the name of a staging folder that nothing proves the agent's (another's tree
// swapped in) takes a visible name beside it, never deleted: its name without the leading dot,
// kept ("harbrix-restore-... (kept by restore)"), and is said.
bool ShowUnproven(int folder, const LedgerRecord& r, SweepReport* report, int* error) {
  const std::string visible = r.name.substr(1);
  int rc = EEXIST;
  std::string name;
  for (int number = 1; rc == EEXIST && number <= kKeptNames; ++number) {
    name = KeptFolderName(visible, number);
    rc = RenameWithoutReplacing(folder, r.name, folder, name);
  }
  if (rc != 0) {
    *error = rc;
    return false;
  }
  report->shown.push_back({PathIn(r, name), PathIn(r, r.name), r.task});
  return true;
}

// The folder the agent made to assemble files in: opened once, and emptied of the agent's own
// through that descriptor only where it is proven the very folder recorded (its file system, its
// inode and birth time on one that keeps them, or the mark of the agent's it holds), for a user who can
// rename in its folder may have put another's tree under its name; its name goes last, by a call
// that fails on anything but that folder emptied. What else it holds stays in it, and so does the
// folder, said. A folder not proven that holds anything takes a visible name, said.
bool SweepStaging(int folder, LedgerRecord* found, const FileSystemIdentity& here, SweepReport* report, int* error,
                  RaceWindow* race) {
  const LedgerRecord& r = *found;
  UniqueFd staging(openat(folder, r.name.c_str(), kHeldFolderFlags));
  if (!staging.valid()) {
    if (errno == ENOENT) return true;
    if (errno != ENOTDIR && errno != ELOOP) *error = errno;
    return false;
  }
  struct stat held;
  if (fstat(staging.get(), &held) != 0) {
    *error = errno;
    return false;
  }
  // Its number is the folder made only where the file system keeps numbers, and with the birth time
  // recorded where one was: a number freed is handed on.
  const bool numbered = r.inode != 0 && held.st_ino == r.inode && KeepsEntryNumbers(here.fs_type) &&
                        SameFileSystem(r.place, here) && (r.born_ns == 0 || BirthTimeOf(staging.get()) == r.born_ns);
  const bool proven = numbered || StagingMarkHolds(staging.get(), r);
  if (!proven) {
    // Made, and the service killed before it was recorded again, which comes before the folder
    // holds anything but its mark (then a part of it at most); or a folder whose number proves
    // nothing now. Its name goes by the one call that names it, which fails on anything but an
    // empty folder: at worst an empty folder another put there meanwhile loses its name.
    if (r.inode == 0) RemovePartMark(staging.get(), r);
    if (unlinkat(folder, r.name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) return true;
    if (errno == ENOTEMPTY || errno == EEXIST) return ShowUnproven(folder, r, report, error);
    *error = errno;
    return false;
  }
  PassRaceWindow(race, folder, r.name);
  const int rc = RemoveOwnStaging(folder, r.name, staging.get(), r, race);
  if (rc == 0 || rc == ENOENT) return true;
  if (rc == ENOTEMPTY) {
    // Said once, not at every start while it stays.
    if (!r.said_away) report->holding.push_back(PathIn(r, r.name));
    found->said_away = true;
  } else {
    *error = rc;
  }
  return false;
}

// Whether the regular file `st`, open as `held`, under the name that held the agent's file is that
// file: known by the identity recorded as it was made (its inode on the very file system, one that
// keeps numbers; its size; its birth time where one was kept), never by its size or emptiness,
// which any user's file may show, for a user may rename another's file in under the name.
bool AgentsFile(const LedgerRecord& r, const FileSystemIdentity& here, int held, const struct stat& st) {
  if (!KeepsEntryNumbers(here.fs_type) || !SameFileSystem(r.place, here) || st.st_ino != r.file_inode) return false;
  if (!r.marked) return true;
  return static_cast<uint64_t>(st.st_size) == r.file_size && (r.born_ns == 0 || BirthTimeOf(held) == r.born_ns);
}

// The agent's placeholder at a visible name: it goes only while it is proven exactly that
// (LookAtPlaceholder). A file that may be what a crash left of it, or a user's, stays, and so
// does its record, said with its path: no run may take it for the user's file. Anything else
// there is not the agent's, and stays; the record goes.
bool SweepPlaceholder(int folder, const LedgerRecord& r, SweepReport* report, int* error, RaceWindow* race,
                      const AsideFolder& aside) {
  PlaceholderLook look = PlaceholderLook::kOther;
  UniqueFd held;
  const int looked = LookAtPlaceholder(folder, r, &look, &held);
  if (looked == ENOENT) return true;
  if (looked != 0) {
    *error = looked;
    return false;
  }
  if (look == PlaceholderLook::kUnproven) {
    report->unproven.push_back(PathIn(r, r.name));
    return false;
  }
  return look == PlaceholderLook::kOther || RemovedHeld(folder, r, held.get(), aside, error, race);
}

// Whether the user's entry that `r` (a record of an earlier version's hidden name that is not
// found) recorded stands at its own name still, proven the very entry on the very mount: the
// agent was stopped between the record and the making of the name.
bool NeverMoved(int folder, const LedgerRecord& r, const FileSystemIdentity& here) {
  EntryInstance now;
  if (r.original.empty() || EntryInstanceAt(folder, r.original, &now) != 0) return false;
  EntryInstance recorded;
  recorded.inode = r.inode;
  recorded.changed_ns = r.entry_changed_ns;
  recorded.mount = r.entry_mount;
  recorded.boot = r.boot;
  return SameEntryInstance(recorded, now, KeepsEntryNumbers(here.fs_type));
}

// The user's entry under its visible kept name: given back where nothing stands at its own name,
// else left where it is, visible, and said once. Nothing a user can do to it (an edit, a chmod, a
// move away and back) is told apart by any time or number, so nothing of it is ever deleted here:
// it stays until its user removes it.
// Given back while the run of its task may still come, its record stays as kGivenBack.
bool SettleKept(int folder, LedgerRecord* r, SweepReport* report, int* error, uint64_t running) {
  struct stat at_name;
  if (fstatat(folder, r->original.c_str(), &at_name, AT_SYMLINK_NOFOLLOW) == 0) {
    report->kept.push_back({PathIn(*r, r->name), PathIn(*r, r->original), r->task});
    return true;
  }
  const int rc = errno == ENOENT ? RenameWithoutReplacing(folder, r->name, folder, r->original) : errno;
  if (rc == 0) {
    report->kept.push_back({PathIn(*r, r->original), PathIn(*r, r->original), r->task});
    if (!MayStillRun(r->task, running)) return true;
    r->kind = LedgerRecordKind::kGivenBack;
    return false;
  }
  if (rc != EEXIST) {
    *error = rc;
    return false;
  }
  report->kept.push_back({PathIn(*r, r->name), PathIn(*r, r->original), r->task});
  return true;
}

bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Whether the ledger's name is of the form its kind is made with: a ledger that says otherwise is
// not believed.
bool NameOfItsKind(const LedgerRecord& r) {
  if (!PlainName(r.name)) return false;
  switch (r.kind) {
    case LedgerRecordKind::kPlaceholder: return true;
    case LedgerRecordKind::kStaging: return IsHiddenName(r.name);
    case LedgerRecordKind::kStandIn:
    case LedgerRecordKind::kSetAside: return IsHiddenName(r.name) || (PlainName(r.original) && IsKeptName(r.name, r.original));
    case LedgerRecordKind::kGivenBack: return PlainName(r.original) && IsKeptName(r.name, r.original);
  }
  return false;
}

// Whether the folder found at the record's place, on the file system `here`, is on the one
// recorded: by its serial where either tells one, by its numbers where the file system keeps
// them; a file system that tells neither (FUSE without a serial) is taken by its type, for every
// step there acts on visible names and deletes only an entry of the very mount recorded.
bool AtRecordedPlace(const LedgerRecord& r, const FileSystemIdentity& here) {
  if (r.place.fs_type != here.fs_type) return false;
  if (!r.place.volume.empty() || !here.volume.empty() || KeepsEntryNumbers(here.fs_type)) {
    return SameFileSystem(r.place, here);
  }
  return true;
}

// Whether the open folder `folder` is on the mount instance `r` recorded.
bool OnItsMount(int folder, const LedgerRecord& r) {
  EntryInstance now;
  return EntryInstanceAt(folder, "", &now) == 0 && now.mount == r.entry_mount && now.boot == r.boot;
}

// A staging folder's wait is never said: its `said_away` tells that it was said to hold another's
// entry (SweepStaging).
void NoteAway(LedgerRecord* r, SweepReport* report) {
  report->away.push_back({r->folder, r->name, r->original, r->task, HoldsUsersEntry(r->kind), !r->said_away});
  if (r->kind != LedgerRecordKind::kStaging) r->said_away = true;
}

// The name that held the agent's file first holds it still: opened once (a link not followed,
// nothing of the file's opened), proven on that descriptor, and removed through it. A file there
// on a file system that keeps no identity of its entries (FUSE, FAT, exFAT) is removed by no
// inference: it stays under its visible name, said once (SweepReport::left). Else it is left to
// what stands there.
bool SweptStandIn(int folder, const LedgerRecord& r, const FileSystemIdentity& here, SweepReport* report, int* error,
                  RaceWindow* race, const AsideFolder& aside, bool* handled) {
  *handled = false;
  UniqueFd held(openat(folder, r.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat st;
  if (!held.valid() || fstat(held.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (!AgentsFile(r, here, held.get(), st)) {
    if (KeepsEntryNumbers(here.fs_type)) return false;
    *handled = true;
    report->left.push_back({PathIn(r, r.name), PathIn(r, r.original), r.task});
    return true;
  }
  *handled = true;
  return RemovedHeld(folder, r, held.get(), aside, error, race);
}

// The entry under the record's name, `st`.
bool SweepFound(int folder, LedgerRecord* found, const FileSystemIdentity& here, const struct stat& st,
                SweepReport* report, int* error, RaceWindow* race, const AsideFolder& aside, uint64_t running) {
  const LedgerRecord& r = *found;
  switch (r.kind) {
    case LedgerRecordKind::kStaging: return S_ISDIR(st.st_mode) && SweepStaging(folder, found, here, report, error, race);
    case LedgerRecordKind::kPlaceholder: return SweepPlaceholder(folder, r, report, error, race, aside);
    case LedgerRecordKind::kStandIn:
      if (S_ISREG(st.st_mode)) {
        bool handled = false;
        const bool settled = SweptStandIn(folder, r, here, report, error, race, aside, &handled);
        if (handled) return settled;
      }
      break;
    case LedgerRecordKind::kSetAside: break;
    case LedgerRecordKind::kGivenBack: return true;
  }
  // An earlier version's hidden name is never deleted on a guess.
  if (IsHiddenName(r.name)) return GiveBack(folder, r, report, error);
  return SettleKept(folder, found, report, error, running);
}

// Whether the user's entry that `r` kept under a visible name that is free now stands at its own
// name again (its user moved it back) while the run of its task may still come: its record then
// stays, as kGivenBack.
bool StandsBackForItsRun(int folder, LedgerRecord* r, uint64_t running) {
  if (!HoldsUsersEntry(r->kind) || IsHiddenName(r->name) || !MayStillRun(r->task, running)) return false;
  // Only a name proven free lets the record go: one that cannot be looked at may hold the entry.
  struct stat st;
  if (fstatat(folder, r->original.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) return false;
  r->kind = LedgerRecordKind::kGivenBack;
  return true;
}

}  // namespace

bool MayStillRun(uint64_t task, uint64_t running) {
  return running == kAnyTaskMayRun || (running != kNoTaskRuns && task == running);
}

bool HoldsUsersEntry(LedgerRecordKind kind) { return kind == LedgerRecordKind::kSetAside || kind == LedgerRecordKind::kStandIn; }

bool SweepHiddenEntry(LedgerRecord* waiting, SweepReport* report, int* error, RaceWindow* race,
                      const AsideFolder& aside, uint64_t running) {
  const LedgerRecord& record = *waiting;
  *error = 0;
  if (!NameOfItsKind(record)) return true;
  // The entry stands at its name, visible: its record only waits for its task's run to end.
  if (record.kind == LedgerRecordKind::kGivenBack) return !MayStillRun(record.task, running);
  UniqueFd folder;
  const int opened = OpenFolderBelow(record.folder, &folder);
  // Any error but absence is no proof the folder is gone: the record waits, and the error is told.
  if (opened != 0 && opened != ENOENT && opened != ENOTDIR) {
    *error = opened;
    return false;
  }
  FileSystemIdentity here;
  const int looked = opened != 0 ? 0 : FileSystemIdentityOf(folder.get(), &here);
  if (looked != 0) {
    *error = looked;
    return false;
  }
  // Not there now (a drive away, a folder moved): it waits.
  if (opened != 0) {
    NoteAway(waiting, report);
    return false;
  }
  // What stands under the name is acted on by what proves it (the agent's mark or content, the
  // kept entry's mount instance), on whatever volume stands at the place.
  struct stat st;
  if (fstatat(folder.get(), record.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (record.kind != LedgerRecordKind::kStaging) waiting->said_away = false;
    return SweepFound(folder.get(), waiting, here, st, report, error, race, aside, running);
  }
  if (errno != ENOENT) {
    *error = errno;
    return false;
  }
  // A name found missing proves its entry gone only on the file system recorded (another volume at
  // the place may be one it never stood on), and a staging folder's only on the very mount it was
  // made on (another may show the same serial): else it waits, so that what stands under it is
  // handled once its own volume is back.
  const bool recorded_place = record.kind == LedgerRecordKind::kStaging && record.entry_mount != 0
                                  ? OnItsMount(folder.get(), record)
                                  : AtRecordedPlace(record, here);
  if (!recorded_place) {
    NoteAway(waiting, report);
    return false;
  }
  waiting->said_away = false;
  if (StandsBackForItsRun(folder.get(), waiting, running)) return false;
  // Nothing under its name: settled, for a visible name hides nothing. An earlier version's hidden
  // entry that is not at its place is said with its name, which a search of the drive finds.
  if (IsHiddenName(record.name) && HoldsUsersEntry(record.kind) && !NeverMoved(folder.get(), record, here)) {
    report->lost.push_back({record.folder, record.name, record.original, record.task, true});
  }
  return true;
}

}  // namespace platform
