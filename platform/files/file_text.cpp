/*
 * Reads files into strings with two helpers. ReadFileText reads the whole file into a buffer that
 * grows by chunks and is capped one byte past the limit, so an oversized file is recognised.
 * ReadRegularFileFrom reads a bounded span from an offset, after checking that the opened entry is
 * a regular file.
 */
#include "platform/files/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/base/error_code.h"
#include "platform/files/unique_fd.h"

namespace platform {
namespace {

constexpr size_t kReadChunk = 4096;

}  // namespace

int ReadFileText(const std::string& path, size_t maxBytes, size_t sizeHint, std::string* out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return ERR_NOENT;
  }
  // One byte over the hint, so that a file of the hinted size ends at the next read.
  std::string text(std::min(sizeHint > 0 ? sizeHint : kReadChunk, maxBytes) + 1, '\0');
  size_t got = 0;
  bool failed = false;
  // Example: maxBytes 10, hint 0 gives an 11-byte buffer. A 12-byte file fills all 11 bytes, got
  // becomes 11, which exceeds 10, and the call returns ERR_INVAL.
  while (got <= maxBytes) {
    if (got == text.size()) {
      text.resize(std::min(text.size() + kReadChunk, maxBytes + 1));
    }
    const ssize_t n = ::read(fd, &text[got], text.size() - got);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    // A read of 0 bytes is end of file and breaks the loop without failure. Only a negative result
    // counts as an error.
    if (n <= 0) {
      failed = n < 0;
      break;
    }
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (failed) {
    return ERR_NOENT;
  }
  if (got > maxBytes) {
    return ERR_INVAL;
  }
  text.resize(got);
  *out = std::move(text);
  return ERR_OK;
}

int ReadRegularFileFrom(const std::string& path, uint64_t offset, size_t maxBytes, std::string* out) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.valid()) return errno;
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  std::string text(maxBytes, '\0');
  size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::pread(fd.get(), &text[got], text.size() - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // The end of the file has been reached. An offset at or past the end reads nothing and returns
    // 0 with an empty string.
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  text.resize(got);
  *out = std::move(text);
  return 0;
}

}  // namespace platform
