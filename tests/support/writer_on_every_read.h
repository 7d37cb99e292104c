#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "tests/support/read_hold.h"

namespace testsupport {

// Writes a counter into a file at `offset` at every read of that file, before the read goes on,
// until it goes: every copy of the file sees its source change, however the threads are
// scheduled. A writer thread racing the copies lost that race on a loaded machine. Needs what
// ReadHold needs; the watch ends with the object.
class WriterOnEveryRead {
 public:
  WriterOnEveryRead(const std::string& path, off_t offset);
  ~WriterOnEveryRead();
  WriterOnEveryRead(const WriterOnEveryRead&) = delete;
  WriterOnEveryRead& operator=(const WriterOnEveryRead&) = delete;

  // Empty when it watches; else why it cannot.
  const std::string& why() const { return why_; }
  uint64_t writes() const { return writes_; }

 private:
  void write();

  int fd_;
  const off_t offset_;
  std::atomic<uint64_t> writes_{0};
  std::string why_;
  std::unique_ptr<ReadHold> hold_;
};

}  // namespace testsupport
