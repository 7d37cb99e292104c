/*
 * Wraps one descriptor of an image file with creation, opening, positional writes, hole punching
 * and sparse copying. create removes any entry under the name and sizes the new file with
 * ftruncate, so it starts as all hole. punchHole falls back to writing zeros where the file system
 * cannot deallocate. copyFrom first clears the target range, then copies only the source's data
 * extents, found with SEEK_DATA and SEEK_HOLE, so holes carry over. Failures return -1 with a
 * message built from errno.
 */
#include "testserver/core/sparse_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace testserver {
namespace {

constexpr mode_t kImageFileMode = 0600;
// kZeroBlock, one MiB, bounds the zero buffer of the punchHole fallback.
constexpr uint64_t kZeroBlock = 1u << 20;

// Reads errno, so it must be called right after the failing call, before anything else can change
// errno.
std::string failure(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

}  // namespace

SparseFile::~SparseFile() { close(); }

// The moved-from object gets -1, so its destructor closes nothing.
SparseFile::SparseFile(SparseFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}

SparseFile& SparseFile::operator=(SparseFile&& other) noexcept {
  if (this != &other) {
    // This object's own descriptor is closed before it takes over the other's.
    close();
    m_fd = std::exchange(other.m_fd, -1);
    m_path = std::move(other.m_path);
  }
  return *this;
}

void SparseFile::close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

int SparseFile::create(const std::string& path, uint64_t length, std::string& error) {
  close();
  // Removing first means a link planted under the name is replaced, never written through.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    error = failure("cannot remove", path);
    return -1;
  }
  // O_EXCL makes creation fail if an entry appears again after the unlink, and O_NOFOLLOW refuses
  // a link.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kImageFileMode);
  if (fd < 0) {
    error = failure("cannot create", path);
    return -1;
  }
  // Extending with ftruncate allocates nothing, so the whole length reads as zeros.
  if (::ftruncate(fd, static_cast<off_t>(length)) != 0) {
    error = failure("cannot size", path);
    ::close(fd);
    return -1;
  }
  m_fd = fd;
  m_path = path;
  return 0;
}

int SparseFile::open(const std::string& path, bool writable, std::string& error) {
  close();
  const int fd = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    error = failure("cannot open", path);
    return -1;
  }
  m_fd = fd;
  m_path = path;
  return 0;
}

uint64_t SparseFile::length() const {
  struct stat st {};
  // A closed file and a failed fstat both report 0, the same as an empty file.
  if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return 0;
  return static_cast<uint64_t>(st.st_size);
}

int SparseFile::write(uint64_t offset, const char* data, size_t length, std::string& error) {
  size_t done = 0;
  while (done < length) {
    const ssize_t n = ::pwrite(m_fd, data + done, length - done, static_cast<off_t>(offset + done));
    // An interrupted call is retried; a result of 0 also fails, so a write that makes no progress
    // cannot loop forever.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = failure("cannot write", m_path);
      return -1;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

int SparseFile::punchHole(uint64_t offset, uint64_t length, std::string& error) {
  if (length == 0) return 0;
  // KEEP_SIZE keeps the file's length even when the range reaches its end; Linux requires it
  // together with PUNCH_HOLE.
  if (::fallocate(m_fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(offset),
                  static_cast<off_t>(length)) == 0) {
    return 0;
  }
  if (errno != EOPNOTSUPP) {
    error = failure("cannot punch a hole in", m_path);
    return -1;
  }
  // A file system without holes still reads the range as zeros.
  const std::string zeros(std::min<uint64_t>(length, kZeroBlock), '\0');
  for (uint64_t done = 0; done < length; done += zeros.size()) {
    if (write(offset + done, zeros.data(), std::min<uint64_t>(zeros.size(), length - done), error) != 0) return -1;
  }
  return 0;
}

int SparseFile::copyFrom(const SparseFile& source, uint64_t offset, uint64_t length, std::string& error) {
  // The range is punched first, so old target data lying between the source's extents reads as
  // zeros.
  if (punchHole(offset, length, error) != 0) return -1;
  const uint64_t end = offset + length;
  uint64_t position = offset;
  while (position < end) {
    // Only the source's data extents are copied; what lies between them is left a hole.
    const off_t data = ::lseek(source.m_fd, static_cast<off_t>(position), SEEK_DATA);
    if (data < 0) {
      // ENXIO means no data lies at or after `position`.
      if (errno == ENXIO) return 0;  // nothing but hole up to the source's end
      error = failure("cannot seek in", source.m_path);
      return -1;
    }
    if (static_cast<uint64_t>(data) >= end) return 0;
    off_t hole = ::lseek(source.m_fd, data, SEEK_HOLE);
    if (hole < 0) {
      error = failure("cannot seek in", source.m_path);
      return -1;
    }
    // For example, with the range [0, 10 MiB) and a source extent [4 MiB, 12 MiB), only [4 MiB, 10
    // MiB) is copied.
    const uint64_t extent_end = std::min<uint64_t>(static_cast<uint64_t>(hole), end);
    // Both offsets start at the extent, so the data lands at the same place; copy_file_range
    // advances `in` and `out` itself.
    loff_t in = data;
    loff_t out = data;
    while (static_cast<uint64_t>(in) < extent_end) {
      const ssize_t n = ::copy_file_range(source.m_fd, &in, m_fd, &out, extent_end - static_cast<uint64_t>(in), 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // A result of 0 means the source ended before the extent did.
        error = n == 0 ? "the base image " + source.m_path + " ends early" : failure("cannot copy from", source.m_path);
        return -1;
      }
    }
    position = extent_end;
  }
  return 0;
}

}  // namespace testserver
