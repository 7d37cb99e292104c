#include "platform/files/file_placement.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file_copy.h"
#include "platform/files/folder_tree.h"
#include "platform/files/ordinary_access.h"
#include "platform/files/unique_fd.h"
#include "platform/files/windows_error.h"

namespace platform {
namespace {

constexpr mode_t kUnnamedMode = 0600;
constexpr int kHiddenNameTries = 8;
// Enough of /proc's fdinfo of a descriptor to hold its mount id.
constexpr size_t kFdinfoBytes = 512;
// Not a Windows error: the file is on another file system and has to be copied.
constexpr int kAcrossSystems = -1;

enum class Standing { kNothing, kFile, kFolder };

// The name to place and the folder it is in.
struct Target {
  int parent;
  ContainedPath folder;  // the parent, for the ledger
  std::string leaf;
  HiddenNameLedger& hidden;
};

int RenameError(int error) {
  if (error == EXDEV) return kAcrossSystems;
  if (error == EEXIST) return kErrorAlreadyExists;
  if (error == ENOENT) return kErrorFileNotFound;
  return WindowsFileError(error);
}

bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// The mode and owner the placed file is to have. A file system that keeps no modes (FAT)
// refuses the change, and keeps its own.
int TakeOn(int fd, int parent) {
  if (fchmod(fd, ModeUnderUmask(kOrdinaryFileMode)) != 0 && errno != EPERM && errno != EOPNOTSUPP) return errno;
  return TakeFolderOwner(fd, parent);
}

// A file system that keeps no links: a FAT file system under FUSE answers ENOSYS.
bool NoLinks(int error) { return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS; }

// Where a file system can neither refuse to replace nor link, the name is first taken by an
// empty file of the agent's own, made exclusively, which the rename then replaces: a file made
// under the name meanwhile makes that fail instead of being replaced. 0 or an errno value.
int RenameOverPlaceholder(int from_dir, const char* from_name, int to_dir, const char* to_name) {
  UniqueFd placeholder(openat(to_dir, to_name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kUnnamedMode));
  if (!placeholder.valid()) return errno;
  struct stat own;
  const bool known = fstat(placeholder.get(), &own) == 0;
  placeholder.reset();
  struct stat now;
  const bool still_own = known && fstatat(to_dir, to_name, &now, AT_SYMLINK_NOFOLLOW) == 0 &&
                         now.st_dev == own.st_dev && now.st_ino == own.st_ino;
  if (still_own && renameat(from_dir, from_name, to_dir, to_name) == 0) return 0;
  const int error = still_own ? errno : EEXIST;
  if (still_own) unlinkat(to_dir, to_name, 0);
  return error;
}

// Gives `from_name` of `from_dir` the name `to_name` of `to_dir` without ever replacing
// anything there: a rename that refuses to replace, else a link (which never replaces) and the
// removal of the old name, else (FAT keeps no links) a rename over a placeholder of its own.
// 0 or an errno value.
int PutUnderNewName(int from_dir, const char* from_name, int to_dir, const char* to_name) {
  if (renameat2(from_dir, from_name, to_dir, to_name, RENAME_NOREPLACE) == 0) return 0;
  if (!Unsupported(errno)) return errno;
  if (linkat(from_dir, from_name, to_dir, to_name, 0) == 0) {
    // An old name left behind is the agent's own, and goes with its sweep.
    unlinkat(from_dir, from_name, 0);
    return 0;
  }
  if (!NoLinks(errno)) return errno;
  return RenameOverPlaceholder(from_dir, from_name, to_dir, to_name);
}

// Links the open unnamed file `fd` as `name` of `parent`. 0 or an errno value.
int LinkUnnamed(int fd, int parent, const std::string& name) {
  if (linkat(fd, "", parent, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  if (errno == EEXIST) return errno;
  // AT_EMPTY_PATH wants a capability; the descriptor's /proc link does the same without.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), parent, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Makes a new hidden name in the target's folder with `make` (0 or an errno value; EEXIST: the
// name was taken meanwhile, and another is tried), recorded in the ledger first.
template <typename Make>
int MakeHidden(const Target& t, const std::string& original, std::string* name, Make make) {
  for (int i = 0; i < kHiddenNameTries; ++i) {
    const int rc = t.hidden.reserve(t.parent, t.folder, original, name);
    if (rc != kErrorSuccess) return rc;
    const int error = make(*name);
    if (error == 0) return kErrorSuccess;
    t.hidden.strike(t.folder, *name);
    if (error != EEXIST) return RenameError(error);
  }
  return kErrorAlreadyExists;
}

// The complete file `hidden`, beside the folder that has the target's name, takes its place.
int ReplaceFolder(const Target& t, const std::string& hidden) {
  // A folder that could only go in part is left whole, and the file does not take its name.
  const int deletable = CheckTreeDeletableAt(t.parent, t.leaf);
  if (deletable != kErrorSuccess) return deletable;
  if (renameat2(t.parent, hidden.c_str(), t.parent, t.leaf.c_str(), RENAME_EXCHANGE) == 0) {
    // What of the old folder cannot go now is recorded, and goes with the next sweep.
    DeleteTreeAt(t.parent, hidden);
    return kErrorSuccess;
  }
  if (!Unsupported(errno)) return RenameError(errno);
  std::string aside;
  const int rc = MakeHidden(t, t.leaf, &aside, [&](const std::string& name) {
    return renameat(t.parent, t.leaf.c_str(), t.parent, name.c_str()) == 0 ? 0 : errno;
  });
  if (rc != kErrorSuccess) return rc;
  const int error = PutUnderNewName(t.parent, hidden.c_str(), t.parent, t.leaf.c_str());
  if (error != 0) {
    renameat(t.parent, aside.c_str(), t.parent, t.leaf.c_str());
    return RenameError(error);
  }
  DeleteTreeAt(t.parent, aside);
  return kErrorSuccess;
}

// The file hidden beside its target takes the target's name.
int NameHidden(const Target& t, const std::string& hidden, Standing standing) {
  switch (standing) {
    case Standing::kNothing:
      return RenameError(PutUnderNewName(t.parent, hidden.c_str(), t.parent, t.leaf.c_str()));
    case Standing::kFile:
      return renameat(t.parent, hidden.c_str(), t.parent, t.leaf.c_str()) == 0 ? kErrorSuccess : RenameError(errno);
    case Standing::kFolder:
      return ReplaceFolder(t, hidden);
  }
  return kErrorInvalidParameter;
}

// Within one file system: the file is renamed (a folder in the way is replaced from beside it).
int PlaceByRename(const std::string& from, const Target& t, Standing standing) {
  if (standing == Standing::kNothing) {
    const int error = PutUnderNewName(AT_FDCWD, from.c_str(), t.parent, t.leaf.c_str());
    return error == 0 ? kErrorSuccess : RenameError(error);
  }
  if (standing == Standing::kFile) {
    return renameat(AT_FDCWD, from.c_str(), t.parent, t.leaf.c_str()) == 0 ? kErrorSuccess : RenameError(errno);
  }
  std::string hidden;
  bool across = false;
  const int rc = MakeHidden(t, std::string(), &hidden, [&](const std::string& name) {
    const int error = PutUnderNewName(AT_FDCWD, from.c_str(), t.parent, name.c_str());
    across = error == EXDEV;
    return error;
  });
  if (across) return kAcrossSystems;
  if (rc != kErrorSuccess) return rc;
  const int placed = ReplaceFolder(t, hidden);
  if (placed != kErrorSuccess) unlinkat(t.parent, hidden.c_str(), 0);
  return placed;
}

// Across file systems: the whole file under its name, or nothing there; its data synced first
// through `sync` when one is given.
int CopyInto(int in, const Target& t, Standing standing, FileSystemSync* sync) {
  std::string hidden;
  UniqueFd out(openat(t.parent, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kUnnamedMode));
  if (!out.valid()) {
    if (!Unsupported(errno) && errno != EISDIR) return WindowsFileError(errno);
    const int rc = MakeHidden(t, std::string(), &hidden, [&](const std::string& name) {
      out = UniqueFd(openat(t.parent, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kUnnamedMode));
      return out.valid() ? 0 : errno;
    });
    if (rc != kErrorSuccess) return rc;
  }
  int error = CopyFileData(in, out.get()) == 0 ? 0 : errno;
  if (error == 0) error = TakeOn(out.get(), t.parent);
  if (error == 0 && sync != nullptr) error = sync->syncFile(out.get());
  if (error == 0 && hidden.empty() && standing == Standing::kNothing) {
    error = LinkUnnamed(out.get(), t.parent, t.leaf);
    return error == 0 ? kErrorSuccess : RenameError(error);
  }
  int rc = error == 0 ? kErrorSuccess : WindowsFileError(error);
  if (rc == kErrorSuccess && hidden.empty()) {
    rc = MakeHidden(t, std::string(), &hidden, [&](const std::string& name) { return LinkUnnamed(out.get(), t.parent, name); });
  }
  if (rc == kErrorSuccess && out.reset() != 0) rc = WindowsFileError(errno);
  if (rc == kErrorSuccess) rc = NameHidden(t, hidden, standing);
  if (rc != kErrorSuccess && !hidden.empty()) unlinkat(t.parent, hidden.c_str(), 0);
  return rc;
}

Standing StandingAt(int parent, const std::string& leaf) {
  struct stat st;
  if (fstatat(parent, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Standing::kNothing;
  return S_ISDIR(st.st_mode) ? Standing::kFolder : Standing::kFile;
}

// The mount the open descriptor lies on, from /proc's fdinfo; -1 when it cannot be told.
long MountOf(int fd) {
  constexpr char kField[] = "mnt_id:";
  UniqueFd info(open(("/proc/self/fdinfo/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC));
  char text[kFdinfoBytes + 1];
  const ssize_t got = info.valid() ? read(info.get(), text, kFdinfoBytes) : -1;
  if (got <= 0) return -1;
  text[got] = '\0';
  const char* field = strstr(text, kField);
  return field == nullptr ? -1 : strtol(field + sizeof(kField) - 1, nullptr, 10);
}

// Whether a rename may carry the open file into the open folder: only another mount refuses it
// for sure (overlayfs gives files another device number than their folder).
bool MayRename(int file, int folder) {
  struct stat a;
  struct stat b;
  if (fstat(file, &a) != 0 || fstat(folder, &b) != 0 || a.st_dev == b.st_dev) return true;
  const long from = MountOf(file);
  const long to = MountOf(folder);
  return from < 0 || to < 0 || from == to;
}

ContainedPath FolderOf(const ContainedPath& path) {
  const size_t cut = path.relative.rfind('/');
  return {path.root, cut == std::string::npos ? std::string() : path.relative.substr(0, cut)};
}

}  // namespace

int MoveFileBelow(const std::string& from, const ContainedPath& to, bool replace, const PlacementAids& aids) {
  UniqueFd parent;
  std::string leaf;
  const int opened = OpenParentBelow(to, &parent, &leaf);
  if (opened != kErrorSuccess) return opened;
  UniqueFd in(open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!in.valid()) return RenameError(errno);
  const int error = TakeOn(in.get(), parent.get());
  if (error != 0) return WindowsFileError(error);
  const Target target{parent.get(), FolderOf(to), leaf, aids.hidden};
  const Standing standing = StandingAt(parent.get(), leaf);
  if (standing != Standing::kNothing && !replace) return kErrorAlreadyExists;
  // Noted before anything changes: a file that then takes its name is never reported failed
  // for want of a note.
  const int noted = aids.changed.note(parent.get());
  if (noted != 0) return WindowsFileError(noted);
  // The data is synced once, right before it replaces something or takes a name on a file
  // system that syncfs does not cover; else the sync before the report covers it. A copy
  // across file systems syncs the copy, never the temporary it is deleted with.
  const bool sync = standing != Standing::kNothing || !FileSystemSync::WholeSystemSyncs(parent.get());
  if (sync && MayRename(in.get(), parent.get())) {
    const int synced = aids.changed.syncFile(in.get());
    if (synced != 0) return WindowsFileError(synced);
  }
  int rc = PlaceByRename(from, target, standing);
  if (rc == kAcrossSystems) {
    rc = CopyInto(in.get(), target, standing, sync ? &aids.changed : nullptr);
    // Placed whole: a temporary that cannot be deleted now goes with the next sweep.
    if (rc == kErrorSuccess) unlink(from.c_str());
  }
  return rc == kAcrossSystems ? WindowsFileError(EXDEV) : rc;
}

}  // namespace platform
