#include "platform/files/hidden/hidden_sweep.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/entry_instance.h"
#include "platform/files/file_system_magic.h"
#include "platform/files/folder_tree.h"
#include "platform/files/unique_fd.h"
#include "platform/files/unreplacing_rename.h"

namespace platform {
namespace {

constexpr char kKeptSuffix[] = " (kept by restore";
constexpr unsigned char kUtf8ContinuationMask = 0xC0;
constexpr unsigned char kUtf8Continuation = 0x80;

// The entry under the name of `r` (the user's) gets its own name back where that is free, else a
// visible one beside it.
bool GiveBack(int folder, const HiddenRecord& r, SweepReport* report, int* error) {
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
  report->kept.push_back({{r.folder.root, JoinRelative(r.folder.relative, name)}, {r.folder.root, JoinRelative(r.folder.relative, r.original)}});
  return true;
}

bool Unlinked(int folder, const std::string& name, int flags, int* error) {
  if (unlinkat(folder, name.c_str(), flags) == 0 || errno == ENOENT) return true;
  *error = errno;
  return false;
}

// The folder the agent made to assemble files in, with what it holds: opened once, and deleted
// whole through that descriptor only where it is proven the very folder recorded (its file system
// and its inode on one that keeps them, or the mark of the agent's it holds), for a user who can
// rename in its folder may have put another's tree under its name, which is seen by all; its name
// goes last, by a call that fails on anything but that folder emptied. An empty folder holds
// nothing of anyone, and goes; anything else stays, and so does its record (untold: nothing of the
// user's was put in it).
bool SweepStaging(int folder, const HiddenRecord& r, const HiddenRecord& here, int* error, RaceWindow* race) {
  UniqueFd staging(openat(folder, r.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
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
  const bool proven =
      (r.inode != 0 && held.st_ino == r.inode && KeepsEntryNumbers(here.fs_type) && SameFileSystem(r, here)) ||
      StagingMarkHolds(staging.get(), r);
  if (!proven) {
    // Made, and the service killed before it was recorded again, which comes before the folder
    // holds anything but its mark (then a part of it at most); or a folder whose number proves
    // nothing now.
    if (r.inode == 0) RemovePartMark(staging.get(), r);
    if (unlinkat(folder, r.name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) return true;
    if (errno != ENOTEMPTY && errno != EEXIST) *error = errno;
    return false;
  }
  PassRaceWindow(race, folder, r.name);
  const int rc = DeleteHeldFolder(folder, r.name, staging.get(), race);
  if (rc == 0 || rc == ENOENT) return true;
  *error = rc;
  return false;
}

// Whether the regular file `st` under the name that held the agent's file is that file, not an
// entry of the user's swapped there: on a file system that cannot swap, nothing of the user's
// comes under the name, so an empty file there is the placeholder the agent's file was to be
// renamed over (FAT keeps no links), and a file of the size recorded is the agent's; elsewhere
// its inode and size tell, an empty file included (a user's may have been swapped there).
bool AgentsFile(const HiddenRecord& r, const HiddenRecord& here, const struct stat& st) {
  // A file system that can swap two names in one step may have swapped an entry of the user's
  // under the name that held the agent's file; these cannot (FUSE and the kernel's exFAT).
  const bool cannot_swap = here.fs_type == kFuseMagic || here.fs_type == kExfatMagic;
  if (st.st_size == 0 && cannot_swap) return true;
  if (!r.marked) return st.st_ino == r.file_inode;
  if (static_cast<uint64_t>(st.st_size) != r.file_size) return false;
  return cannot_swap || st.st_ino == r.file_inode;
}

// The name that held the agent's file first, and (swapped) the user's folder then.
bool SweepStandIn(int folder, const HiddenRecord& r, const HiddenRecord& here, const struct stat& st,
                  SweepReport* report, int* error) {
  if (S_ISREG(st.st_mode) && AgentsFile(r, here, st)) return Unlinked(folder, r.name, 0, error);
  return GiveBack(folder, r, report, error);
}

// The agent's placeholder at a visible name: it goes only while it is proven exactly that
// (LookAtPlaceholder), on any volume. A file that may be what a crash left of it, or a user's,
// stays, and so does its record, said with its path: no run may take it for the user's file
// (a "skip" would report the entry done over a file without the backup's bytes). Anything else
// there is not the agent's, and stays; the record goes.
bool SweepPlaceholder(int folder, const HiddenRecord& r, SweepReport* report, int* error) {
  PlaceholderLook look = PlaceholderLook::kOther;
  const int looked = LookAtPlaceholder(folder, r, &look);
  if (looked == ENOENT) return true;
  if (looked != 0) {
    *error = looked;
    return false;
  }
  if (look == PlaceholderLook::kUnproven) {
    report->unproven.push_back({r.folder.root, JoinRelative(r.folder.relative, r.name)});
    return false;
  }
  return look == PlaceholderLook::kOther || Unlinked(folder, r.name, 0, error);
}

// Whether the user's entry that `r` (a set-aside or stand-in record whose hidden name is not found)
// recorded stands at its own name still, proven the very entry on the very mount: the agent was
// stopped between the record and the making of the name, or after the entry was back whole.
bool NeverMoved(int folder, const HiddenRecord& r, const HiddenRecord& here) {
  EntryInstance now;
  if (r.original.empty() || EntryInstanceAt(folder, r.original, &now) != 0) return false;
  EntryInstance recorded;
  recorded.inode = r.inode;
  recorded.changed_ns = r.entry_changed_ns;
  recorded.mount = r.entry_mount;
  recorded.boot = r.boot;
  return SameEntryInstance(recorded, now, KeepsEntryNumbers(here.fs_type));
}

void NoteAbsent(const HiddenRecord& r, bool folder_missing, SweepReport* report) {
  if (HoldsUsersEntry(r.kind)) report->absent.push_back({r.folder, r.name, r.original, r.task, folder_missing});
}

bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::string KeptFolderName(const std::string& original, int number) {
  const std::string suffix = std::string(kKeptSuffix) + (number > 1 ? " " + std::to_string(number) : "") + ")";
  std::string name = original;
  if (name.size() + suffix.size() > NAME_MAX) {
    name.resize(NAME_MAX - suffix.size());
    // Not in the middle of a character.
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & kUtf8ContinuationMask) == kUtf8Continuation) {
      name.pop_back();
    }
    if (!name.empty() && (static_cast<unsigned char>(name.back()) & kUtf8Continuation) != 0) name.pop_back();
  }
  return name + suffix;
}

bool HoldsUsersEntry(HiddenKind kind) { return kind == HiddenKind::kSetAside || kind == HiddenKind::kStandIn; }

bool SweepHiddenEntry(const HiddenRecord& record, SweepReport* report, int* error, bool* absent, RaceWindow* race) {
  *error = 0;
  bool not_found = false;
  if (absent == nullptr) absent = &not_found;
  *absent = false;
  // Only names of the agent's own make: a ledger that says otherwise is not believed.
  const bool placeholder = record.kind == HiddenKind::kPlaceholder;
  if (placeholder ? !PlainName(record.name) : !IsHiddenName(record.name) || !PlainName(record.name)) return true;
  UniqueFd folder;
  const int opened = OpenFolderBelow(record.folder, &folder);
  // Any error but absence is no proof the folder is gone: the run fails, and the record waits.
  if (opened != 0 && opened != ENOENT && opened != ENOTDIR) {
    *error = opened;
    return false;
  }
  // Not there now (a drive away, a folder moved): kept for a later sweep.
  if (opened != 0) {
    *absent = true;
    NoteAbsent(record, true, report);
    return false;
  }
  HiddenRecord here;
  const int looked = SetHiddenFolder(folder.get(), &here);
  if (looked != 0) {
    *error = looked;
    return false;
  }
  struct stat st;
  if (fstatat(folder.get(), record.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) {
      // Another volume at its place may show the same serial and numbers: the user's entry goes
      // from the ledger only once it is given back, and the agent's staging folder only once
      // deleted (else it would stay on the drive for good, under a name no sweep knows).
      if (record.kind == HiddenKind::kPlaceholder) return SameFileSystem(record, here);
      if (HoldsUsersEntry(record.kind) && NeverMoved(folder.get(), record, here)) return true;
      *absent = true;
      NoteAbsent(record, false, report);
      return false;
    }
    *error = errno;
    return false;
  }
  switch (record.kind) {
    case HiddenKind::kStaging: return S_ISDIR(st.st_mode) && SweepStaging(folder.get(), record, here, error, race);
    case HiddenKind::kStandIn: return SweepStandIn(folder.get(), record, here, st, report, error);
    case HiddenKind::kSetAside: return GiveBack(folder.get(), record, report, error);
    case HiddenKind::kPlaceholder: return SweepPlaceholder(folder.get(), record, report, error);
  }
  return false;
}

void NoteLetGo(const HiddenRecord& r, SweepReport* report) {
  if (!HoldsUsersEntry(r.kind)) {
    report->staging_let_go.push_back({r.folder, r.name, r.original, r.task, false});
    return;
  }
  // Said once more, for the last time, as let go rather than as waiting.
  for (auto it = report->absent.begin(); it != report->absent.end(); ++it) {
    if (it->folder.root == r.folder.root && it->folder.relative == r.folder.relative && it->name == r.name) {
      report->let_go.push_back(*it);
      report->absent.erase(it);
      return;
    }
  }
  report->let_go.push_back({r.folder, r.name, r.original, r.task, false});
}

}  // namespace platform
