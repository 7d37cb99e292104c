/*
 * Reads at any offset and size with O_DIRECT where the descriptor takes it: the aligned span
 * around the request is read into an aligned buffer that only grows, and the asked bytes are
 * copied out. The first EINVAL from such a read clears O_DIRECT, and every later read is a plain
 * pread through the cache.
 */
#include "platform/device/uncached_reads.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

UncachedReads::UncachedReads(int fd) : fd_(fd) {
  const int flags = ::fcntl(fd_, F_GETFL);
  // When either fcntl call fails, uncached_ stays false and every read goes through the cache from
  // the start.
  uncached_ = flags >= 0 && ::fcntl(fd_, F_SETFL, flags | O_DIRECT) == 0;
}

void UncachedReads::fallBack() {
  const int flags = ::fcntl(fd_, F_GETFL);
  if (flags >= 0) {
    ::fcntl(fd_, F_SETFL, flags & ~O_DIRECT);
  }
  uncached_ = false;
}

// The buffer only grows; a smaller span reuses it.
bool UncachedReads::reserve(size_t bytes) {
  if (bytes <= span_capacity_) {
    return true;
  }
  void* grown = nullptr;
  if (::posix_memalign(&grown, kAlignment, bytes) != 0) {
    return false;
  }
  span_.reset(static_cast<char*>(grown));
  span_capacity_ = bytes;
  return true;
}

ssize_t UncachedReads::read(void* buffer, size_t size, uint64_t offset) {
  if (uncached_ && size > 0) {
    // For offset 5000 and size 100: start 4096, wanted_end 5100, end 8192, span 4096; skip is then
    // 904 and at most 100 bytes are copied.
    const uint64_t start = offset & ~static_cast<uint64_t>(kAlignment - 1);
    const uint64_t wanted_end = offset + size;
    const uint64_t end = (wanted_end + kAlignment - 1) & ~static_cast<uint64_t>(kAlignment - 1);
    const size_t span = static_cast<size_t>(end - start);
    if (!reserve(span)) {
      errno = ENOMEM;
      return -1;
    }
    size_t got = 0;
    bool refused = false;
    // Stops once the wanted bytes are in, even if the span was not filled.
    while (start + got < wanted_end) {
      const ssize_t n = ::pread(fd_, span_.get() + got, span - got, static_cast<off_t>(start + got));
      if (n < 0 && errno == EINTR) {
        continue;
      }
      if (n < 0 && errno == EINVAL) {
        refused = true;  // this file system or device wants other alignment: use the cache
        break;
      }
      if (n < 0) {
        return -1;
      }
      if (n == 0) {
        break;
      }
      got += static_cast<size_t>(n);
      if (got % kAlignment != 0) {
        break;  // only the end of the file gives a partial block
      }
    }
    if (!refused) {
      const size_t skip = static_cast<size_t>(offset - start);
      // When the file ends at or before offset, got is at most skip and the result is 0, as pread
      // gives at the end.
      const size_t copied = got > skip ? std::min(got - skip, size) : 0;
      std::memcpy(buffer, span_.get() + skip, copied);
      return static_cast<ssize_t>(copied);
    }
    // The same request is then read again through the cache below.
    fallBack();
  }
  for (;;) {
    const ssize_t n = ::pread(fd_, buffer, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    return n;
  }
}

}  // namespace platform
