#include "platform/snapshot/copy_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "common/base/error_code.h"

namespace platform {
namespace {

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the file open as `fd` still has a name, and `named` (the status of that name, read
// without following a link) is it.
bool stillNamed(int fd, const struct stat& named) {
  struct stat held {};
  return fstat(fd, &held) == 0 && held.st_nlink > 0 && sameFile(held, named);
}

}  // namespace

int HoldSnapshotCopy(int fd, const std::string& path) {
  if (flock(fd, LOCK_SH | LOCK_NB) != 0) return errno == EWOULDBLOCK ? ERR_LOCKED_FILE : ERR_IO;
  // A remover unlinks under its lock; a reader that opened the name before and locked after
  // the remover let go holds a file nobody can name, whose digests and record are gone.
  struct stat named {};
  if (lstat(path.c_str(), &named) != 0) return errno == ENOENT ? ERR_NOENT : ERR_IO;
  return stillNamed(fd, named) ? ERR_OK : ERR_NOENT;
}

int LockCopyForRemoval(int dir, const std::string& name, UniqueFd* held) {
  held->reset();
  UniqueFd copy(openat(dir, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!copy.valid()) return errno == ENOENT ? ERR_OK : ERR_IO;
  if (flock(copy.get(), LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK ? ERR_LOCKED_FILE : ERR_IO;
  struct stat named {};
  if (fstatat(dir, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
      !stillNamed(copy.get(), named)) {
    return ERR_IO;
  }
  *held = std::move(copy);
  return ERR_OK;
}

}  // namespace platform
