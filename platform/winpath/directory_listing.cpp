/*
 * Lists a folder and reports free space, both for a Windows path. Each function first resolves the
 * path to a descriptor with OpenWindowsPath and returns that call's error code unchanged when it
 * fails. The listing hands its descriptor to a directory stream and keeps calling readdir until
 * the stream ends or fails.
 */
#include "platform/winpath/directory_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>

#include "platform/winpath/path_open.h"
#include "platform/winpath/windows_error.h"

namespace platform {
namespace {

// Owns a directory stream (and the descriptor it took over).
class DirStream {
 public:
  // fdopendir takes over the descriptor only when it succeeds, so the OwnedFd gives it up only
  // then; on failure the OwnedFd still closes it.
  explicit DirStream(OwnedFd fd) : dir_(fdopendir(fd.get())) {
    if (dir_ != nullptr) {
      fd.release();
    }
  }
  ~DirStream() {
    if (dir_ != nullptr) {
      // closedir also closes the descriptor the stream took over.
      closedir(dir_);
    }
  }
  DirStream(const DirStream&) = delete;
  DirStream& operator=(const DirStream&) = delete;
  DIR* get() const { return dir_; }

 private:
  DIR* dir_;
};

}  // namespace

int ListWindowsDirectory(const std::string& path, std::vector<DirectoryEntry>* out) {
  OwnedFd fd;
  const int rc = OpenWindowsPath(path, O_DIRECTORY, &fd);
  if (rc != kErrorSuccess) {
    return rc;
  }
  DirStream dir(std::move(fd));
  if (dir.get() == nullptr) {
    return WindowsErrorFromErrno(errno);
  }
  for (;;) {
    // readdir returns null both at the end and on failure, and only a failure sets errno, so errno
    // is cleared first. At the end errno is still 0, and WindowsErrorFromErrno maps 0 to success.
    errno = 0;
    const dirent* entry = readdir(dir.get());
    if (entry == nullptr) {
      return WindowsErrorFromErrno(errno);
    }
    DirectoryEntry listed;
    listed.name = entry->d_name;
    // Some file systems leave d_type unset. fstatat with AT_SYMLINK_NOFOLLOW looks at the link
    // itself, so a link to a folder still counts as a file, and an entry that cannot be stat'ed
    // counts as a file too.
    if (entry->d_type == DT_UNKNOWN) {
      struct stat status;
      listed.isDirectory = fstatat(dirfd(dir.get()), entry->d_name, &status,
                                   AT_SYMLINK_NOFOLLOW) == 0 &&
                           S_ISDIR(status.st_mode);
    } else {
      listed.isDirectory = entry->d_type == DT_DIR;
    }
    out->push_back(listed);
  }
}

int WindowsFreeSpace(const std::string& path, uint64_t* total, uint64_t* free) {
  OwnedFd fd;
  const int rc = OpenWindowsPath(path, O_DIRECTORY, &fd);
  if (rc != kErrorSuccess) {
    return rc;
  }
  struct statvfs status;
  // The counts are widened to 64 bits before the multiplication. For example, 1,000,000 blocks of
  // 4096 bytes is 4,096,000,000 bytes, which is past the 32-bit range.
  if (fstatvfs(fd.get(), &status) != 0) {
    return WindowsErrorFromErrno(errno);
  }
  // Windows counts the space free to anyone (total free bytes), as statvfs's f_bfree does.
  *total = static_cast<uint64_t>(status.f_blocks) * status.f_frsize;
  *free = static_cast<uint64_t>(status.f_bfree) * status.f_frsize;
  return kErrorSuccess;
}

}  // namespace platform
