#include "platform/instance/instance_lock.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Probes that wait to be accepted; the accepting thread empties the queue at once.
constexpr int kBacklog = 16;
// An owner that has bound the name but not yet listens refuses connections for a moment, and
// one that just ended leaves the name free again: both settle within a few attempts.
constexpr int kAttempts = 50;
constexpr auto kAttemptPause = std::chrono::milliseconds(10);

socklen_t AbstractAddress(const std::string& name, sockaddr_un* address) {
  std::memset(address, 0, sizeof(*address));
  address->sun_family = AF_UNIX;
  // sun_path[0] stays zero: the abstract namespace, where no file is made.
  std::memcpy(address->sun_path + 1, name.data(), name.size());
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

void CloseQuietly(int fd) {
  const int saved = errno;
  if (fd >= 0) close(fd);
  errno = saved;
}

}  // namespace

std::string InstanceLock::DefaultName() {
  const char* name = std::getenv(kNameVariable);
  if (name != nullptr && *name != '\0') return name;
  return kDefaultName;
}

InstanceLock::InstanceLock(std::string name) : name_(std::move(name)) {}

InstanceLock::~InstanceLock() { Release(); }

InstanceLock::State InstanceLock::Acquire() {
  if (owned()) return State::kOwned;
  if (name_.empty() || name_.size() > kMaxNameBytes) {
    errno = ENAMETOOLONG;
    return State::kFailed;
  }
  sockaddr_un address;
  const socklen_t length = AbstractAddress(name_, &address);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(kAttemptPause);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return State::kFailed;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
      wake_fd_ = eventfd(0, EFD_CLOEXEC);
      if (listen(fd, kBacklog) != 0 || wake_fd_ < 0) {
        CloseQuietly(fd);
        CloseQuietly(wake_fd_);
        wake_fd_ = -1;
        return State::kFailed;
      }
      socket_ = fd;
      acceptor_ = std::thread(&InstanceLock::AcceptProbes, this);
      return State::kOwned;
    }
    const int bind_error = errno;
    CloseQuietly(fd);
    if (bind_error != EADDRINUSE) {
      errno = bind_error;
      return State::kFailed;
    }
    const State holder = Probe();
    if (holder != State::kFailed || errno != ECONNREFUSED) return holder;
  }
  return State::kFailed;
}

// The credentials of a connected Unix socket's peer are those its owner had when it began to
// listen, so the owner need not answer.
InstanceLock::State InstanceLock::Probe() {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return State::kFailed;
  sockaddr_un address;
  const socklen_t length = AbstractAddress(name_, &address);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    CloseQuietly(fd);
    return State::kFailed;
  }
  ucred credentials{};
  socklen_t size = sizeof(credentials);
  const int got = getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size);
  CloseQuietly(fd);
  if (got != 0) return State::kFailed;
  holder_uid_ = credentials.uid;
  return credentials.uid == getuid() ? State::kHeldByThisUser : State::kHeldByAnotherUser;
}

void InstanceLock::AcceptProbes() {
  pollfd fds[2] = {{socket_, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
  for (;;) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents != 0) return;
    if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return;
    if (fds[0].revents & POLLIN) {
      const int probe = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
      if (probe >= 0) close(probe);
    }
  }
}

void InstanceLock::Release() {
  if (!owned()) return;
  const uint64_t one = 1;
  if (write(wake_fd_, &one, sizeof(one)) != static_cast<ssize_t>(sizeof(one))) {
    // Without the wake-up the thread would block forever: end its poll by shutting the socket.
    shutdown(socket_, SHUT_RDWR);
  }
  if (acceptor_.joinable()) acceptor_.join();
  close(socket_);
  close(wake_fd_);
  socket_ = -1;
  wake_fd_ = -1;
}

}  // namespace platform
