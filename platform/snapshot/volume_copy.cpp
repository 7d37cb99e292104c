#include "platform/snapshot/volume_copy.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <vector>

#include "common/base/error_code.h"
#include "platform/snapshot/write_failure.h"

namespace platform {
namespace {

constexpr mode_t kCopyMode = 0600;
constexpr size_t kChunk = 8u << 20;
constexpr size_t kBufferSize = 1u << 20;
// How long a copy waits for the clock to pass the source's last change before it counts the
// source as one that keeps changing: a few ticks of the coarse clock.
constexpr int kTickWaits = 50;
constexpr long kTickWaitNs = 1000000;

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// Clones as much of the range as the file system allows in one piece: the bytes cloned, 0 when
// nothing was. The clone unit is the destination's block size: offsets must be aligned to it,
// and so must the length except where the range ends at the end of the source; an unaligned
// tail is left to a copy.
uint64_t cloneRange(int in, uint64_t offset, uint64_t length, int out) {
  struct stat st {};
  struct statvfs vfs {};
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode) || fstatvfs(out, &vfs) != 0 ||
      vfs.f_bsize == 0 || offset % vfs.f_bsize != 0 ||
      offset + length > static_cast<uint64_t>(st.st_size)) {
    return 0;
  }
  const bool endsAtEnd = offset + length == static_cast<uint64_t>(st.st_size);
  const uint64_t aligned = endsAtEnd ? length : length - length % vfs.f_bsize;
  if (aligned == 0) {
    return 0;
  }
  file_clone_range range {};
  range.src_fd = in;
  range.src_offset = offset;
  range.src_length = aligned;
  range.dest_offset = 0;
  return ioctl(out, FICLONERANGE, &range) == 0 ? aligned : 0;
}

bool readWriteCopy(int in, uint64_t from, uint64_t to, uint64_t end, int out) {
  std::vector<char> buffer(kBufferSize);
  while (to < end) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(buffer.size(), end - to));
    const ssize_t got = ::pread(in, buffer.data(), want, static_cast<off_t>(from));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    size_t done = 0;
    while (done < static_cast<size_t>(got)) {
      const ssize_t n = ::pwrite(out, buffer.data() + done, static_cast<size_t>(got) - done,
                                 static_cast<off_t>(to + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    from += static_cast<uint64_t>(got);
    to += static_cast<uint64_t>(got);
  }
  return true;
}

// Copies source bytes [from, to) to destination bytes [from - offset, to - offset): in the
// kernel where it can, else through a buffer (block devices, older kernels).
bool copyBytes(int in, uint64_t offset, uint64_t from, uint64_t to, int out) {
  while (from < to) {
    loff_t source = static_cast<loff_t>(from);
    loff_t dest = static_cast<loff_t>(from - offset);
    const size_t want = static_cast<size_t>(std::min<uint64_t>(kChunk, to - from));
    const ssize_t n = copy_file_range(in, &source, out, &dest, want, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ||
                  errno == EBADF)) {
      return readWriteCopy(in, from, from - offset, to - offset, out);
    }
    if (n <= 0) return false;  // an error, or the source ended early
    from += static_cast<uint64_t>(n);
  }
  return true;
}

// Copies source bytes [offset + done, offset + length) to destination bytes [done, length).
// Holes of an image file stay holes: only its data is copied, and the size set at the end.
bool copyRange(int in, uint64_t offset, uint64_t done, uint64_t length, int out) {
  const uint64_t end = offset + length;
  uint64_t at = offset + done;
  struct stat st {};
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    return copyBytes(in, offset, at, end, out);
  }
  if (static_cast<uint64_t>(st.st_size) < end) return false;
  while (at < end) {
    const off_t data = lseek(in, static_cast<off_t>(at), SEEK_DATA);
    if (data < 0 && errno == ENXIO) break;  // only a hole is left
    if (data < 0) return copyBytes(in, offset, at, end, out);
    if (static_cast<uint64_t>(data) >= end) break;
    const off_t hole = lseek(in, data, SEEK_HOLE);
    const uint64_t stop = hole < 0 ? end : std::min<uint64_t>(static_cast<uint64_t>(hole), end);
    if (!copyBytes(in, offset, static_cast<uint64_t>(data), stop, out)) return false;
    at = stop;
  }
  return ftruncate(out, static_cast<off_t>(length)) == 0;
}

