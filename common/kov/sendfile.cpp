/*
 * Wraps one sendfile(2) call: offsets that off_t cannot hold fail with EINVAL, and each call moves
 * at most kMaxStep bytes.
 */
#include "common/kov/sendfile.h"

#include <errno.h>
#include <sys/sendfile.h>

#include <limits>

namespace kov {

namespace {
// sendfile(2) moves at most this much per call.
constexpr uint64_t kMaxStep = 0x7ffff000;
}  // namespace

int64_t sys_sendfile(socket_type s, IOBase::file_type file, uint64_t offset, uint64_t length) {
  if (length == 0) return 0;
  if (offset > static_cast<uint64_t>(std::numeric_limits<off_t>::max())) {
    errno = EINVAL;
    return -1;
  }
  // sendfile(2) advances this local copy rather than the file's own position, so the descriptor's
  // offset is left untouched.
  off_t position = static_cast<off_t>(offset);
  const ssize_t sent = ::sendfile(s, file, &position, length < kMaxStep ? length : kMaxStep);
  return sent;
}

}  // namespace kov
