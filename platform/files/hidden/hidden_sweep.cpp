#include "platform/files/hidden/hidden_sweep.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/folder_tree.h"
#include "platform/files/unique_fd.h"
#include "platform/files/windows_error.h"

namespace platform {
namespace {

constexpr char kKeptSuffix[] = " (kept by restore";
constexpr int kKeptNames = 100;
constexpr unsigned char kUtf8ContinuationMask = 0xC0;
constexpr unsigned char kUtf8Continuation = 0x80;
// A file system that can swap two names in one step may have swapped an entry of the user's
// under the name that held the agent's file; these cannot (FUSE and the kernel's exFAT).
constexpr uint64_t kFuseMagic = 0x65735546;
constexpr uint64_t kExfatMagic = 0x2011BAB0;

std::string Join(const std::string& relative, const std::string& name) {
  return relative.empty() ? name : relative + "/" + name;
}

bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// DeleteTreeAt's result as an errno value.
int DeleteTreeErrno(int folder, const std::string& name) {
  switch (DeleteTreeAt(folder, name)) {
    case kErrorSuccess: return 0;
    case kErrorFileNotFound: return ENOENT;
    case kErrorBusy: return EBUSY;
    case kErrorAccessDenied: return EACCES;
    default: return EIO;
  }
}

// The entry under the name of `r` (the user's) gets its own name back where that is free, else a
// visible one beside it.
bool GiveBack(int folder, const HiddenRecord& r, SweepReport* report, int* error) {
  std::string name = r.original;
  int rc = RenameNoReplace(folder, r.name, name);
  for (int number = 1; rc == EEXIST && number <= kKeptNames; ++number) {
    name = KeptFolderName(r.original, number);
    rc = RenameNoReplace(folder, r.name, name);
  }
  if (rc != 0) {
    *error = rc;
    return false;
  }
  report->kept.push_back({{r.folder.root, Join(r.folder.relative, name)}, {r.folder.root, Join(r.folder.relative, r.original)}});
  return true;
}

bool Unlinked(int folder, const std::string& name, int flags, int* error) {
  if (unlinkat(folder, name.c_str(), flags) == 0 || errno == ENOENT) return true;
  *error = errno;
  return false;
}

// The folder the agent made to assemble files in, with what it holds.
bool SweepStaging(int folder, const HiddenRecord& r, const struct stat& st, int* error) {
  // Something else under the name is not what the agent made: it stays, and so does its record.
  if (!S_ISDIR(st.st_mode)) return false;
  if (r.inode == 0) {
    // Made, and the service killed before it was recorded again, which comes before the folder
    // holds anything: a folder that holds something then is not the agent's work, and stays.
    if (unlinkat(folder, r.name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) return true;
    if (errno != ENOTEMPTY && errno != EEXIST) *error = errno;
    return false;
  }
  const int rc = DeleteTreeErrno(folder, r.name);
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

// The agent's placeholder at a visible name: it goes only while it is still exactly that
// (PlaceholderStands: the content the agent wrote in it, or empty and of the time it was
// recorded), which proves it the agent's on any volume. Anything else there, a user's empty file
// saved since too, stays; the record goes. A record of an empty placeholder, written before the
// content was kept, proves nothing and deletes nothing.
bool SweepPlaceholder(int folder, const HiddenRecord& r, int* error) {
  bool stands = false;
  const int looked = PlaceholderStands(folder, r, &stands);
  if (looked == ENOENT) return true;
  if (looked != 0) {
    *error = looked;
    return false;
  }
  return !stands || Unlinked(folder, r.name, 0, error);
}

void NoteAbsent(const HiddenRecord& r, bool folder_missing, SweepReport* report) {
  if (HoldsUsersEntry(r.kind)) report->absent.push_back({r.folder, r.name, r.original, r.task, folder_missing});
}

bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

int RenameNoReplace(int folder, const std::string& from, const std::string& to) {
  if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (!Unsupported(errno)) return errno;
  // A FUSE file system (ntfs-3g, exFAT) refuses the flag: a file is linked (which never
  // replaces), where links are kept.
  if (linkat(folder, from.c_str(), folder, to.c_str(), 0) == 0) {
    unlinkat(folder, from.c_str(), 0);
    return 0;
  }
  if (errno == EEXIST || errno == ENOENT) return errno;
  struct stat st;
  if (fstatat(folder, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? 0 : errno;
}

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

bool SweepHiddenEntry(const HiddenRecord& record, SweepReport* report, int* error, bool* absent) {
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
      *absent = true;
      NoteAbsent(record, false, report);
      return false;
    }
    *error = errno;
    return false;
  }
  switch (record.kind) {
    case HiddenKind::kStaging: return SweepStaging(folder.get(), record, st, error);
    case HiddenKind::kStandIn: return SweepStandIn(folder.get(), record, here, st, report, error);
    case HiddenKind::kSetAside: return GiveBack(folder.get(), record, report, error);
    case HiddenKind::kPlaceholder: return SweepPlaceholder(folder.get(), record, error);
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
