#include "platform/files/hidden/writer_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t kLockMode = 0600;
constexpr int kLockFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr size_t kStampBytes = 2 * sizeof(uint64_t);

// The whole companion file, locked or unlocked as `type`, waiting where `wait`.
int LockWhole(int fd, short type, bool wait) {
  struct flock whole {};
  whole.l_type = type;
  whole.l_whence = SEEK_SET;
  for (;;) {
    if (fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &whole) == 0) return 0;
    if (errno != EINTR) return errno;
  }
}

}  // namespace

FileStamp StampAt(const std::string& path) {
  struct stat st;
  FileStamp stamp;
  if (lstat(path.c_str(), &st) == 0) {
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
  }
  return stamp;
}

int WriterLock::acquire() {
  if (depth_ > 0) {
    ++depth_;
    return 0;
  }
  if (!fd_.valid()) {
    UniqueFd opened(::open((path_ + kSuffix).c_str(), kLockFlags, kLockMode));
    struct stat st;
    if (!opened.valid() || fstat(opened.get(), &st) != 0) return errno;
    // A FIFO, a device or a link in its place is never taken for it.
    if (!S_ISREG(st.st_mode)) return EINVAL;
    fd_ = std::move(opened);
  }
  const int error = LockWhole(fd_.get(), F_WRLCK, true);
  if (error != 0) return error;
  depth_ = 1;
  return 0;
}

void WriterLock::release() {
  if (depth_ == 0 || --depth_ > 0) return;
  const FileStamp left = StampAt(path_);
  uint64_t bytes[2] = {left.device, left.inode};
  // A stamp that fails to be written is read as another's: the next writer carries its names over
  // into the file it finds, which loses none.
  const bool stamped = pwrite(fd_.get(), bytes, kStampBytes, 0) == static_cast<ssize_t>(kStampBytes);
  static_cast<void>(stamped);
  LockWhole(fd_.get(), F_UNLCK, false);
}

FileStamp WriterLock::lastStamp() const {
  uint64_t bytes[2] = {0, 0};
  FileStamp stamp;
  if (depth_ > 0 && pread(fd_.get(), bytes, kStampBytes, 0) == static_cast<ssize_t>(kStampBytes)) {
    stamp.device = bytes[0];
    stamp.inode = bytes[1];
  }
  return stamp;
}

}  // namespace platform
