/*
 * Reads a kept log copy in three steps: lstat the path, open it without following a link or
 * blocking, then fstat to confirm it is still the same regular file by device and inode. The bytes
 * are fed piece by piece to a FramedReader, whose finish() yields the records, the damaged offsets
 * and a torn start. lost is set before the open, so each early return of 0 leaves the copy marked
 * lost.
 */
#include "platform/files/hidden/framed_log_copy.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/hidden/framed_log_format.h"
#include "platform/files/hidden/framed_log_records.h"
#include "platform/files/unique_fd.h"

namespace platform {
namespace {

constexpr int kReadFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr size_t kPieceBytes = 4 * framed_log::kMaxRecordBytes;

int ReadPieces(int fd, size_t size, LogCopy* copy) {
  FramedReader reader;
  std::string piece(kPieceBytes, '\0');
  size_t done = 0;
  const size_t bound = size < kMaxCopyReadBytes ? size : kMaxCopyReadBytes;
  while (done < bound) {
    const size_t want = bound - done < kPieceBytes ? bound - done : kPieceBytes;
    const ssize_t got = read(fd, &piece[0], want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    reader.feed(piece.data(), static_cast<size_t>(got));
    done += static_cast<size_t>(got);
  }
  FramedRead read = reader.finish();
  copy->records.swap(read.records);
  copy->damaged.swap(read.damaged);
  // Lost also when fewer bytes were read than stat reported: a 100 MiB copy stops at
  // kMaxCopyReadBytes (64 MiB), so done < size.
  copy->lost = !copy->damaged.empty() || read.torn != std::string::npos || done < size;
  return 0;
}

}  // namespace

int ReadLogCopy(const std::string& path, LogCopy* copy) {
  *copy = LogCopy();
  struct stat named;
  if (lstat(path.c_str(), &named) != 0) return errno;
  copy->lost = true;
  if (!S_ISREG(named.st_mode)) return 0;
  UniqueFd fd(open(path.c_str(), kReadFlags));
  struct stat st;
  // ELOOP is O_NOFOLLOW meeting a link swapped in after lstat: answered 0, with the copy already
  // lost.
  if (!fd.valid()) return errno == ELOOP ? 0 : errno;
  if (fstat(fd.get(), &st) != 0) return errno;
  // Swapped since it was looked at: not what was judged.
  if (!S_ISREG(st.st_mode) || st.st_dev != named.st_dev || st.st_ino != named.st_ino) return 0;
  copy->regular = true;
  copy->size = static_cast<size_t>(st.st_size);
  return ReadPieces(fd.get(), copy->size, copy);
}

}  // namespace platform
