#pragma once

#include <cstdint>

namespace ntfsparsercore {
namespace io {

// A read-only byte source: a device, a file, a byte range of a disk, a file inside NTFS.
// Reads never report errors; a failed or short read simply delivers fewer bytes (down to 0).
// A source carries no lock: one thread uses it at a time.
class ISource {
 public:
  virtual ~ISource() = default;

  // Copies up to `length` bytes at `offset` into `buffer`; returns the number delivered.
  virtual uint64_t read(void* buffer, uint64_t length, uint64_t offset) = 0;
  // Size in bytes (0 when unknown).
  virtual uint64_t size() const = 0;
};

}  // namespace io
}  // namespace ntfsparsercore
