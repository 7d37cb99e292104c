#pragma once

#include <cstdint>
#include <string>

namespace testserver {

// One image file of the store, open for reading and writing. Ranges never written stay holes,
// so an image of a whole disk costs only the bytes that were sent. Owns its descriptor; the
// calls on one object may come from several threads (positional I/O only).
class SparseFile {
 public:
  SparseFile() = default;
  ~SparseFile();
  SparseFile(SparseFile&& other) noexcept;
  SparseFile& operator=(SparseFile&& other) noexcept;
  SparseFile(const SparseFile&) = delete;
  SparseFile& operator=(const SparseFile&) = delete;

  // A new file of `length` bytes, all hole, replacing any file of that name (never following
  // a link); mode 0600. 0, or -1 with `error` set.
  int create(const std::string& path, uint64_t length, std::string& error);
  // An existing file, read-only when `writable` is false; a link is refused.
  int open(const std::string& path, bool writable, std::string& error);
  bool isOpen() const { return m_fd >= 0; }
  uint64_t length() const;

  int write(uint64_t offset, const char* data, size_t length, std::string& error);
  // Makes [offset, offset + length) a hole that reads as zeros.
  int punchHole(uint64_t offset, uint64_t length, std::string& error);
  // Copies [offset, offset + length) of `source` to the same place here; holes of the source
  // stay holes. The range must lie inside the source.
  int copyFrom(const SparseFile& source, uint64_t offset, uint64_t length, std::string& error);

 private:
  void close();

  int m_fd = -1;
  std::string m_path;
};

}  // namespace testserver