bool later(const timespec& a, const timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

bool sameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The status of the source, read once the clock has passed its last change. A file's change time
// advances with the coarse clock, so a write within the same tick as the change before it may
// leave the time as it was; once the clock is past the last change, any later write moves it.
// False when the source kept changing for every wait (it is busy: the copy will not be whole).
bool statAfterLastChange(int fd, struct stat* st) {
  for (int wait = 0; wait < kTickWaits; ++wait) {
    timespec now {};
    if (fstat(fd, st) != 0 || clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0) return false;
    if (later(now, st->st_ctim)) return true;
    const timespec pause{0, kTickWaitNs};
    nanosleep(&pause, nullptr);
  }
  return false;
}

// Copies the range as copyRange does and tells whether an image file changed meanwhile.
bool watchedCopy(int in, uint64_t offset, uint64_t length, int out, bool* changed) {
  struct stat before {};
  if (fstat(in, &before) != 0) return false;
  if (!S_ISREG(before.st_mode)) {
    *changed = false;
    return copyRange(in, offset, 0, length, out);
  }
  const bool settled = statAfterLastChange(in, &before);
  if (!copyRange(in, offset, 0, length, out)) return false;
  struct stat after {};
  if (fstat(in, &after) != 0) return false;
  *changed = !settled || !sameTime(before.st_ctim, after.st_ctim) || before.st_size != after.st_size;
  return true;
}

// The bytes a copy of source bytes [offset, offset + length) stores: an image file's data in
// the range (its holes stay holes), all of it for anything else.
uint64_t dataBytes(int in, uint64_t offset, uint64_t length) {
  struct stat st {};
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) return length;
  const uint64_t end = offset + length;
  uint64_t total = 0;
  for (uint64_t at = offset; at < end;) {
    const off_t data = lseek(in, static_cast<off_t>(at), SEEK_DATA);
    if (data < 0) return errno == ENXIO ? total : length;
    if (static_cast<uint64_t>(data) >= end) break;
    const off_t hole = lseek(in, data, SEEK_HOLE);
    if (hole < 0) return length;
    const uint64_t stop = std::min<uint64_t>(static_cast<uint64_t>(hole), end);
    total += stop - static_cast<uint64_t>(data);
    at = stop;
  }
  return total;
}

}  // namespace

int CopyVolumeRange(const std::string& source, uint64_t offset, uint64_t length,
                    const std::string& dest, const CopyRoomCheck& room, VolumeCopyResult* result) {
  *result = VolumeCopyResult();
  Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) {
    return ERR_IO;
  }
  Fd out(::open(dest.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kCopyMode));
  if (out.get() < 0) {
    return ERR_IO;
  }
  bool ok = false;
  int failure = ERR_IO;
  const uint64_t cloned = cloneRange(in.get(), offset, length, out.get());
  if (cloned > 0) {
    // A cloned snapshot is not synced here: its record, written next on the same file system,
    // is, and that forces the clone's metadata out with it. Only a short tail is copied. It
    // adds next to nothing to the folder, but older clones may have grown: room is made for it
    // as far as it can be, and it is kept either way.
    result->method = SnapshotRecord::kClone;
    ok = copyRange(in.get(), offset, cloned, length, out.get()) &&
         (cloned == length || fdatasync(out.get()) == 0);
    if (ok) room(SnapshotRecord::kClone, 0);
    if (!ok) failure = WriteFailure(errno);
  } else if (!room(SnapshotRecord::kCopy, dataBytes(in.get(), offset, length))) {
    failure = ERR_DISKFULL;
  } else {
    // Synced by the caller, once it has read the copy back for its digests.
    result->method = SnapshotRecord::kCopy;
    ok = watchedCopy(in.get(), offset, length, out.get(), &result->sourceChanged);
    if (!ok) failure = WriteFailure(errno);
  }
  if (::close(out.release()) != 0 && ok) {
    ok = false;
    failure = WriteFailure(errno);
  }
  if (!ok) {
    ::unlink(dest.c_str());
    return failure;
  }
  return ERR_OK;
}

}  // namespace platform
