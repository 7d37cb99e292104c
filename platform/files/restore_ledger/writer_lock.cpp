#include "platform/files/restore_ledger/writer_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t kLockMode = 0600;
constexpr int kLockFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr size_t kStampWords = 3;
constexpr size_t kStampBytes = kStampWords * sizeof(uint64_t);
// The count of turns follows the stamp; a companion an earlier version wrote ends before it and
// counts from 0.
constexpr off_t kTurnsOffset = kStampBytes;
// Once to set aside what stood in its place, once more to make it.
constexpr int kOpenTries = 2;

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
    stamp.size = static_cast<uint64_t>(st.st_size);
  }
  return stamp;
}

int WriterLock::acquire() {
  if (depth_ > 0) {
    ++depth_;
    return 0;
  }
  int error = fd_.valid() ? 0 : openCompanion();
  if (error == 0) error = LockWhole(fd_.get(), F_WRLCK, true);
  if (error != 0) return error;
  error = countTurn();
  if (error != 0) {
    // A turn no other writer could tell from its own would let it write from a stale read.
    LockWhole(fd_.get(), F_UNLCK, false);
    return error;
  }
  depth_ = 1;
  return 0;
}

int WriterLock::countTurn() {
  uint64_t turns = 0;
  if (pread(fd_.get(), &turns, sizeof(turns), kTurnsOffset) != static_cast<ssize_t>(sizeof(turns))) turns = 0;
  ++turns;
  const ssize_t written = pwrite(fd_.get(), &turns, sizeof(turns), kTurnsOffset);
  if (written < 0) return errno;
  if (written != static_cast<ssize_t>(sizeof(turns))) return EIO;
  turn_ = turns;
  return 0;
}

int WriterLock::openCompanion() {
  const std::string name = path_ + kSuffix;
  for (int tries = 0; tries < kOpenTries; ++tries) {
    UniqueFd opened(::open(name.c_str(), kLockFlags, kLockMode));
    struct stat st;
    if (opened.valid() && fstat(opened.get(), &st) != 0) return errno;
    if (opened.valid() && S_ISREG(st.st_mode)) {
      fd_ = std::move(opened);
      return 0;
    }
    if (!opened.valid() && errno != ELOOP && errno != EISDIR) return errno;
    // A FIFO, a device, a folder or a link in its place is never taken for it: it is set aside
    // (over one set aside before), and a new one is made.
    if (rename(name.c_str(), (name + kRefusedSuffix).c_str()) != 0) return errno;
  }
  return EINVAL;
}

void WriterLock::release() {
  if (depth_ == 0 || --depth_ > 0) return;
  const FileStamp left = StampAt(path_);
  uint64_t bytes[kStampWords] = {left.device, left.inode, left.size};
  // A stamp that fails to be written is read as another's: the next writer carries its names over
  // into the file it finds, which loses none.
  const bool stamped = pwrite(fd_.get(), bytes, kStampBytes, 0) == static_cast<ssize_t>(kStampBytes);
  static_cast<void>(stamped);
  LockWhole(fd_.get(), F_UNLCK, false);
}

FileStamp WriterLock::lastStamp() const {
  uint64_t bytes[kStampWords] = {0, 0, 0};
  FileStamp stamp;
  if (depth_ > 0 && pread(fd_.get(), bytes, kStampBytes, 0) == static_cast<ssize_t>(kStampBytes)) {
    stamp.device = bytes[0];
    stamp.inode = bytes[1];
    stamp.size = bytes[2];
  }
  return stamp;
}

}  // namespace platform
