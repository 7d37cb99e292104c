#include "platform/service/manual_event.h"

#include <errno.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

ManualEvent::~ManualEvent() { Close(); }

int ManualEvent::Create() {
  Close();
  m_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  return m_fd >= 0 ? 0 : -errno;
}

void ManualEvent::Set() {
  if (m_fd < 0) return;
  // The counter is never read, so it stays non-zero (readable) for good; a full counter
  // (EAGAIN) is already set.
  const uint64_t one = 1;
  ssize_t n;
  do {
    n = ::write(m_fd, &one, sizeof(one));
  } while (n < 0 && errno == EINTR);
}

bool ManualEvent::IsSet() const { return Wait(0) == 1; }

int ManualEvent::Wait(int timeout_ms) const {
  if (m_fd < 0) return -EBADF;
  struct pollfd p = {m_fd, POLLIN, 0};
  for (;;) {
    int n = ::poll(&p, 1, timeout_ms < 0 ? -1 : timeout_ms);
    if (n > 0) return 1;
    if (n == 0) return 0;
    if (errno != EINTR) return -errno;
  }
}

void ManualEvent::Close() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

}  // namespace platform
