#include "platform/files/file_placement.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/durable_write.h"
#include "platform/files/file_copy.h"
#include "platform/files/folder_tree.h"
#include "platform/files/held_entry.h"
#include "platform/files/hidden_sweep.h"
#include "platform/files/mount_key.h"
#include "platform/files/ordinary_access.h"
#include "platform/files/unique_fd.h"
#include "platform/files/windows_error.h"

namespace platform {
namespace {

constexpr mode_t kUnnamedMode = 0600;
constexpr int kHiddenNameTries = 8;

enum class Standing { kNothing, kFile, kFolder };

// Every step below returns 0 or an errno value (EXDEV: the file is on another file system and
// has to be copied), or kFolderCannotMove; MoveFileBelow alone turns it into a Windows error.

// Not an errno value: EXDEV from a rename of a folder within its own folder, which no copy
// mends: the file system cannot move that folder at all (an overlay's folder of its lower layer,
// without redirect_dir).
constexpr int kFolderCannotMove = -EXDEV;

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
  if (error == ESTALE) return kErrorSharingViolation;
  // Nothing failed to write: the file system refused to move what it holds.
  if (error == kFolderCannotMove) return kErrorDirectoryNotSupported;
  if (error == EXDEV) return kErrorNotSameDevice;
  return WindowsFileError(error);
}

int ErrnoOf(bool done) { return done ? 0 : errno; }

bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// The mode and owner the placed file is to have. A file system that keeps no modes (FAT)
// refuses the change, and keeps its own.
int TakeOn(int fd, int parent) {
  const int error = TakeOrdinaryMode(fd, kOrdinaryFileMode);
  return error != 0 ? error : TakeFolderOwner(fd, parent);
}

// A file system that keeps no links: a FAT file system under FUSE answers ENOSYS.
bool NoLinks(int error) { return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS; }

// Whether the name `name` of `dir` still holds the placeholder open as `fd`, of `size` bytes: the
// descriptor held keeps the inode's number, on FUSE too, so the numbers compared are the same
// entry's.
bool StillPlaceholder(int fd, int dir, const char* name, size_t size) {
  struct stat own;
  struct stat now;
  return fstat(fd, &own) == 0 && fstatat(dir, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(now.st_mode) &&
         static_cast<size_t>(now.st_size) == size && now.st_dev == own.st_dev && now.st_ino == own.st_ino;
}

// Where a file system can neither refuse to replace nor link, the name is first taken by a file
// of the agent's own, made exclusively, which the rename then replaces: a file made under the
// name meanwhile makes that fail instead of being replaced. A visible name's placeholder is
// recorded in the ledger before it is made, with a random content of the agent's that it then
// holds, so that a crash leaves none behind (the sweep removes it while it holds exactly that,
// and never a file of the user's, an empty one included). A ledger that cannot record it, or
// strike it off once the name holds the agent's file, fails the placement: a record left of it
// must not count as placed. 0 or an errno value.
int RenameOverPlaceholder(const Target& t, int from_dir, const char* from_name, const std::string& to_name) {
  const bool visible = !IsHiddenName(to_name);
  std::string content;
  if (visible) {
    int reserved = NewPlaceholderContent(&content);
    if (reserved == 0) reserved = t.hidden.reservePlaceholder(t.parent, t.folder, to_name, content);
    if (reserved != 0) return reserved;
  }
  const char* to = to_name.c_str();
  UniqueFd placeholder(openat(t.parent, to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kUnnamedMode));
  int error = placeholder.valid() ? 0 : errno;
  const bool made = error == 0;
  // What of the content is written is all that the checks below may find (a disk full).
  size_t written = 0;
  if (made) error = WriteAll(placeholder.get(), content.data(), content.size(), &written);
  if (made && error == 0) {
    // Held open from the check to the rename, and to its removal where the rename failed.
    error = StillPlaceholder(placeholder.get(), t.parent, to, written)
                ? ErrnoOf(renameat(from_dir, from_name, t.parent, to) == 0)
                : EEXIST;
  }
  if (made && error != 0 && StillPlaceholder(placeholder.get(), t.parent, to, written)) unlinkat(t.parent, to, 0);
  // Struck once the name holds the agent's file, or no longer the placeholder.
  const bool gone = error == 0 || !made || !StillPlaceholder(placeholder.get(), t.parent, to, written);
  placeholder.reset();
  if (visible && gone) {
    const int struck = t.hidden.strike(t.folder, to_name);
    if (error == 0) error = struck;
  }
  return error;
}

// Gives `from_name` of `from_dir` the name `to_name` of the target's folder without ever
// replacing anything there: a rename that refuses to replace, else a link (which never
// replaces) and the removal of the old name, else (FAT keeps no links) a rename over a
// placeholder of its own. 0 or an errno value.
int PutUnderNewName(const Target& t, int from_dir, const char* from_name, const std::string& to_name) {
  const char* to = to_name.c_str();
  if (renameat2(from_dir, from_name, t.parent, to, RENAME_NOREPLACE) == 0) return 0;
  if (!Unsupported(errno)) return errno;
  if (linkat(from_dir, from_name, t.parent, to, 0) == 0) {
    // An old name left behind is the agent's own, and goes with its sweep.
    unlinkat(from_dir, from_name, 0);
    return 0;
  }
  if (!NoLinks(errno)) return errno;
  return RenameOverPlaceholder(t, from_dir, from_name, to_name);
}

// Links the open unnamed file `fd` as `name` of `parent`. 0 or an errno value.
int LinkUnnamed(int fd, int parent, const std::string& name) {
  if (linkat(fd, "", parent, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  if (errno == EEXIST) return errno;
  // AT_EMPTY_PATH wants a capability; the descriptor's /proc link does the same without.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), parent, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// What the ledger notes of the folder at the target and the agent's file that replaces it: the
// folder's inode, and the file's inode and size. Hints only: the name's random part is the proof.
struct StandIn {
  ino_t folder;
  ino_t file;
  uint64_t file_size;
};

// Makes a hidden name of `kind` in the target's folder with `make` (EEXIST: the name was taken
// meanwhile, and another is tried), recorded in the ledger first.
template <typename Make>
int MakeStandIn(const Target& t, const StandIn& ids, HiddenKind kind, std::string* name, Make make) {
  for (int i = 0; i < kHiddenNameTries; ++i) {
    const int reserved =
        t.hidden.reserveStandIn(t.parent, t.folder, t.leaf, ids.folder, ids.file, name, kind, ids.file_size);
    if (reserved != 0) return reserved;
    const int error = make(*name);
    if (error == 0) return 0;
    t.hidden.strike(t.folder, *name);
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

// A hidden name of the target's folder is struck off once nothing has it any more.
void StrikeIfGone(const Target& t, const std::string& name) {
  struct stat st;
  if (fstatat(t.parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) t.hidden.strike(t.folder, name);
}

// The folder replaced, now under the hidden name `name`, goes; what of it cannot go now stays
// recorded, and the sweep gives it back to be seen.
void DeleteReplaced(const Target& t, const std::string& name) {
  if (DeleteTreeAt(t.parent, name) == 0) t.hidden.strike(t.folder, name);
}

// Where the file system cannot swap two names (FUSE such as ntfs-3g): the folder (checked, and
// held open since as `checked`) is set aside under a second hidden name while the file beside it
// takes its name, and gets its name back when the file cannot, by a rename that never replaces
// (a folder cannot be renamed over a placeholder file).
int SetAside(const Target& t, const StandIn& ids, const std::string& beside, int checked) {
  std::string aside;
  int rc = MakeStandIn(t, ids, HiddenKind::kSetAside, &aside, [&](const std::string& name) {
    return ErrnoOf(renameat(t.parent, t.leaf.c_str(), t.parent, name.c_str()) == 0);
  });
  if (rc != 0) return rc;
  // What was set aside is the folder checked, not something that took its name meanwhile.
  if (!IsHeldEntry(checked, t.parent, aside)) rc = ESTALE;
  if (rc == 0) rc = PutUnderNewName(t, t.parent, beside.c_str(), t.leaf);
  if (rc != 0) {
    // What cannot have its name back now stays recorded: the sweep gives it back to be seen.
    if (RenameNoReplace(t.parent, aside, t.leaf) == 0) t.hidden.strike(t.folder, aside);
    return rc;
  }
  StrikeIfGone(t, beside);
  DeleteReplaced(t, aside);
  return 0;
}

// Swaps the agent's complete file under the hidden name `beside` with the target, which the
// check found to be the folder open as `checked`: 0 once that folder stands under `beside`.
// Another entry that took the target's name in between is swapped back, whole (ESTALE); should
// even that fail, *kept tells that it stays under `beside`, recorded, for the sweep to give back.
int SwapWithChecked(const Target& t, int checked, const std::string& beside, bool* kept) {
  *kept = false;
  if (renameat2(t.parent, beside.c_str(), t.parent, t.leaf.c_str(), RENAME_EXCHANGE) != 0) return errno;
  if (IsHeldEntry(checked, t.parent, beside)) return 0;
  *kept = renameat2(t.parent, beside.c_str(), t.parent, t.leaf.c_str(), RENAME_EXCHANGE) != 0;
  return ESTALE;
}

// The agent's complete file `name` of the open folder `dir` (on the target's mount) takes the
// place of the folder at the target, which then goes whole: the file is put beside it under a
// hidden name, and the two are swapped in one step. Every hidden name is recorded first, with
// its part (the agent's file, or the folder set aside), so that a sweep after a crash deletes
// the agent's file and gives the folder back, never the other way round. The folder is held open
// from its check to its deletion, so that its numbers stay its own while they are compared.
int ReplaceFolder(const Target& t, int dir, const std::string& name) {
  UniqueFd checked(openat(t.parent, t.leaf.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!checked.valid()) return errno;
  // A folder that could only go in part, or that holds another file system, stays whole.
  const int deletable = CheckFolderDeletable(t.parent, checked.get());
  if (deletable != 0) return deletable;
  struct stat folder;
  struct stat file;
  if (fstat(checked.get(), &folder) != 0 || fstatat(dir, name.c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno;
  }
  const StandIn ids{folder.st_ino, file.st_ino, static_cast<uint64_t>(file.st_size)};
  std::string beside;
  int rc = MakeStandIn(t, ids, HiddenKind::kStandIn, &beside, [&](const std::string& hidden) {
    return PutUnderNewName(t, dir, name.c_str(), hidden);
  });
  if (rc != 0) return rc;
  bool kept = false;
  rc = SwapWithChecked(t, checked.get(), beside, &kept);
  if (rc == 0) {
    DeleteReplaced(t, beside);
    return 0;
  }
  if (kept) return rc;
  if (Unsupported(rc)) rc = SetAside(t, ids, beside, checked.get());
  if (rc != 0 && unlinkat(t.parent, beside.c_str(), 0) == 0) t.hidden.strike(t.folder, beside);
  // The file stood beside the folder: the folder is what could not move.
  return rc == EXDEV ? kFolderCannotMove : rc;
}

// Within one file system: the file is renamed (a folder in the way is replaced from beside it).
int PlaceByRename(const std::string& from, const Target& t, Standing standing) {
  if (standing == Standing::kNothing) return PutUnderNewName(t, AT_FDCWD, from.c_str(), t.leaf);
  if (standing == Standing::kFile) return ErrnoOf(renameat(AT_FDCWD, from.c_str(), t.parent, t.leaf.c_str()) == 0);
  return ReplaceFolder(t, AT_FDCWD, from);
}

// The copy's bytes, its mode and owner; its data synced through `sync` when one is given.
int FillCopy(int in, int out, int parent, FileSystemSync* sync) {
  int rc = ErrnoOf(CopyFileData(in, out) == 0);
  if (rc == 0) rc = TakeOn(out, parent);
  if (rc == 0 && sync != nullptr) rc = sync->syncFile(out);
  return rc;
}

// The whole file `name` of the folder `dir` takes the target's name.
int NameFrom(const Target& t, int dir, const std::string& name, Standing standing) {
  switch (standing) {
    case Standing::kNothing:
      return PutUnderNewName(t, dir, name.c_str(), t.leaf);
    case Standing::kFile:
      return ErrnoOf(renameat(dir, name.c_str(), t.parent, t.leaf.c_str()) == 0);
    case Standing::kFolder:
      return ReplaceFolder(t, dir, name);
  }
  return EINVAL;
}

// Whether the open folder `child` is in the open folder `parent` (both held open, so their
// numbers stay their own while compared).
bool InFolder(int child, int parent) {
  struct stat up;
  struct stat own;
  return fstatat(child, "..", &up, 0) == 0 && fstat(parent, &own) == 0 && up.st_dev == own.st_dev &&
         up.st_ino == own.st_ino;
}

// The copy assembled in the staging folder `staging`, then given the target's name.
int CopyByStaging(int in, const Target& t, Standing standing, FileSystemSync* sync, int staging) {
  std::string name;
  UniqueFd out;
  for (int i = 0; i < kHiddenNameTries && !out.valid(); ++i) {
    name = t.hidden.stagingName();
    out = UniqueFd(openat(staging, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kUnnamedMode));
    if (!out.valid() && errno != EEXIST) return errno;
  }
  if (!out.valid()) return EEXIST;
  int rc = FillCopy(in, out.get(), t.parent, sync);
  if (rc == 0 && out.reset() != 0) rc = errno;
  if (rc == 0) rc = NameFrom(t, staging, name, standing);
  if (rc != 0) unlinkat(staging, name.c_str(), 0);
  return rc;
}

// Across file systems: the whole file under its name, or nothing there; its data synced first
// through `sync` when one is given. A new name is linked from an unnamed file; where the file
// needs a name before its own (it replaces something, or the file system has no unnamed
// files), it is assembled in the ledger's staging folder on the target's mount, and where that
// cannot pass it on (EXDEV: a pool of file systems, such as mergerfs, keeps it on another than
// the target's folder), once more in a staging folder in the target's folder itself.
int CopyInto(int in, const Target& t, Standing standing, FileSystemSync* sync) {
  if (standing == Standing::kNothing) {
    UniqueFd out(openat(t.parent, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kUnnamedMode));
    if (out.valid()) {
      const int rc = FillCopy(in, out.get(), t.parent, sync);
      return rc != 0 ? rc : LinkUnnamed(out.get(), t.parent, t.leaf);
    }
    if (!Unsupported(errno) && errno != EISDIR) return errno;
  }
  int staging = -1;
  int rc = t.hidden.stagingFor(t.parent, t.folder, &staging);
  if (rc != 0) return rc;
  const bool beside = InFolder(staging, t.parent);
  rc = CopyByStaging(in, t, standing, sync, staging);
  if (rc != EXDEV || beside) return rc;
  rc = t.hidden.stagingFor(t.parent, t.folder, &staging, true);
  if (rc != 0) return rc;
  if (lseek(in, 0, SEEK_SET) != 0) return errno;
  return CopyByStaging(in, t, standing, sync, staging);
}

Standing StandingAt(int parent, const std::string& leaf) {
  struct stat st;
  if (fstatat(parent, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Standing::kNothing;
  return S_ISDIR(st.st_mode) ? Standing::kFolder : Standing::kFile;
}

// Whether a rename may carry the open file into the open folder: only another mount refuses it
// for sure (overlayfs gives files another device number than their folder).
bool MayRename(int file, int folder) {
  MountKey from;
  MountKey to;
  if (MountKeyAt(file, "", &from) != 0 || MountKeyAt(folder, "", &to) != 0 || from.device == to.device) return true;
  return from.mount == 0 || to.mount == 0 || from.mount == to.mount;
}

}  // namespace

int MoveFileBelow(const std::string& from, const ContainedPath& to, bool replace, const PlacementAids& aids) {
  UniqueFd parent;
  std::string leaf;
  const int opened = OpenParentBelow(to, &parent, &leaf);
  if (opened != 0) return WindowsPathError(opened, kErrorDirectory);
  UniqueFd in(open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!in.valid()) return PlacementError(errno);
  const int error = TakeOn(in.get(), parent.get());
  if (error != 0) return WindowsFileError(error);
  const Target target{parent.get(), FolderOf(to), leaf, aids.hidden};
  const Standing standing = StandingAt(parent.get(), leaf);
  if (standing != Standing::kNothing && !replace) return kErrorAlreadyExists;
  // Noted before anything changes: a file that then takes its name is never reported failed
  // for want of a note.
  const int noted = aids.changed.note(parent.get());
  if (noted != 0) return PlacementError(noted);
  // A file on another mount is copied, and never moved a step before that is known.
  const bool across = !MayRename(in.get(), parent.get());
  // The data is synced once, right before it replaces something or takes a name on a file
  // system that syncfs does not cover; else the sync before the report covers it. A copy
  // across file systems syncs the copy, never the temporary it is deleted with.
  const bool sync = standing != Standing::kNothing || !FileSystemSync::WholeSystemSyncs(parent.get());
  if (sync && !across) {
    const int synced = aids.changed.syncFile(in.get());
    if (synced != 0) return PlacementError(synced);
  }
  int rc = across ? EXDEV : PlaceByRename(from, target, standing);
  if (rc == EXDEV) {
    rc = CopyInto(in.get(), target, standing, sync ? &aids.changed : nullptr);
    // Placed whole: a temporary that cannot be deleted now goes with the next sweep.
    if (rc == 0) unlink(from.c_str());
  }
  return rc == 0 ? kErrorSuccess : PlacementError(rc);
}

}  // namespace platform
