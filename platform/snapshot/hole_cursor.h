#pragma once

#include <cstdint>

namespace platform {

// Tells, for ranges of an open file taken in ascending order, whether a range lies wholly in a
// hole, asking the file system where data lies (SEEK_DATA, SEEK_HOLE) once per stretch of data
// rather than once per range. A file system that cannot tell counts as data everywhere, so the
// caller reads it. Does not own the descriptor; one thread at a time.
class HoleCursor {
 public:
  explicit HoleCursor(int fd) : fd_(fd) {}

  // True when bytes [begin, end) hold no data (they read as zeros). `begin` must not be below
  // the `begin` of an earlier call.
  bool isHole(uint64_t begin, uint64_t end);

 private:
  // Finds the first stretch of data that ends after `at`.
  void seekFrom(uint64_t at);

  int fd_;
  bool known_ = false;     // the file system answered the last query
  bool blind_ = false;     // it cannot answer: everything is data
  uint64_t dataBegin_ = 0;  // the stretch of data found last, [dataBegin_, dataEnd_)
  uint64_t dataEnd_ = 0;
};

}  // namespace platform
