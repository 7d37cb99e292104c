/*
 * Opens, creates, removes, truncates and closes the files of the stream encoding through POSIX
 * calls. Both open paths retry on EINTR, log failures under the stream component and give each new
 * descriptor a sequential-read hint. xopen maps two mode strings to open flags, while xcreate
 * opens with O_EXCL so it only succeeds on a fresh name.
 */
#include "common/stream/stream_file.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "common/stream/stream_log.h"

using stream_log::kComponent;

namespace stream_file {

namespace {

// Logging may overwrite errno, so it is saved first and restored afterwards; callers of xopen and
// xcreate can test errno after a -1.
void LogOpenFailure(const std::string& path) {
  const int saved = errno;
  Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): CreateFile(\"%s\"): Error code %d\n", __LINE__,
                 path.c_str(), saved);
  errno = saved;
}

// Tells the kernel the file is read front to back.
void HintSequential(int fd) { (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL); }

}  // namespace

// Only the exact strings "rb" and "rw" are accepted; any other mode, such as "r" or "wb", fails
// with EINVAL before the file system is touched.
int xopen(const std::string& path, const char* mode) {
  int flags = 0;
  if (std::strcmp(mode, "rb") == 0) {
    flags = O_RDONLY | O_CLOEXEC;
  } else if (std::strcmp(mode, "rw") == 0) {
    flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
  } else {
    errno = EINVAL;
    LogOpenFailure(path);
    return -1;
  }
  int fd = -1;
  // An open interrupted by a signal fails with EINTR and is repeated until it succeeds or fails
  // for another reason; kCreateMode applies only when O_CREAT actually creates the file.
  do {
    fd = ::open(path.c_str(), flags, kCreateMode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    LogOpenFailure(path);
    return -1;
  }
  // The hint's result is discarded, so an advice failure never fails the open.
  HintSequential(fd);
  return fd;
}

int xcreate(const std::string& path) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kCreateMode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // EEXIST only means the name is taken, so it returns -1 without logging and errno still holds
    // EEXIST.
    if (errno != EEXIST) LogOpenFailure(path);
    return -1;
  }
  HintSequential(fd);
  return fd;
}

int RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) {
    Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): FSRemove: failed on %s. error code %d\n",
                   __LINE__, path.c_str(), errno);
    return -1;
  }
  return 0;
}

void TruncateFile(int fd, uint64_t size) {
  if (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): SetEndOfFile: Error code %d\n", __LINE__, errno);
  }
}

// Negative descriptors, such as the -1 of a failed open, are skipped, so results can be passed
// here unchecked; errors from close are not reported.
void CloseFile(int fd) {
  if (fd >= 0) ::close(fd);
}

}  // namespace stream_file
