/*
 * Wraps a non-blocking listening socket and a self-pipe. accept() polls both and returns either a
 * new connection or -1 once the pipe is readable. The pipe is never drained, so after one wake()
 * every later accept() also returns -1. close() releases all three descriptors and zeroes the
 * port.
 */
#include "testserver/core/listener.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testserver {
namespace {

constexpr int kBacklog = 128;
constexpr int kShortagePauseMs = 100;

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

Listener::~Listener() { close(); }

int Listener::open(const std::string& address, uint16_t port, std::string& error) {
  // Reopening first releases any earlier socket and pipe.
  close();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // No name lookup is done; an empty address with AI_PASSIVE binds the wildcard address. Only the
  // first result is used.
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV | AI_PASSIVE;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  const int rc = ::getaddrinfo(address.empty() ? nullptr : address.c_str(), service.c_str(), &hints, &found);
  if (rc != 0 || found == nullptr) {
    error = "not a numeric address: " + address;
    return -1;
  }
  // Non-blocking, so an accept4 after poll cannot hang when the connection vanished in between.
  m_fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  const int on = 1;
  if (m_fd < 0 || ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0 ||
      ::bind(m_fd, found->ai_addr, found->ai_addrlen) != 0 || ::listen(m_fd, kBacklog) != 0) {
    error = "cannot listen on " + address + " port " + service + ": " + std::strerror(errno);
    ::freeaddrinfo(found);
    close();
    return -1;
  }
  ::freeaddrinfo(found);

  sockaddr_storage bound{};
  socklen_t length = sizeof(bound);
  int pipe_fds[2];
  // getsockname gives the port the system chose when `port` was 0.
  if (::getsockname(m_fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0 ||
      ::pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    error = std::string("cannot set up the listener: ") + std::strerror(errno);
    close();
    return -1;
  }
  m_wake_read = pipe_fds[0];
  m_wake_write = pipe_fds[1];
  m_port = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                       : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
  return 0;
}

void Listener::close() {
  closeFd(m_fd);
  closeFd(m_wake_read);
  closeFd(m_wake_write);
  m_port = 0;
}

int Listener::accept(bool& fatal) {
  fatal = false;
  for (;;) {
    pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wake_read, POLLIN, 0}};
    const int ready = ::poll(fds, 2, -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      fatal = true;
      return -1;
    }
    // The wake pipe is checked first, so a wake wins even while connections are waiting.
    if (fds[1].revents != 0) return -1;
    if (fds[0].revents == 0) continue;
    // Only close-on-exec is asked for, so on Linux the accepted descriptor is blocking even though
    // the listener is not.
    const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) return fd;
    // A connection that went away before it was taken, or a passing shortage: try again.
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED || errno == EPROTO ||
        errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
      // For running out of descriptors or memory, the loop pauses 100 ms before polling again.
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        // Nothing frees itself at once; a short pause keeps the loop from spinning.
        ::poll(nullptr, 0, kShortagePauseMs);
      }
      continue;
    }
    // Any other accept error ends listening.
    fatal = true;
    return -1;
  }
}

void Listener::wake() {
  // After close() the pipe is gone and a wake does nothing.
  if (m_wake_write < 0) return;
  const char byte = 1;
  // A full pipe already wakes the listener.
  (void)!::write(m_wake_write, &byte, 1);
}

}  // namespace testserver
