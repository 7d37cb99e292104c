#pragma once

#include "common/kov/io_base.h"

namespace kov {

inline constexpr IOBase::file_type kInvalidFile = -1;

// An endpoint over a file descriptor that someone else opened. Copies share the descriptor,
// and neither the destructor nor a copy ever closes it: the creator owns it (close() is the
// explicit way). Reads and writes use and move the descriptor's file position.
class File : public IOBase {
 public:
  using native_type = file_type;

  File() = default;
  explicit File(native_type fd) : m_fd(fd) {}
  File(const File&) = default;
  File& operator=(const File&) = default;

  // One read(2) / write(2); restarted only when a signal interrupted it.
  int64_t read(void* buffer, uint64_t length) override;
  int64_t write(const void* buffer, uint64_t length) override;
  // fsync(2): 0 or -1.
  int sync() override;
  // Closes the descriptor, which is invalid afterwards whatever close(2) said.
  // Nonzero when it was closed, 0 when closing failed.
  int close() override;
  // A file is always ready.
  int select(Mode mode, int seconds) override;
  IOBase* clone() const override;

  bool isValid() const { return m_fd != kInvalidFile; }
  // Sets the position to `offset` bytes from the start: 0 or -1.
  int seek(uint64_t offset);
  // Neither closes the descriptor held before.
  void assign(native_type fd) { m_fd = fd; }
  native_type fd() const { return m_fd; }
  // The calling thread's last system error number.
  int error() const;

 private:
  native_type m_fd = kInvalidFile;
};

}  // namespace kov
