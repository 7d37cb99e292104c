#pragma once

#include <cstdint>

namespace kov {

// A raw endpoint: one read or write per call, no buffering, no retries of a short transfer.
// Buffering, time-outs and retries live in BufferedIO on top of this.
// An endpoint is used by one thread at a time.
class IOBase {
 public:
  using offset_type = uint64_t;
  using file_type = int;  // a file descriptor

  // A bit set: 1 = write, 2 = read.
  enum Mode {
    MODE_WRITE = 1,
    MODE_READ = 2,
    MODE_READ_WRITE = 3,
  };

  virtual ~IOBase() = default;

  // Bytes moved (0 at the end of a file or when the peer closed), or -1 with errno set.
  virtual int64_t read(void* buffer, uint64_t length) = 0;
  virtual int64_t write(const void* buffer, uint64_t length) = 0;
  virtual int sync() = 0;
  virtual int close() = 0;
  // 1 ready, 0 time-out, -1 error.
  virtual int select(Mode mode, int seconds) = 0;
  // A new object over the same descriptor (not a duplicate of it); the caller owns it.
  virtual IOBase* clone() const = 0;
};

}  // namespace kov
