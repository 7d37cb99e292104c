#include "platform/files/file_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/base/error_code.h"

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
  while (got <= maxBytes) {
    if (got == text.size()) {
      text.resize(std::min(text.size() + kReadChunk, maxBytes + 1));
    }
    const ssize_t n = ::read(fd, &text[got], text.size() - got);
    if (n < 0 && errno == EINTR) {
      continue;
    }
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

}  // namespace platform
