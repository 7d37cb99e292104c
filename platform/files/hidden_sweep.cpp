#include "platform/files/hidden_sweep.h"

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

std::string Join(const std::string& relative, const std::string& name) {
  return relative.empty() ? name : relative + "/" + name;
}

bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// Gives the entry `from` of `folder` the name `to`, never replacing anything: 0 or an errno value.
int RenameNoReplace(int folder, const std::string& from, const std::string& to) {
  if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (!Unsupported(errno)) return errno;
  // A FUSE file system (ntfs-3g) refuses the flag: a name seen free.
  struct stat st;
  if (fstatat(folder, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? 0 : errno;
}

// The folder under the hidden name of `r` gets its own name back where that is free, else a
// visible one beside it.
bool GiveBack(int folder, const HiddenRecord& r, SweepReport* report, int* error) {
  std::string name = r.original;
  int rc = RenameNoReplace(folder, r.name, name);
  for (int number = 1; rc == EEXIST && number <= kKeptNames; ++number) {
    name = KeptFolderName(r.original, number);
    rc = RenameNoReplace(folder, r.name, name);
  }
  if (rc != 0) {
    *error = WindowsFileError(rc);
    return false;
  }
  report->kept.push_back({{r.folder.root, Join(r.folder.relative, name)}, {r.folder.root, Join(r.folder.relative, r.original)}});
  return true;
}

// A folder that a file was to replace, found under the hidden name: it goes only when the
// agent's own file stands at its name, and only whole.
bool SettleReplaced(int folder, const HiddenRecord& r, SweepReport* report, int* error) {
  struct stat st;
  const bool file_stands = fstatat(folder, r.original.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                           S_ISREG(st.st_mode) && st.st_ino == r.file_inode;
  if (file_stands && CheckTreeDeletableAt(folder, r.name) == 0 && DeleteTreeAt(folder, r.name) == kErrorSuccess) {
    return true;
  }
  // What may not go, or could not go whole, is its owner's to see.
  return GiveBack(folder, r, report, error);
}

bool SweepStaging(int folder, const HiddenRecord& r, const struct stat& st, bool same_system, int* error) {
  if (S_ISDIR(st.st_mode) && r.inode != 0 && st.st_ino == r.inode) {
    const int rc = DeleteTreeAt(folder, r.name);
    if (rc == kErrorSuccess || rc == kErrorFileNotFound) return true;
    *error = rc;
    return false;
  }
  if (S_ISDIR(st.st_mode) && r.inode == 0) {
    // Made, and the service killed before its inode was recorded: it holds nothing then; a
    // folder that holds something is not the agent's, and stays.
    if (unlinkat(folder, r.name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOTEMPTY || errno == EEXIST) return true;
    *error = WindowsFileError(errno);
    return false;
  }
  return same_system;
}

bool SweepStandIn(int folder, const HiddenRecord& r, const struct stat& st, bool same_system, SweepReport* report,
                  int* error) {
  if (S_ISREG(st.st_mode) && st.st_ino == r.file_inode) {
    // The agent's file, which never took the name.
    if (unlinkat(folder, r.name.c_str(), 0) == 0 || errno == ENOENT) return true;
    *error = WindowsFileError(errno);
    return false;
  }
  if (S_ISDIR(st.st_mode) && st.st_ino == r.inode) return SettleReplaced(folder, r, report, error);
  return same_system;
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

bool SweepHiddenEntry(const HiddenRecord& record, SweepReport* report, int* error) {
  *error = kErrorSuccess;
  // Only names of the agent's own make: a ledger that says otherwise is not believed.
  if (!IsHiddenName(record.name)) return true;
  UniqueFd folder;
  // Not there now (a drive away, a folder moved): kept for a later sweep.
  if (OpenFolderBelow(record.folder, &folder) != kErrorSuccess) return false;
  HiddenRecord here;
  const int looked = SetHiddenFolder(folder.get(), &here);
  if (looked != 0) {
    *error = WindowsFileError(looked);
    return false;
  }
  // Another file system in its place keeps the record (a device number alone may have passed
  // to another mount); the same one mounted again may have another device number (FUSE), and
  // its folder and the entry under the name then tell it.
  const bool same_kind = here.fs_type == record.fs_type && here.fs_id == record.fs_id;
  const bool same_system = same_kind && here.device == record.device;
  const bool same_folder = same_kind && here.folder_inode == record.folder_inode;
  struct stat st;
  if (fstatat(folder.get(), record.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    // Gone only from the very folder it was made in.
    if (errno == ENOENT) return same_system && same_folder;
    *error = WindowsFileError(errno);
    return false;
  }
  if (!same_folder) return same_system;
  if (record.kind == HiddenKind::kStaging) return SweepStaging(folder.get(), record, st, same_system, error);
  return SweepStandIn(folder.get(), record, st, same_system, report, error);
}

}  // namespace platform
