#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cbtlib/io/source.h"
#include "platform/files/unique_fd.h"

namespace ntfsparsercore {
namespace io {

// A file or block device opened read-only, or a byte range of one (a volume inside a disk image).
// Reads are positional (pread), so the descriptor's file offset is never shared state.
// The descriptor is closed when the last reader of it goes; a disk image's may stay open on the
// thread for the next opening of the same disk (platform/volume/disk_file.h).
class SystemFile : public ISource {
 public:
  // Opens `path` read-only as a whole; nothing when the open fails.
  static std::unique_ptr<SystemFile> open(const std::string& path);
  // Opens `length` bytes of the disk at `path` starting at `offset`; nothing when the open
  // fails or the range does not lie inside the disk.
  static std::unique_ptr<SystemFile> openRange(const std::string& path, uint64_t offset,
                                               uint64_t length);

  SystemFile(const SystemFile&) = delete;
  SystemFile& operator=(const SystemFile&) = delete;

  uint64_t read(void* buffer, uint64_t length, uint64_t offset) override;
  uint64_t size() const override { return length_; }

 private:
  SystemFile(std::shared_ptr<const platform::UniqueFd> fd, uint64_t base, uint64_t length)
      : fd_(std::move(fd)), base_(base), length_(length) {}

  std::shared_ptr<const platform::UniqueFd> fd_;
  uint64_t base_;    // where byte 0 of this source lies in the file
  uint64_t length_;  // bytes readable from base_
};

}  // namespace io
}  // namespace ntfsparsercore
