#include "platform/files/file_placement.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/durable_write.h"
#include "platform/files/file_copy.h"
#include "platform/files/folder_replacement.h"
#include "platform/files/folder_tree.h"
#include "platform/files/mount_info.h"
#include "platform/files/mount_key.h"
#include "platform/files/ordinary_access.h"
#include "platform/files/shared_folder.h"
#include "platform/files/unique_fd.h"
#include "platform/files/unreplacing_rename.h"
#include "platform/files/windows_error.h"

namespace platform {
namespace {

constexpr mode_t kUnnamedMode = 0600;

enum class Standing { kNothing, kFile, kFolder };

// Every step below returns 0 or an errno value (EXDEV: the file is on another file system and
// has to be copied), or kFolderCannotMove; MoveFileBelow alone turns it into a Windows error.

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

// The mode and owner the placed file is to have: a new file's, or those of the entry it
// replaces. A file system that keeps no modes (FAT) refuses the change, and keeps its own.
int TakeOn(int fd, int parent, const EntryAccess& access) {
  return TakeAccess(fd, parent, access, kOrdinaryFileMode);
}

// Links the open unnamed file `fd` as `name` of `parent`. 0 or an errno value.
int LinkUnnamed(int fd, int parent, const std::string& name) {
  if (linkat(fd, "", parent, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
  if (errno == EEXIST) return errno;
  // AT_EMPTY_PATH wants a capability; the descriptor's /proc link does the same without.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), parent, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Within one file system: the file is renamed (a folder in the way is replaced from beside it).
int PlaceByRename(const std::string& from, const PlacementTarget& t, Standing standing) {
  if (standing == Standing::kNothing) return PutUnderNewName(t, AT_FDCWD, from.c_str(), t.leaf);
  if (standing == Standing::kFile) return ErrnoOf(renameat(AT_FDCWD, from.c_str(), t.parent, t.leaf.c_str()) == 0);
  return ReplaceFolder(t, AT_FDCWD, from);
}

// The copy's bytes, its mode and owner; its data synced through `sync` when one is given.
int FillCopy(int in, int out, int parent, const EntryAccess& access, FileSystemSync* sync) {
  int rc = ErrnoOf(CopyFileData(in, out) == 0);
  if (rc == 0) rc = TakeOn(out, parent, access);
  if (rc == 0 && sync != nullptr) rc = sync->syncFile(out);
  return rc;
}

// The whole file `name` of the folder `dir` takes the target's name.
int NameFrom(const PlacementTarget& t, int dir, const std::string& name, Standing standing) {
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
int CopyByStaging(int in, const PlacementTarget& t, const EntryAccess& access, Standing standing, FileSystemSync* sync,
                  int staging) {
  std::string name;
  UniqueFd out;
  for (int i = 0; i < kHiddenNameTries && !out.valid(); ++i) {
    name = t.ledger.stagingName();
    out = UniqueFd(openat(staging, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kUnnamedMode));
    if (!out.valid() && errno != EEXIST) return errno;
  }
  if (!out.valid()) return EEXIST;
  int rc = FillCopy(in, out.get(), t.parent, access, sync);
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
int CopyInto(int in, const PlacementTarget& t, const EntryAccess& access, Standing standing, FileSystemSync* sync) {
  if (standing == Standing::kNothing) {
    UniqueFd out(openat(t.parent, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kUnnamedMode));
    if (out.valid()) {
      const int rc = FillCopy(in, out.get(), t.parent, access, sync);
      return rc != 0 ? rc : LinkUnnamed(out.get(), t.parent, t.leaf);
    }
    if (!UnsupportedCall(errno) && errno != EISDIR) return errno;
  }
  int staging = -1;
  int rc = t.ledger.stagingFor(t.parent, t.folder, &staging);
  if (rc != 0) return rc;
  const bool beside = InFolder(staging, t.parent);
  rc = CopyByStaging(in, t, access, standing, sync, staging);
  if (rc != EXDEV || beside) return rc;
  rc = t.ledger.stagingFor(t.parent, t.folder, &staging, true);
  if (rc != 0) return rc;
  if (lseek(in, 0, SEEK_SET) != 0) return errno;
  return CopyByStaging(in, t, access, standing, sync, staging);
}

// What stands at the name, and what the file that replaces it is to take of it.
Standing StandingAt(int parent, const std::string& leaf, EntryAccess* access) {
  struct stat st;
  if (fstatat(parent, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Standing::kNothing;
  *access = AccessOfReplaced(st, false);
  return S_ISDIR(st.st_mode) ? Standing::kFolder : Standing::kFile;
}

// In a folder where others may rename (shared_folder.h), the entry at the target's name is opened
// once (*held keeps it open), and what stands there and what the file takes of it are read from
// that descriptor.
int HoldReplaced(const PlacementTarget& t, EntryAccess* access, Standing* standing, UniqueFd* held) {
  *held = UniqueFd(openat(t.parent, t.leaf.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat st;
  if (!held->valid() || fstat(held->get(), &st) != 0) return errno == ENOENT ? ESTALE : errno;
  *access = AccessOfReplaced(st, false);
  *standing = S_ISDIR(st.st_mode) ? Standing::kFolder : Standing::kFile;
  return 0;
}

// Where one other user alone may rename: whether the entry held as `held` is theirs to delete (for
// a folder, with every folder in its tree theirs), so that root replacing it does nothing they
// could not have done.
bool OwnersToReplace(int parent, int held, uid_t owner) {
  struct stat st;
  if (fstat(held, &st) != 0 || st.st_uid != owner) return false;
  if (!S_ISDIR(st.st_mode)) return true;
  UniqueFd folder(openat(held, ".", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  return folder.valid() && CheckFolderDeletable(parent, folder.get(), owner) != EACCES;
}

// The entry held as `held` is set aside under its kept name (*kept), never replaced, recorded in
// the ledger first as every set-aside is, so that after a crash the sweep gives it back and the
// file that then replaces it takes its owner and mode; the file then takes a free name, and the
// entry gets its name back should the file not take it.
int SetReplacedAside(const PlacementTarget& t, Standing standing, int held, std::string* kept) {
  // Where a rename would empty a folder (fusefat), it stays whole.
  if (standing == Standing::kFolder && RenameLosesFolders(t.parent)) return kFolderCannotMove;
  struct stat st;
  if (fstat(held, &st) != 0) return errno;
  const KeptNameSource recorded{
      [&t, &st](std::string* name) {
        return t.ledger.reserveStandIn(t.parent, t.folder, t.leaf, st.st_ino, 0, name, LedgerRecordKind::kSetAside);
      },
      [&t](const std::string& name) { t.ledger.strike(t.folder, name); }};
  return KeepReplaced(t.parent, t.leaf, held, kept, t.race, recorded);
}

// What root does with the entry at the target's name in a folder where others may rename
// (`renamers`), or with one given back while this task may still run (`given_back`): an entry the
// folder's own user could delete is replaced, bound to that user (t->folder_owner); anything else
// is set aside (*kept) and *standing becomes kNothing.
int SettleReplaced(PlacementTarget* t, const FolderRenamers& renamers, bool given_back, EntryAccess* access,
                   Standing* standing, UniqueFd* held, std::string* kept) {
  int rc = HoldReplaced(*t, access, standing, held);
  if (rc != 0) return rc;
  if (!given_back && renamers.who == Renamers::kOwner && OwnersToReplace(t->parent, held->get(), renamers.owner)) {
    t->folder_owner = renamers.owner;
    PassRaceWindow(t->race, t->parent, t->leaf);
    return 0;
  }
  rc = SetReplacedAside(*t, *standing, held->get(), kept);
  if (rc == 0) *standing = Standing::kNothing;
  return rc;
}

// What stands at the target (`standing`) is settled before the file comes: replaced as it is, or
// set aside (*kept) where others may rename or where it is a folder the ledger says a sweep gave
// back (or its user moved back) while this task may still run, whose kept name goes to
// *given_back: what its user did to it meanwhile is never deleted.
int SettleStanding(PlacementTarget* t, EntryAccess* access, Standing* standing, UniqueFd* held, std::string* kept,
                   std::string* given_back) {
  if (*standing == Standing::kFolder) {
    const int looked = t->ledger.givenBackAt(t->folder, t->leaf, given_back);
    if (looked != 0) return looked;
  }
  const FolderRenamers renamers = *standing != Standing::kNothing ? WhoMayRenameIn(t->parent) : FolderRenamers{};
  if (renamers.who == Renamers::kAgentOnly && given_back->empty()) return 0;
  return SettleReplaced(t, renamers, !given_back->empty(), access, standing, held, kept);
}

// Whether a rename may carry the open file into the open folder: only another mount refuses it
// for sure (overlayfs gives files another device number than their folder).
bool MayRename(int file, int folder) {
  MountKey from;
  MountKey to;
  if (MountKeyAt(file, "", &from) != 0 || MountKeyAt(folder, "", &to) != 0 || from.device == to.device) return true;
  return from.mount == 0 || to.mount == 0 || from.mount == to.mount;
}

// The file placed with `access` over what stands at the target (`standing`), or in the place of
// what was set aside from it a moment before (`replaces`): a Windows error.
int PlaceTaking(const std::string& from, int in_fd, const PlacementTarget& target, const EntryAccess& access,
                Standing standing, bool replaces, const PlacementAids& aids) {
  const int parent = target.parent;
  const int error = TakeOn(in_fd, parent, access);
  if (error != 0) return WindowsFileError(error);
  // A file on another mount is copied, and never moved a step before that is known.
  const bool across = !MayRename(in_fd, parent);
  // The data is synced once, right before it replaces something or takes a name on a file
  // system that syncfs does not cover; else the sync before the report covers it. A copy
  // across file systems syncs the copy, never the temporary it is deleted with.
  const bool sync = replaces || !FileSystemSync::WholeSystemSyncs(parent);
  if (sync && !across) {
    const int synced = aids.changed.syncFile(in_fd);
    if (synced != 0) return PlacementError(synced);
  }
  int rc = across ? EXDEV : PlaceByRename(from, target, standing);
  if (rc == EXDEV) {
    rc = CopyInto(in_fd, target, access, standing, sync ? &aids.changed : nullptr);
    // Placed whole: a temporary that cannot be deleted now goes with the next sweep.
    if (rc == 0) unlink(from.c_str());
  }
  return rc == 0 ? kErrorSuccess : PlacementError(rc);
}

}  // namespace

int MoveFileBelow(const std::string& from, const ContainedPath& to, bool replace, const PlacementAids& aids) {
  UniqueFd parent;
  std::string leaf;
  const int opened = OpenParentBelow(to, &parent, &leaf);
  if (opened != 0) return WindowsPathError(opened, kErrorDirectory);
  return MoveFileInto(from, parent.get(), to, replace, aids);
}

int MoveFileInto(const std::string& from, int parent, const ContainedPath& to, bool replace,
                 const PlacementAids& aids) {
  const std::string leaf = LeafOf(to);
  if (leaf.empty()) return kErrorBadPathname;
  UniqueFd in(open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!in.valid()) return PlacementError(errno);
  PlacementTarget target{parent, FolderOf(to), leaf, aids.ledger, aids.race};
  EntryAccess access;
  Standing standing = StandingAt(parent, leaf, &access);
  if (standing != Standing::kNothing && !replace) return kErrorAlreadyExists;
  // Noted before anything changes: a file that then takes its name is never reported failed
  // for want of a note.
  const int noted = aids.changed.note(parent);
  if (noted != 0) return PlacementError(noted);
  const bool replaces = standing != Standing::kNothing;
  UniqueFd replaced;
  std::string kept;
  std::string given_back;
  const int settled = SettleStanding(&target, &access, &standing, &replaced, &kept, &given_back);
  if (settled != 0) return PlacementError(settled);
  const int rc = PlaceTaking(from, in.get(), target, access, standing, replaces, aids);
  // Kept beside the file, the entry given back is settled (its record went already where the new
  // kept name is the one it had).
  if (rc == kErrorSuccess && !given_back.empty() && given_back != kept) aids.ledger.strike(target.folder, given_back);
  if (!kept.empty()) {
    // What stood at the name has it back; where it cannot, it stays kept, visible, and recorded for
    // the sweep to give back. Kept beside the file that took its name, it is settled.
    const bool back = rc != kErrorSuccess && GiveReplacedBack(parent, kept, leaf, replaced.get()) == 0;
    if (rc == kErrorSuccess || back) aids.ledger.strike(target.folder, kept);
    if (back) kept.clear();
  }
  if (aids.kept != nullptr) *aids.kept = kept;
  return rc;
}

}  // namespace platform
