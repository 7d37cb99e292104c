#include "platform/files/file_placement.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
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

enum class Standing { kNothing, kFile, kFolder };

// Every step below returns 0 or an errno value (EXDEV: the file is on another file system and
// has to be copied); MoveFileBelow alone turns it into a Windows error.

// The name to place and the folder it is in.
struct Target {
  int parent;
  ContainedPath folder;  // the parent, for the ledger
  std::string leaf;
  HiddenNameLedger& hidden;
};

// The Windows error of a placement that failed with `error`.
int PlacementError(int error) {
  if (error == EEXIST) return kErrorAlreadyExists;
  if (error == ENOENT) return kErrorFileNotFound;
  return WindowsFileError(error);
}

int ErrnoOf(bool done) { return done ? 0 : errno; }

bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// The mode and owner the placed file is to have. A file system that keeps no modes (FAT)
// refuses the change, and keeps its own.
int TakeOn(int fd, int parent) {
  if (fchmod(fd, ModeUnderUmask(kOrdinaryFileMode)) != 0 && errno != EPERM && errno != EOPNOTSUPP) return errno;
  return TakeFolderOwner(fd, parent);
}

// Gives `from_name` of `from_dir` the name `to_name` of `to_dir` without ever replacing
// anything there: a rename that refuses to replace, else a link (which never replaces) and the
// removal of the old name; a file system with neither (FAT keeps no links) gets a plain rename
// of a name seen free. 0 or an errno value.
int PutUnderNewName(int from_dir, const char* from_name, int to_dir, const char* to_name) {
  if (renameat2(from_dir, from_name, to_dir, to_name, RENAME_NOREPLACE) == 0) return 0;
  if (!Unsupported(errno)) return errno;
  if (linkat(from_dir, from_name, to_dir, to_name, 0) == 0) {
    // An old name left behind is the agent's own, and goes with its sweep.
    unlinkat(from_dir, from_name, 0);
    return 0;
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return errno;
  struct stat st;
  if (fstatat(to_dir, to_name, &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return renameat(from_dir, from_name, to_dir, to_name) == 0 ? 0 : errno;
}

// Links the open unnamed file `fd` as `name` of `parent`. 0 or an errno value.
int LinkUnnamed(int fd, int parent, const std::string& name) {
  if (linkat(fd, "", parent, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  if (errno == EEXIST) return errno;
  // AT_EMPTY_PATH wants a capability; the descriptor's /proc link does the same without.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), parent, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Makes a new hidden name in the target's folder with `make` (EEXIST: the name was taken
// meanwhile, and another is tried), recorded in the ledger first.
template <typename Make>
int MakeHidden(const Target& t, const std::string& original, std::string* name, Make make) {
  for (int i = 0; i < kHiddenNameTries; ++i) {
    const int reserved = t.hidden.reserve(t.parent, t.folder, original, name);
    if (reserved != 0) return reserved;
    const int error = make(*name);
    if (error == 0) return 0;
    t.hidden.strike(t.folder, *name);
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

// The complete file `hidden`, beside the folder that has the target's name, takes its place.
int ReplaceFolder(const Target& t, const std::string& hidden) {
  // A folder that could only go in part is left whole, and the file does not take its name.
  const int deletable = CheckTreeDeletableAt(t.parent, t.leaf);
  if (deletable != 0) return deletable;
  if (renameat2(t.parent, hidden.c_str(), t.parent, t.leaf.c_str(), RENAME_EXCHANGE) == 0) {
    // What of the old folder cannot go now is recorded, and goes with the next sweep.
    DeleteTreeAt(t.parent, hidden);
    return 0;
  }
  if (!Unsupported(errno)) return errno;
  std::string aside;
  const int rc = MakeHidden(t, t.leaf, &aside, [&](const std::string& name) {
    return ErrnoOf(renameat(t.parent, t.leaf.c_str(), t.parent, name.c_str()) == 0);
  });
  if (rc != 0) return rc;
  const int error = PutUnderNewName(t.parent, hidden.c_str(), t.parent, t.leaf.c_str());
  if (error != 0) {
    renameat(t.parent, aside.c_str(), t.parent, t.leaf.c_str());
    return error;
  }
  DeleteTreeAt(t.parent, aside);
  return 0;
}

// The file hidden beside its target takes the target's name.
int NameHidden(const Target& t, const std::string& hidden, Standing standing) {
  switch (standing) {
    case Standing::kNothing:
      return PutUnderNewName(t.parent, hidden.c_str(), t.parent, t.leaf.c_str());
    case Standing::kFile:
      return ErrnoOf(renameat(t.parent, hidden.c_str(), t.parent, t.leaf.c_str()) == 0);
    case Standing::kFolder:
      return ReplaceFolder(t, hidden);
  }
  return EINVAL;
}

// Within one file system: the file is renamed (a folder in the way is replaced from beside it).
int PlaceByRename(const std::string& from, const Target& t, Standing standing) {
  if (standing == Standing::kNothing) return PutUnderNewName(AT_FDCWD, from.c_str(), t.parent, t.leaf.c_str());
  if (standing == Standing::kFile) return ErrnoOf(renameat(AT_FDCWD, from.c_str(), t.parent, t.leaf.c_str()) == 0);
  std::string hidden;
  const int rc = MakeHidden(t, std::string(), &hidden, [&](const std::string& name) {
    return PutUnderNewName(AT_FDCWD, from.c_str(), t.parent, name.c_str());
  });
  if (rc != 0) return rc;
  const int placed = ReplaceFolder(t, hidden);
  if (placed != 0) unlinkat(t.parent, hidden.c_str(), 0);
  return placed;
}

// Across file systems: the whole file, synced, under its name, or nothing there.
int CopyInto(int in, const Target& t, Standing standing) {
  std::string hidden;
  UniqueFd out(openat(t.parent, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kUnnamedMode));
  if (!out.valid()) {
    if (!Unsupported(errno) && errno != EISDIR) return errno;
    const int rc = MakeHidden(t, std::string(), &hidden, [&](const std::string& name) {
      out = UniqueFd(openat(t.parent, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kUnnamedMode));
      return ErrnoOf(out.valid());
    });
    if (rc != 0) return rc;
  }
  int rc = ErrnoOf(CopyFileData(in, out.get()) == 0);
  if (rc == 0) rc = TakeOn(out.get(), t.parent);
  if (rc == 0 && fsync(out.get()) != 0) rc = errno;
  if (rc == 0 && hidden.empty() && standing == Standing::kNothing) return LinkUnnamed(out.get(), t.parent, t.leaf);
  if (rc == 0 && hidden.empty()) {
    rc = MakeHidden(t, std::string(), &hidden, [&](const std::string& name) { return LinkUnnamed(out.get(), t.parent, name); });
  }
  if (rc == 0 && out.reset() != 0) rc = errno;
  if (rc == 0) rc = NameHidden(t, hidden, standing);
  if (rc != 0 && !hidden.empty()) unlinkat(t.parent, hidden.c_str(), 0);
  return rc;
}

Standing StandingAt(int parent, const std::string& leaf) {
  struct stat st;
  if (fstatat(parent, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Standing::kNothing;
  return S_ISDIR(st.st_mode) ? Standing::kFolder : Standing::kFile;
}

}  // namespace

int MoveFileBelow(const std::string& from, const ContainedPath& to, bool replace, const PlacementAids& aids) {
  UniqueFd parent;
  std::string leaf;
  const int opened = OpenParentBelow(to, &parent, &leaf);
  if (opened != kErrorSuccess) return opened;
  UniqueFd in(open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!in.valid()) return PlacementError(errno);
  const int error = TakeOn(in.get(), parent.get());
  if (error != 0) return WindowsFileError(error);
  const Target target{parent.get(), FolderOf(to), leaf, aids.hidden};
  const Standing standing = StandingAt(parent.get(), leaf);
  if (standing != Standing::kNothing && !replace) return kErrorAlreadyExists;
  // What replaces a file must be on disk before the old one goes; where the folder's file
  // system is not synced whole, every file placed there is synced as it is placed.
  const bool sync_now = standing != Standing::kNothing || !FileSystemSync::WholeSystemSyncs(parent.get());
  if (sync_now && fsync(in.get()) != 0) return WindowsFileError(errno);
  int rc = PlaceByRename(from, target, standing);
  if (rc == EXDEV) {
    rc = CopyInto(in.get(), target, standing);
    // Placed whole: a temporary that cannot be deleted now goes with the next sweep.
    if (rc == 0) unlink(from.c_str());
  }
  if (rc == 0) rc = aids.changed.note(parent.get());
  return rc == 0 ? kErrorSuccess : PlacementError(rc);
}

}  // namespace platform
