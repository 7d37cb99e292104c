#include "platform/files/folder_tree.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <vector>

#include "platform/files/entry_type.h"
#include "platform/files/file_system_magic.h"
#include "platform/files/folder_files.h"
#include "platform/files/held_entry.h"
#include "platform/files/mount_key.h"
#include "platform/files/ordinary_access.h"
#include "platform/files/shared_folder.h"

namespace platform {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Deeper trees are refused rather than walked without end.
constexpr int kMaxDepth = 1024;

// Where a walk that deletes or checks a tree may go: the mount it starts on, and, unless
// kAnyOwner, the one owner every folder in it must have.
struct TreeBounds {
  MountKey mount;
  uid_t owner;
};

// What making a folder tree is given beside its path.
struct TreeAids {
  FileSystemSync* changed;
  RaceWindow* race;
  CheckedFolders* checked;
};

// Whether the open `folder`, in the open folder `parent`, is a folder of the agent's own where the
// file system keeps owners (where it keeps none, every entry shows the owner of the mount, as
// `parent` does): 0, ESTALE, or the errno value of a look.
int ProveOwnFolder(int folder, int parent) {
  struct stat made;
  struct stat up;
  struct statfs fs;
  if (fstat(folder, &made) != 0 || fstat(parent, &up) != 0 || fstatfs(folder, &fs) != 0) return errno;
  const bool own = made.st_uid == geteuid() || (!KeepsOwners(fs.f_type) && made.st_uid == up.st_uid);
  return own && S_ISDIR(made.st_mode) ? 0 : ESTALE;
}

// What a make that failed left under `name` of `parent` (fusefat, when full, answers EPERM and yet
// leaves the name, as a folder that shows the drive's top) goes, once the folder there, opened,
// proves the agent's own and still under the name, by a call that fails on anything but an empty
// folder: an entry of another user's there stays, and at worst an empty folder put under the name
// in the moment between that proof and the call loses its name.
void RemoveFailedMake(int parent, const std::string& name) {
  UniqueFd left(openat(parent, name.c_str(), kFolderFlags));
  if (!left.valid() || ProveOwnFolder(left.get(), parent) != 0 || !IsHeldEntry(left.get(), parent, name)) return;
  unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

// Opens (making it when missing) the folder `name` in `parent`, whose whole path is `path`;
// *existed tells which. A folder made is opened once, proven the one made, and given its owner
// through that descriptor; where others may rename beside it, it is the one the run first met.
int OpenOrMakeFolder(int parent, const std::string& name, const std::string& path, UniqueFd* out, bool* existed,
                     const TreeAids& aids) {
  *existed = false;
  if (mkdirat(parent, name.c_str(), kOrdinaryFolderMode) != 0) {
    const int error = errno;
    // Nothing may be put in what a failed make left: it goes where it proves the agent's.
    if (error != EEXIST) {
      RemoveFailedMake(parent, name);
      return error;
    }
    *existed = true;
  }
  if (!*existed && aids.changed != nullptr) {
    const int error = aids.changed->noteChanged(parent);
    if (error != 0) return error;
  }
  if (!*existed) PassRaceWindow(aids.race, parent, name);
  UniqueFd folder(openat(parent, name.c_str(), kFolderFlags));
  if (!folder.valid()) return FolderOpenError(parent, name, errno);
  // A folder made for a person is theirs, as the folder it is made in; one that another put under
  // its name is not given away, nor written into.
  if (!*existed) {
    int error = ProveMadeFolder(folder.get(), parent);
    if (error == 0) error = TakeFolderOwner(folder.get(), parent);
    if (error != 0) return error;
  }
  if (aids.checked != nullptr && OthersMayRenameIn(parent)) {
    const int error = aids.checked->prove(path, folder.get());
    if (error != 0) return error;
  }
  *out = std::move(folder);
  return 0;
}

int RemoveEntry(int parent, const std::string& name, int depth, const TreeBounds& tree);

// Empties the folder open as `folder`.
int RemoveContents(int folder, int depth, const TreeBounds& tree) {
  std::vector<std::string> names;
  const int listed = ListNames(folder, &names);
  if (listed != 0) return listed;
  for (const std::string& name : names) {
    const int rc = RemoveEntry(folder, name, depth + 1, tree);
    if (rc != 0 && rc != ENOENT) return rc;
  }
  return 0;
}

// The type of the entry `name` of `parent` when it is on the mount `tree`: a mount point (or
// anything on another file system) is never entered nor removed, and fails the walk with EBUSY.
int EntryOnTree(int parent, const std::string& name, const TreeBounds& tree, mode_t* mode) {
  MountKey key;
  const int error = MountKeyAt(parent, name.c_str(), &key, mode);
  if (error != 0) return error;
  return key == tree.mount ? 0 : EBUSY;
}

// Whether the open folder `folder` may be entered by a walk within `tree`: a folder of someone
// else's in a tree bound to one owner is one that owner could not have emptied (EACCES).
int CheckTreeOwner(int folder, const TreeBounds& tree) {
  if (tree.owner == kAnyOwner) return 0;
  struct stat st;
  if (fstat(folder, &st) != 0) return errno;
  return st.st_uid == tree.owner ? 0 : EACCES;
}

// Empties the folder open as `folder` (the entry `name` of `parent`) through that descriptor, and
// then removes the name while it holds that very folder, by a call that fails on anything but an
// empty folder: another entry put under the name meanwhile stays whole (ESTALE).
int RemoveHeld(int parent, const std::string& name, int folder, int depth, const TreeBounds& tree, RaceWindow* race) {
  MountKey key;
  int error = MountKeyAt(folder, "", &key);
  if (error != 0) return error;
  if (key != tree.mount) return EBUSY;
  error = CheckTreeOwner(folder, tree);
  if (error != 0) return error;
  error = RemoveContents(folder, depth, tree);
  if (error != 0) return error;
  if (!IsHeldEntry(folder, parent, name)) return EntryTypeAt(parent, name) == ENOENT ? ENOENT : ESTALE;
  PassRaceWindow(race, parent, name);
  return unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

// A folder is opened once and removed through that descriptor; anything else loses its name
// alone, by a call that fails should a folder have taken it meanwhile.
int RemoveEntry(int parent, const std::string& name, int depth, const TreeBounds& tree) {
  if (depth > kMaxDepth) return ENAMETOOLONG;
  UniqueFd folder(openat(parent, name.c_str(), kFolderFlags));
  if (folder.valid()) return RemoveHeld(parent, name, folder.get(), depth, tree, nullptr);
  if (errno != ENOTDIR && errno != ELOOP) return errno;
  mode_t mode = 0;
  const int error = EntryOnTree(parent, name, tree, &mode);
  if (error != 0) return error;
  return unlinkat(parent, name.c_str(), 0) == 0 ? 0 : errno;
}

// Removes the entry `name` of `parent` with all it holds, on the mount of `parent` only.
int RemoveTree(int parent, const std::string& name) {
  TreeBounds tree{{}, kAnyOwner};
  const int error = MountKeyAt(parent, "", &tree.mount);
  return error == 0 ? RemoveEntry(parent, name, 0, tree) : error;
}

int CheckDeletable(int parent, const std::string& name, int depth, const TreeBounds& tree);

// Whether the open entry `entry` of type `mode` and everything in it can be deleted, as far as
// flags tell (an immutable or append-only entry cannot be, nor anything in such a folder, nor a
// folder that holds a mount point, nor a folder of another than the tree's owner): 0 or an errno
// value.
int CheckOpenDeletable(int entry, mode_t mode, int depth, const TreeBounds& tree) {
  int flags = 0;
  if (ioctl(entry, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0) {
    return EPERM;
  }
  if (!S_ISDIR(mode)) return 0;
  const int owned = CheckTreeOwner(entry, tree);
  if (owned != 0) return owned;
  std::vector<std::string> names;
  const int listed = ListNames(entry, &names);
  if (listed != 0) return listed;
  for (const std::string& inner : names) {
    const int rc = CheckDeletable(entry, inner, depth + 1, tree);
    if (rc != 0) return rc;
  }
  return 0;
}

// CheckOpenDeletable for the entry `name` of `parent`.
int CheckDeletable(int parent, const std::string& name, int depth, const TreeBounds& tree) {
  if (depth > kMaxDepth) return ENAMETOOLONG;
  mode_t mode = 0;
  const int error = EntryOnTree(parent, name, tree, &mode);
  if (error != 0) return error;
  // Links and special files are not opened; their folder's flags decide for them.
  if (!S_ISDIR(mode) && !S_ISREG(mode)) return 0;
  UniqueFd entry(openat(parent, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!entry.valid()) return errno;
  return CheckOpenDeletable(entry.get(), mode, depth, tree);
}

}  // namespace

int ProveMadeFolder(int folder, int parent) {
  const int own = ProveOwnFolder(folder, parent);
  if (own != 0) return own;
  std::vector<std::string> names;
  const int listed = ListNames(folder, &names);
  if (listed != 0) return listed;
  return names.empty() ? 0 : ESTALE;
}

int CheckTreeDeletableAt(int parent, const std::string& name) {
  TreeBounds tree{{}, kAnyOwner};
  const int error = MountKeyAt(parent, "", &tree.mount);
  return error == 0 ? CheckDeletable(parent, name, 0, tree) : error;
}

int CheckFolderDeletable(int parent, int folder, uid_t owner) {
  TreeBounds tree{{}, owner};
  MountKey key;
  mode_t mode = 0;
  int error = MountKeyAt(parent, "", &tree.mount);
  if (error == 0) error = MountKeyAt(folder, "", &key, &mode);
  if (error != 0) return error;
  return key == tree.mount ? CheckOpenDeletable(folder, mode, 0, tree) : EBUSY;
}

int CreateDirectoryTree(const ContainedPath& path, FileSystemSync* changed, RaceWindow* race, UniqueFd* made,
                        CheckedFolders* checked) {
  std::vector<std::string> names;
  if (path.root.empty() || path.root[0] != '/' || !SplitRelativePath(path.relative, &names)) return EINVAL;
  UniqueFd folder(open(path.root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return errno;
  bool existed = true;
  const TreeAids aids{changed, race, checked};
  std::string whole = path.root;
  for (const std::string& name : names) {
    whole += "/" + name;
    UniqueFd next;
    const int rc = OpenOrMakeFolder(folder.get(), name, whole, &next, &existed, aids);
    if (rc != 0) return rc;
    folder = std::move(next);
  }
  if (made != nullptr) *made = std::move(folder);
  return existed ? EEXIST : 0;
}

int DeleteTree(const ContainedPath& path) {
  UniqueFd parent;
  std::string leaf;
  const int rc = OpenParentBelow(path, &parent, &leaf);
  return rc != 0 ? rc : DeleteTreeAt(parent.get(), leaf);
}

int DeleteTreeAt(int parent, const std::string& name) { return RemoveTree(parent, name); }

int DeleteHeldFolder(int parent, const std::string& name, int folder, RaceWindow* race, uid_t owner) {
  TreeBounds tree{{}, owner};
  const int error = MountKeyAt(parent, "", &tree.mount);
  if (error != 0) return error;
  // A folder handle of some FUSE file systems (mergerfs) lists the path it was opened at, which a
  // rename since has left: the very folder is opened anew through its descriptor, no name looked up.
  UniqueFd fresh(openat(folder, ".", kFolderFlags));
  if (!fresh.valid()) return errno;
  return RemoveHeld(parent, name, fresh.get(), 0, tree, race);
}

bool PathExistsBelow(const ContainedPath& path) {
  if (path.relative.empty()) {
    struct stat st;
    return !path.root.empty() && stat(path.root.c_str(), &st) == 0;
  }
  UniqueFd parent;
  std::string leaf;
  return OpenParentBelow(path, &parent, &leaf) == 0 && EntryExistsIn(parent.get(), leaf);
}

bool EntryExistsIn(int folder, const std::string& name) { return EntryTypeAt(folder, name) == 0; }

bool IsFolderBelow(const ContainedPath& path) {
  UniqueFd parent;
  std::string leaf;
  if (OpenParentBelow(path, &parent, &leaf) != 0) return false;
  mode_t type = 0;
  return EntryTypeAt(parent.get(), leaf, &type) == 0 && S_ISDIR(type);
}

int EmptyFolderExcept(const std::string& path, const std::string& keep) {
  UniqueFd folder(open(path.c_str(), kFolderFlags));
  if (!folder.valid()) return errno == ENOENT ? 0 : FolderOpenError(AT_FDCWD, path, errno);
  std::vector<std::string> names;
  const int listed = ListNames(folder.get(), &names);
  if (listed != 0) return listed;
  int first_error = 0;
  for (const std::string& name : names) {
    if (name == keep) continue;
    const int rc = RemoveTree(folder.get(), name);
    if (rc != 0 && rc != ENOENT && first_error == 0) first_error = rc;
  }
  return first_error;
}

}  // namespace platform
