#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace platform {

// Reads of one open descriptor that pass the system's file cache by where the file system
// allows it: a backup reads each block once, and through the cache it would both evict what
// the machine is using and pay for a fresh cache page per block. Any offset and size may be
// asked for; the aligned span around them is read into a buffer of its own and the asked part
// copied out. Where the file system refuses uncached reads, reads go through the cache.
// Does not own the descriptor. One user at a time.
class UncachedReads {
 public:
  // Every offset, size and address of an uncached read is a multiple of this: a multiple of
  // every sector size in use.
  static constexpr size_t kAlignment = 4096;

  explicit UncachedReads(int fd);
  UncachedReads(const UncachedReads&) = delete;
  UncachedReads& operator=(const UncachedReads&) = delete;

  // Like pread: the count read (fewer only at the end of the file), or -1 with errno set.
  ssize_t read(void* buffer, size_t size, uint64_t offset);

  bool uncached() const { return uncached_; }

 private:
  struct FreeAligned {
    void operator()(char* p) const { std::free(p); }
  };

  // Stops uncached reads for good; the descriptor reads through the cache from then on.
  void fallBack();
  bool reserve(size_t bytes);

  int fd_;
  bool uncached_ = false;
  std::unique_ptr<char, FreeAligned> span_;
  size_t span_capacity_ = 0;
};

}  // namespace platform
