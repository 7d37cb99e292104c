/*
 * Wraps a stream socket descriptor behind IOBase. read() and write() are single recv/send calls
 * retried on EINTR, and select() maps poll(2) readiness to 1, 0 or -1. connectIPv4/connectIPv6
 * create a socket and hand it to connect(), which sets the blocking mode from the time-out,
 * resolves host and port with getaddrinfo and tries each address. A non-blocking attempt that is
 * still in progress is finished by waitConnect(), which polls in kConnectSliceUsec slices so the
 * abort flag is checked between them.
 */
#include "common/kov/socket.h"

#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <limits>

#include "common/kov/abort_flag.h"

namespace kov {

namespace {

constexpr int kMsecPerSec = 1000;
constexpr int64_t kUsecPerSec = 1000000;
constexpr int kConnectSliceMsec = static_cast<int>(Socket::kConnectSliceUsec / 1000);
constexpr uint64_t kMaxStep = std::numeric_limits<int32_t>::max();
constexpr size_t kPortTextSize = 16;
constexpr int kMaxPort = 65535;

// Each recv/send asks for at most INT32_MAX bytes, so a larger length simply gives a short
// transfer.
uint64_t capStep(uint64_t length) { return length < kMaxStep ? length : kMaxStep; }

// A wait in whole seconds as poll(2) takes it; negative waits without a limit.
int pollMilliseconds(int seconds) {
  if (seconds < 0) return -1;
  constexpr int kMaxSeconds = std::numeric_limits<int>::max() / kMsecPerSec;
  // Clamped instead of multiplied, so the result always fits poll's int milliseconds; any wait
  // above INT_MAX/1000 seconds becomes INT_MAX ms.
  return seconds > kMaxSeconds ? std::numeric_limits<int>::max() : seconds * kMsecPerSec;
}

// A socket whose connection failed reports the reason in SO_ERROR; 0 when it connected.
int pendingError(int fd) {
  int err = 0;
  socklen_t len = sizeof(err);
  // If SO_ERROR itself cannot be read, the getsockopt failure is reported instead.
  if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return errno;
  return err;
}

socket_type connectNew(int family, const char* host, int port, int timeout, const int* abort) {
  const socket_type s = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return kInvalidSocket;
  if (family == AF_INET6) {
    // With IPV6_V6ONLY off, the IPv6 socket can also reach IPv4-mapped addresses.
    const int off = 0;
    if (::setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof(off)) != 0) {
      Socket::_close(s);
      return kInvalidSocket;
    }
  }
  if (Socket::connect(s, host, port, timeout, abort) != 0) {
    // close() may overwrite errno, so the connect failure's errno is saved and restored for the
    // caller.
    const int saved = errno;
    Socket::_close(s);
    errno = saved;
    return kInvalidSocket;
  }
  return s;
}

}  // namespace

int64_t Socket::read(void* buffer, uint64_t length) {
  ssize_t got;
  do {
    got = ::recv(_fd, buffer, capStep(length), 0);
  } while (got < 0 && errno == EINTR);
  return got;
}

int64_t Socket::write(const void* buffer, uint64_t length) {
  ssize_t put;
  do {
    // MSG_NOSIGNAL makes a send to a closed peer fail with EPIPE instead of raising SIGPIPE.
    put = ::send(_fd, buffer, capStep(length), MSG_NOSIGNAL);
  } while (put < 0 && errno == EINTR);
  return put;
}

int Socket::close() {
  const int rc = _close(_fd);
  // The descriptor is marked invalid even when close fails, so this object cannot close it twice;
  // copies made by clone() still hold the old number.
  _fd = kInvalidSocket;
  return rc;
}

int Socket::select(Mode mode, int seconds) {
  pollfd p{};
  p.fd = _fd;
  if (mode & MODE_READ) p.events |= POLLIN;
  if (mode & MODE_WRITE) p.events |= POLLOUT;
  const int rc = ::poll(&p, 1, pollMilliseconds(seconds));
  if (rc < 0) return errno == EINTR ? 0 : -1;
  if (rc == 0) return 0;
  // POLLERR and POLLNVAL stand for the exception set; a hang-up alone is not an error, the
  // read that follows sees the end of the stream.
  if (p.revents & (POLLERR | POLLNVAL)) return -1;
  // The socket counts as ready only when one of the asked events is set; any other revents returns
  // -1.
  if (p.revents & p.events) return 1;
  return -1;
}

IOBase* Socket::clone() const { return new Socket(*this); }

int Socket::shutdown() { return ::shutdown(_fd, SHUT_RDWR); }

