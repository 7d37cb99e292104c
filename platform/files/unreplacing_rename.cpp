#include "platform/files/unreplacing_rename.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/durable_write.h"
#include "platform/files/held_file_removal.h"
#include "platform/files/restore_ledger/ledger_record.h"
#include "platform/files/restore_ledger/random_name_choice.h"
#include "platform/files/mount_info.h"
#include "platform/files/unique_fd.h"

namespace platform {
namespace {

constexpr mode_t kPlaceholderMode = 0600;
constexpr mode_t kPlaceholderFolderMode = 0700;
// Not an errno value: the file system can neither refuse to replace nor link.
constexpr int kNeitherCall = -1;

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

// The steps that need no entry of the agent's under the name: a rename that refuses to replace,
// else a link and the removal of the old name. 0, an errno value, or kNeitherCall.
int RenameOrLink(int from_dir, const char* from, int to_dir, const char* to) {
  if (renameat2(from_dir, from, to_dir, to, RENAME_NOREPLACE) == 0) return 0;
  if (!UnsupportedCall(errno)) return errno;
  if (linkat(from_dir, from, to_dir, to, 0) == 0) {
    // `from_dir` is a folder only the agent writes (its data folder, a staging folder), so the old
    // name holds what it linked; one left behind is the agent's own, and goes with its sweep.
    unlinkat(from_dir, from, 0);
    return 0;
  }
  return NoLinks(errno) ? kNeitherCall : errno;
}

// Whether `dir`'s `name` still is the empty folder held open as `fd`.
bool StillPlaceholderFolder(int fd, int dir, const char* name) {
  struct stat own;
  struct stat now;
  return fstat(fd, &own) == 0 && fstatat(dir, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(now.st_mode) &&
         now.st_dev == own.st_dev && now.st_ino == own.st_ino;
}

// The folder `from` renamed over an empty folder of the agent's made exclusively under `to`: a
// rename replaces only an empty folder, so whatever is put in it meanwhile makes the rename fail.
int RenameFolderOverOwn(int from_dir, const char* from, int to_dir, const char* to) {
  if (mkdirat(to_dir, to, kPlaceholderFolderMode) != 0) return errno;
  UniqueFd held(openat(to_dir, to, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  int error = held.valid() ? 0 : errno;
  if (error == 0) {
    error = StillPlaceholderFolder(held.get(), to_dir, to) ? ErrnoOf(renameat(from_dir, from, to_dir, to) == 0) : EEXIST;
  }
  if (error != 0 && held.valid() && StillPlaceholderFolder(held.get(), to_dir, to)) {
    // By the one call that names it, which fails on anything but an empty folder: at worst an
    // empty folder another put under the name since the check loses its name.
    unlinkat(to_dir, to, AT_REMOVEDIR);
  }
  return error;
}

// The file `from` renamed over an empty file of the agent's made exclusively under `to` and held
// open from the check to the rename. Only a file system that refuses both a rename that does not
// replace and a link comes here; of those a drive sits on, that is fusefat, which keeps no owners
// (every entry on it is the mounting user's), and no folder of the agent's own is at hand here to
// move the name into first.
// So the empty file left by a failed rename goes by its name once seen to be the one held, and
// what another swapped in under the name in that moment would go in its place.
int RenameFileOverOwn(int from_dir, const char* from, int to_dir, const char* to) {
  UniqueFd held(openat(to_dir, to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPlaceholderMode));
  if (!held.valid()) return errno;
  const int error =
      StillPlaceholder(held.get(), to_dir, to, 0) ? ErrnoOf(renameat(from_dir, from, to_dir, to) == 0) : EEXIST;
  if (error != 0 && StillPlaceholder(held.get(), to_dir, to, 0)) unlinkat(to_dir, to, 0);
  return error;
}

// The agent's file held as `held` goes from `name` of the target's folder by way of the staging
// folder `staging` (held_file_removal.h); another's entry met there that can be given no name back
// stays in the staging folder, noted to be said at once.
void RemoveHeldOwn(const PlacementTarget& t, const std::string& name, int held, int staging) {
  if (RemoveHeldFile(t.parent, name, held, staging, t.ledger.stagingName(), t.race) == kNotPutBack) {
    t.ledger.noteNotPutBack({t.folder.root, JoinRelative(t.folder.relative, name)});
  }
}

// Where a file system can neither refuse to replace nor link, the name is first taken by a file
// of the agent's own, made exclusively, which the rename then replaces: a file made under the
// name meanwhile makes that fail instead of being replaced. A visible name's placeholder is
// recorded in the ledger before it is made (unless the name is recorded already, as a kept name
// that holds the agent's file first: that record covers an empty file there), with a random content of the agent's that it then
// holds, so that a crash leaves none behind (the sweep removes it while it holds exactly that,
// and never a file of the user's, an empty one included). A ledger that cannot record it, or
// strike it off once the name holds the agent's file, fails the placement: a record left of it
// must not count as placed. 0 or an errno value.
int RenameOverPlaceholder(const PlacementTarget& t, int from_dir, const char* from_name, const std::string& to_name) {
  const bool visible = !IsHiddenName(to_name) && !t.ledger.isLive(t.folder, to_name);
  std::string content;
  if (visible) {
    int reserved = NewPlaceholderContent(&content);
    if (reserved == 0) reserved = t.ledger.reservePlaceholder(t.parent, t.folder, to_name, content);
    if (reserved != 0) return reserved;
  }
  const char* to = to_name.c_str();
  UniqueFd placeholder(openat(t.parent, to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPlaceholderMode));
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
  int staging = -1;
  if (made && error != 0 && StillPlaceholder(placeholder.get(), t.parent, to, written) &&
      t.ledger.stagingFor(t.parent, t.folder, &staging, true) == 0) {
    RemoveHeldOwn(t, to_name, placeholder.get(), staging);
  }
  // Struck once the name holds the agent's file, or no longer the placeholder, or where it was not
  // made, once nothing stands under it that the failed create left behind.
  const bool gone = error == 0 || (made ? !StillPlaceholder(placeholder.get(), t.parent, to, written)
                                        : FailedMakeLeftNothing(t.parent, to_name, error));
  placeholder.reset();
  if (visible && gone) {
    const int struck = t.ledger.strike(t.folder, to_name);
    if (error == 0) error = struck;
  }
  return error;
}

// The agent's file held as `held` under `from_name` of the target's folder takes `to_name` there by
// a link made from its descriptor, and its old name goes by way of the agent's staging folder,
// proven there: a name looked up twice could meanwhile hold another user's file. What cannot go
// stays recorded for the sweep. 0, an errno value, or kNeitherCall.
int LinkHeld(const PlacementTarget& t, int held, const char* from_name, const std::string& to_name) {
  if (linkat(held, "", t.parent, to_name.c_str(), AT_EMPTY_PATH) != 0) return NoLinks(errno) ? kNeitherCall : errno;
  int staging = -1;
  if (t.ledger.stagingFor(t.parent, t.folder, &staging, true) == 0) {
    RemoveHeldOwn(t, from_name, held, staging);
  }
  return 0;
}

}  // namespace

int ErrnoOf(bool done) { return done ? 0 : errno; }

bool UnsupportedCall(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

int RenameWithoutReplacing(int from_dir, const std::string& from, int to_dir, const std::string& to) {
  struct stat st;
  if (fstatat(from_dir, from.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) {
    const int done = RenameOrLink(from_dir, from.c_str(), to_dir, to.c_str());
    return done != kNeitherCall ? done : RenameFileOverOwn(from_dir, from.c_str(), to_dir, to.c_str());
  }
  // A folder is never linked.
  if (renameat2(from_dir, from.c_str(), to_dir, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (!UnsupportedCall(errno)) return errno;
  // fusefat, which refuses the call, empties a folder it renames: the folder stays where it is.
  if (RenameLosesFolders(from_dir)) return EXDEV;
  return RenameFolderOverOwn(from_dir, from.c_str(), to_dir, to.c_str());
}

int PutUnderNewName(const PlacementTarget& t, int from_dir, const char* from_name, const std::string& to_name,
                    int held) {
  int done = kNeitherCall;
  if (held < 0) {
    done = RenameOrLink(from_dir, from_name, t.parent, to_name.c_str());
  } else if (renameat2(from_dir, from_name, t.parent, to_name.c_str(), RENAME_NOREPLACE) == 0) {
    done = 0;
  } else {
    done = UnsupportedCall(errno) ? LinkHeld(t, held, from_name, to_name) : errno;
  }
  if (done != kNeitherCall) return done;
  return RenameOverPlaceholder(t, from_dir, from_name, to_name);
}

}  // namespace platform
