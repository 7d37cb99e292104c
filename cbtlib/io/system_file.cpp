#include "cbtlib/io/system_file.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>

#include "platform/volume/disk_file.h"

namespace ntfsparsercore {
namespace io {
namespace {

// Interrupted or would-block reads are retried this many times before the read gives up with
// what it has; the count bounds the loop even on a device that keeps failing this way.
constexpr int kMaxRetries = 10;

}  // namespace

std::unique_ptr<SystemFile> SystemFile::open(const std::string& path) {
  platform::DiskFile file;
  if (!platform::OpenDiskFile(path, &file)) {
    return nullptr;
  }
  return std::unique_ptr<SystemFile>(new SystemFile(std::move(file.fd), 0, file.identity.size));
}

std::unique_ptr<SystemFile> SystemFile::openRange(const std::string& path, uint64_t offset,
                                                  uint64_t length) {
  platform::DiskFile disk;
  if (!platform::OpenDiskFile(path, &disk) || offset > disk.identity.size ||
      length > disk.identity.size - offset) {
    return nullptr;
  }
  return std::unique_ptr<SystemFile>(new SystemFile(std::move(disk.fd), offset, length));
}

uint64_t SystemFile::read(void* buffer, uint64_t length, uint64_t offset) {
  if (!fd_ || !fd_->valid() || buffer == nullptr || offset >= length_) {
    return 0;
  }
  length = std::min(length, length_ - offset);
  auto* out = static_cast<unsigned char*>(buffer);
  uint64_t done = 0;
  int retries = 0;
  while (done < length) {
    // One pread moves at most what ssize_t can report; the loop reads the rest.
    const size_t want = static_cast<size_t>(
        std::min<uint64_t>(length - done, static_cast<uint64_t>(SSIZE_MAX)));
    const ssize_t got =
        ::pread(fd_->get(), out + done, want, static_cast<off_t>(base_ + offset + done));
    if (got > 0) {
      done += static_cast<uint64_t>(got);
      continue;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN) && ++retries <= kMaxRetries) {
      continue;
    }
    break;  // end of file or a read error: deliver what came
  }
  return done;
}

}  // namespace io
}  // namespace ntfsparsercore