int Socket::setBlocking(bool blocking) { return _setBlocking(_fd, blocking); }

int Socket::setLinger(int seconds) {
  linger l{};
  l.l_onoff = 1;
  l.l_linger = seconds;
  return ::setsockopt(_fd, SOL_SOCKET, SO_LINGER, &l, sizeof(l)) == 0 ? 0 : -1;
}

int Socket::error() const { return errno; }

socket_type Socket::connectIPv4(const char* host, int port, int timeout, const int* abort) {
  return connectNew(AF_INET, host, port, timeout, abort);
}

socket_type Socket::connectIPv6(const char* host, int port, int timeout, const int* abort) {
  return connectNew(AF_INET6, host, port, timeout, abort);
}

int Socket::connect(socket_type s, const char* host, int port, int timeout, const int* abort) {
  // The resolver would read a missing host as the local machine and a number past the
  // port range modulo 65536: neither is what the caller asked for.
  if (host == nullptr || port < 0 || port > kMaxPort) {
    errno = EINVAL;
    return -1;
  }
  // A timeout of 0 makes the socket blocking, so ::connect itself waits; any other value makes it
  // non-blocking and leaves the wait to waitConnect.
  if (_setBlocking(s, timeout == 0) != 0) return -1;

  char port_text[kPortTextSize];
  std::snprintf(port_text, sizeof(port_text), "%d", port);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  const int resolved = ::getaddrinfo(host, port_text, &hints, &list);
  // A resolver failure returns its EAI_* code directly instead of -1.
  if (resolved != 0) return resolved;

  int result = -1;
  for (addrinfo* a = list; a != nullptr; a = a->ai_next) {
    if (abortRequested(abort)) {
      errno = ECANCELED;
      break;
    }
    if (::connect(s, a->ai_addr, a->ai_addrlen) == 0) {
      result = 0;
      break;
    }
    // A non-blocking connect that a signal interrupted goes on in the background like one
    // that is in progress.
    const bool started = errno == EINPROGRESS || (errno == EINTR && timeout != 0);
    // A failed wait for one address moves the loop on to the next, and each address gets the full
    // time-out again.
    if (started && waitConnect(s, timeout, abort) == 0) {
      result = 0;
      break;
    }
  }
  ::freeaddrinfo(list);
  return result;
}

int Socket::waitConnect(socket_type s, int timeout, const int* abort) {
  const int64_t limit = static_cast<int64_t>(timeout) * kUsecPerSec;
  // Slices are counted, not measured: timeout 2 gives a limit of 2000000 µs, so polls start at 0,
  // 800000 and 1600000, three 800 ms slices (about 2.4 s). A negative timeout fails at once with
  // ETIMEDOUT.
  for (int64_t spent = 0; spent < limit; spent += kConnectSliceUsec) {
    if (abortRequested(abort)) {
      errno = ECANCELED;
      return -1;
    }
    pollfd p{};
    p.fd = s;
    p.events = POLLOUT;
    const int rc = ::poll(&p, 1, kConnectSliceMsec);
    if (rc == 0 || (rc < 0 && errno == EINTR)) continue;
    if (rc < 0 || (p.revents & (POLLERR | POLLNVAL)) || !(p.revents & POLLOUT)) {
      const int err = pendingError(s);
      // When the socket reports no pending error, ECONNREFUSED is set so the failure never leaves
      // errno at 0.
      errno = err != 0 ? err : ECONNREFUSED;
      return -1;
    }
    // Writable only says the attempt ended; SO_ERROR says how.
    const int err = pendingError(s);
    if (err == 0) return 0;
    errno = err;
    return -1;
  }
  errno = ETIMEDOUT;
  return -1;
}

int Socket::_setBlocking(socket_type s, bool blocking) {
  const int flags = ::fcntl(s, F_GETFL);
  if (flags < 0) return -1;
  const int wanted = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
  // The second fcntl is skipped when the mode already matches.
  if (wanted == flags) return 0;
  return ::fcntl(s, F_SETFL, wanted) == 0 ? 0 : -1;
}

int Socket::_close(socket_type s) { return ::close(s) == 0 ? 0 : -1; }

Socket* CreateSocket(bool blocking, int linger_seconds) {
  const socket_type s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return nullptr;
  Socket* socket = new Socket(s);
  // If either setting fails, the descriptor is closed before the object is freed, because the
  // destructor leaves it open.
  if (socket->setBlocking(blocking) != 0 || socket->setLinger(linger_seconds) != 0) {
    socket->close();
    delete socket;
    return nullptr;
  }
  return socket;
}

}  // namespace kov
