#include "common/kov/file.h"

#include <errno.h>
#include <unistd.h>

#include <cstdint>
#include <limits>

namespace kov {

namespace {

// One call moves at most what fits a 32-bit count, like the system calls it stands for.
constexpr uint64_t kMaxStep = std::numeric_limits<int32_t>::max();

uint64_t capStep(uint64_t length) { return length < kMaxStep ? length : kMaxStep; }

}  // namespace

int64_t File::read(void* buffer, uint64_t length) {
  ssize_t got;
  do {
    got = ::read(m_fd, buffer, capStep(length));
  } while (got < 0 && errno == EINTR);
  return got;
}

int64_t File::write(const void* buffer, uint64_t length) {
  ssize_t put;
  do {
    put = ::write(m_fd, buffer, capStep(length));
  } while (put < 0 && errno == EINTR);
  return put;
}

int File::sync() { return ::fsync(m_fd) == 0 ? 0 : -1; }

int File::close() {
  // Linux releases the descriptor even when close(2) reports an error, so it must not be
  // closed a second time: forget it either way.
  const int rc = ::close(m_fd);
  m_fd = kInvalidFile;
  return rc == 0 ? 1 : 0;
}

int File::select(Mode, int) { return 1; }

IOBase* File::clone() const { return new File(*this); }

int File::seek(uint64_t offset) {
  if (offset > static_cast<uint64_t>(std::numeric_limits<off_t>::max())) {
    errno = EINVAL;
    return -1;
  }
  return ::lseek(m_fd, static_cast<off_t>(offset), SEEK_SET) < 0 ? -1 : 0;
}

int File::error() const { return errno; }

}  // namespace kov
