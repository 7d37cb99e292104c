#include "platform/files/file_placement.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "platform/files/file_copy.h"
#include "platform/files/ordinary_access.h"
#include "platform/files/unique_fd.h"
#include "platform/files/windows_error.h"

namespace platform {
namespace {

constexpr mode_t kUnnamedMode = 0600;
constexpr char kHiddenPrefix[] = ".restore-";
constexpr int kHiddenNameLength = 8;
constexpr int kHiddenNameTries = 32;
constexpr char kNameAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";

int RenameError(int error) {
  if (error == EEXIST) return kErrorAlreadyExists;
  if (error == ENOENT) return kErrorFileNotFound;
  return WindowsFileError(error);
}

std::string HiddenName() {
  static thread_local std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<size_t> pick(0, sizeof(kNameAlphabet) - 2);
  std::string name = kHiddenPrefix;
  for (int i = 0; i < kHiddenNameLength; ++i) name += kNameAlphabet[pick(random)];
  return name;
}

// The mode and owner the placed file is to have. A file system that keeps no modes (FAT)
// refuses the change, and keeps its own.
int TakeOn(int fd, int parent) {
  if (fchmod(fd, ModeUnderUmask(kOrdinaryFileMode)) != 0 && errno != EPERM && errno != EOPNOTSUPP) return errno;
  return TakeFolderOwner(fd, parent);
}

// Links the open file `fd` as `name` of `parent`, never replacing: 0, or the errno.
int LinkOpenFile(int fd, int parent, const char* name) {
  if (linkat(fd, "", parent, name, AT_EMPTY_PATH) == 0) return 0;
  if (errno == EEXIST) return errno;
  // AT_EMPTY_PATH wants a capability; the descriptor's /proc link does the same without.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), parent, name, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Links the open unnamed file under a new hidden name of `parent` (*name).
int LinkHidden(int fd, int parent, std::string* name) {
  for (int i = 0; i < kHiddenNameTries; ++i) {
    *name = HiddenName();
    const int error = LinkOpenFile(fd, parent, name->c_str());
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

// A new file under a hidden name of `parent`, for file systems without unnamed files.
int CreateHidden(int parent, UniqueFd* out, std::string* name) {
  for (int i = 0; i < kHiddenNameTries; ++i) {
    *name = HiddenName();
    UniqueFd fd(openat(parent, name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kUnnamedMode));
    if (fd.valid()) {
      *out = std::move(fd);
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// The copy across file systems: the whole file, synced, under its name, or nothing there.
int CopyInto(int in, int parent, const std::string& leaf, bool replace) {
  std::string hidden;
  UniqueFd out(openat(parent, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kUnnamedMode));
  if (!out.valid()) {
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return WindowsFileError(errno);
    const int error = CreateHidden(parent, &out, &hidden);
    if (error != 0) return WindowsFileError(error);
  }
  int error = CopyFileData(in, out.get()) == 0 ? 0 : errno;
  if (error == 0) error = TakeOn(out.get(), parent);
  if (error == 0 && fsync(out.get()) != 0) error = errno;
  if (error == 0 && !replace && hidden.empty()) {
    // Linking never replaces: the name's owner, if any, stays.
    const int linked = LinkOpenFile(out.get(), parent, leaf.c_str());
    if (linked != 0) return RenameError(linked);
    return fsync(parent) == 0 ? kErrorSuccess : WindowsFileError(errno);
  }
  if (error == 0 && hidden.empty()) error = LinkHidden(out.get(), parent, &hidden);
  if (error == 0 && out.reset() != 0) error = errno;
  if (error == 0 && renameat2(parent, hidden.c_str(), parent, leaf.c_str(), replace ? 0 : RENAME_NOREPLACE) != 0) {
    error = errno;
  }
  if (error != 0) {
    if (!hidden.empty()) unlinkat(parent, hidden.c_str(), 0);
    return RenameError(error);
  }
  return fsync(parent) == 0 ? kErrorSuccess : WindowsFileError(errno);
}

}  // namespace

int MoveFileBelow(const std::string& from, const ContainedPath& to, bool replace) {
  UniqueFd parent;
  std::string leaf;
  const int rc = OpenParentBelow(to, &parent, &leaf);
  if (rc != kErrorSuccess) return rc;
  UniqueFd in(open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!in.valid()) return RenameError(errno);
  const int error = TakeOn(in.get(), parent.get());
  if (error != 0) return WindowsFileError(error);
  if (renameat2(AT_FDCWD, from.c_str(), parent.get(), leaf.c_str(), replace ? 0 : RENAME_NOREPLACE) == 0) {
    return kErrorSuccess;
  }
  if (errno != EXDEV) return RenameError(errno);
  const int copied = CopyInto(in.get(), parent.get(), leaf, replace);
  // Placed whole: a temporary that cannot be deleted now goes with the next sweep.
  if (copied == kErrorSuccess) unlink(from.c_str());
  return copied;
}

}  // namespace platform
