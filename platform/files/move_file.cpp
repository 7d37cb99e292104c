/*
 * Moves and deletes files by whole path. A move is first a rename that never replaces `to`; only
 * when that reports another file system (EXDEV) are the bytes copied into a new file, which is
 * synced with its folder before `from` is deleted. Any failure on that path removes the copy, so
 * `from` stays as it was.
 */
#include "platform/files/move_file.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/durable_write.h"
#include "platform/files/unique_fd.h"
#include "platform/files/file_copy.h"
#include "platform/files/unreplacing_rename.h"

namespace platform {
namespace {

constexpr mode_t kPrivateFileMode = 0600;

// The copy half of a move across file systems.
int CopyAcross(const std::string& from, const std::string& to) {
  UniqueFd in(open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!in.valid()) return -1;
  // O_EXCL fails on anything already at `to`, so the copy never overwrites an entry, and the
  // unlinks below only remove a file this call made.
  UniqueFd out(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode));
  if (!out.valid()) return -1;
  int rc = CopyFileData(in.get(), out.get());
  if (rc == 0) rc = fsync(out.get());
  // The errno of the failed copy or fsync is taken before the close, which could change it.
  const int saved = errno;
  if (out.reset() != 0 && rc == 0) rc = -1;
  if (rc != 0) {
    unlink(to.c_str());
    errno = saved;
    return -1;
  }
  // The copy's name stands on disk before the file it replaces goes.
  const int sync_error = SyncFolderOf(to);
  if (sync_error != 0) {
    unlink(to.c_str());
    errno = sync_error;
    return -1;
  }
  // If `from` cannot be deleted, the copy is removed too, so the file is not left under both
  // names.
  if (unlink(from.c_str()) != 0) {
    const int unlink_error = errno;
    unlink(to.c_str());
    errno = unlink_error;
    return -1;
  }
  return 0;
}

}  // namespace

bool PathExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

int MoveFile(const std::string& from, const std::string& to) {
  const int error = RenameWithoutReplacing(AT_FDCWD, from, AT_FDCWD, to);
  if (error == 0) return 0;
  // Only a move across file systems falls back to copying.
  if (error != EXDEV) {
    errno = error;
    return -1;
  }
  return CopyAcross(from, to);
}

int DeleteFile(const std::string& path) { return unlink(path.c_str()); }

}  // namespace platform
