/*
 * Makes the agent's private folders and files. Each open uses O_NOFOLLOW, so a link at the name
 * fails rather than being followed, and each create uses O_EXCL, so an existing entry is never
 * taken over. Errors go out as Windows codes, except where a function returns a descriptor or -1.
 */
#include "platform/files/private_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

#include "platform/files/contained_path.h"
#include "platform/files/durable_write.h"
#include "platform/files/unique_fd.h"
#include "platform/files/windows_error.h"

namespace platform {

int MakePrivateFolderAt(const std::string& path) {
  // EEXIST is let through so that an existing folder is taken, then checked below.
  if (mkdir(path.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) return WindowsFileError(errno);
  UniqueFd folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder.valid()) return WindowsPathError(FolderOpenError(AT_FDCWD, path, errno), kErrorDirectory);
  struct stat st;
  if (fstat(folder.get(), &st) != 0) return WindowsFileError(errno);
  if (st.st_uid != geteuid()) return kErrorAccessDenied;
  // The mask 07777 keeps the set-id and sticky bits, so any of those also triggers the fchmod.
  if ((st.st_mode & 07777) != kPrivateFolderMode && fchmod(folder.get(), kPrivateFolderMode) != 0) {
    return WindowsFileError(errno);
  }
  return kErrorSuccess;
}

int WriteFileAt(const std::string& path, bool create_new, uint64_t offset, const void* data, size_t length,
                bool* opened) {
  if (opened != nullptr) *opened = false;
  // `offset + length` must fit in off_t. The second test subtracts so the sum cannot overflow:
  // offset = max - 10 with length 11 is refused.
  if (offset > static_cast<uint64_t>(std::numeric_limits<off_t>::max()) ||
      length > static_cast<uint64_t>(std::numeric_limits<off_t>::max()) - offset) {
    return kErrorInvalidParameter;
  }
  const int flags = O_RDWR | O_NOFOLLOW | O_CLOEXEC | (create_new ? O_CREAT | O_EXCL : 0);
  UniqueFd file(open(path.c_str(), flags, kPrivateFileMode));
  if (!file.valid()) {
    if (errno == ENOENT) return kErrorFileNotFound;
    // ELOOP is what O_NOFOLLOW gives for a link at the name.
    return errno == ELOOP ? kErrorCantAccessFile : WindowsFileError(errno);
  }
  if (opened != nullptr) *opened = true;
  struct stat st;
  if (fstat(file.get(), &st) != 0) return WindowsFileError(errno);
  // A device or FIFO opened at the name is refused before any byte is written.
  if (!S_ISREG(st.st_mode)) return kErrorAccessDenied;
  const int error = WriteAllAt(file.get(), data, length, offset);  // EIO, no progress: a write fault
  if (error != 0) return WindowsFileError(error);
  // A failed close counts as a failed write.
  return file.reset() == 0 ? kErrorSuccess : WindowsFileError(errno);
}

int CreateFileAfresh(const std::string& path, unsigned mode) {
  struct stat st {};
  // A failing lstat or unlink is ignored: the O_EXCL create then fails while the name is still
  // taken.
  if (lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) unlink(path.c_str());
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

int CreatePrivateFileIfAbsent(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
  // An existing entry at the name counts as success and is left untouched.
  if (fd < 0) return errno == EEXIST ? 0 : -1;
  close(fd);
  return 0;
}

int RemoveFileIfPresent(const std::string& path) {
  // ENOENT counts as success.
  return unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : -1;
}

}  // namespace platform
