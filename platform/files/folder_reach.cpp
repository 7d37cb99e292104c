#include "platform/files/folder_reach.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <vector>

#include "platform/files/unique_fd.h"

namespace platform {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

struct Identity {
  dev_t device;
  ino_t inode;
  bool operator==(const Identity& other) const { return device == other.device && inode == other.inode; }
};

Identity IdentityOf(const struct stat& st) { return {st.st_dev, st.st_ino}; }

// The folders above `folder`, up to the root of the whole tree (whose ".." is itself).
int FoldersAbove(int folder, const Identity& self, std::vector<Identity>* above) {
  UniqueFd at(dup(folder));
  if (!at.valid()) return errno;
  Identity previous = self;
  for (;;) {
    UniqueFd parent(openat(at.get(), "..", kFolderFlags));
    struct stat st;
    if (!parent.valid() || fstat(parent.get(), &st) != 0) return errno;
    if (IdentityOf(st) == previous) return 0;
    previous = IdentityOf(st);
    above->push_back(previous);
    at = std::move(parent);
  }
}

// Whether a failed look at a name says only that nothing stands there (so nothing below it either).
bool Absent(int error) { return error == ENOENT || error == ENOTDIR; }

bool Among(const Identity& id, const std::vector<Identity>& ids) {
  for (const Identity& each : ids) {
    if (each == id) return true;
  }
  return false;
}

}  // namespace

int ReachOfFolder(const ContainedPath& path, const std::string& guarded, FolderReach* reach) {
  *reach = FolderReach::kApart;
  UniqueFd guard(open(guarded.c_str(), kFolderFlags));
  struct stat st;
  if (!guard.valid() || fstat(guard.get(), &st) != 0) return errno;
  const Identity target = IdentityOf(st);
  std::vector<Identity> above;
  const int walked = FoldersAbove(guard.get(), target, &above);
  if (walked != 0) return walked;
  std::vector<std::string> names;
  const bool well_formed = path.relative.empty() || SplitRelativePath(path.relative, &names);
  // A malformed path is refused by the operations themselves.
  if (!well_formed) return 0;
  UniqueFd at(open(path.root.c_str(), kFolderFlags));
  // A root not there is refused by the operations too; any other error leaves the reach unknown.
  if (!at.valid() || fstat(at.get(), &st) != 0) return Absent(errno) ? 0 : errno;
  Identity here = IdentityOf(st);
  for (const std::string& name : names) {
    if (here == target) break;
    if (fstatat(at.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Absent(errno) ? 0 : errno;
    here = IdentityOf(st);
    if (!S_ISDIR(st.st_mode)) break;
    at = UniqueFd(openat(at.get(), name.c_str(), kFolderFlags | O_NOFOLLOW));
    if (!at.valid()) return Absent(errno) ? 0 : errno;
  }
  if (here == target) {
    *reach = FolderReach::kInside;
  } else if (Among(here, above)) {
    *reach = FolderReach::kHolds;
  }
  return 0;
}

}  // namespace platform
