#pragma once

// Helpers for the I/O kit tests: real loopback sockets and file patterns.

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/kov/socket.h"

namespace kov_test {

constexpr uint64_t kMiB = 1024 * 1024;
constexpr uint64_t kPage = 4096;

// Closes its descriptor on destruction.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : m_fd(fd) {}
  Fd(Fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    reset(std::exchange(other.m_fd, -1));
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(); }
  int get() const { return m_fd; }
  void reset(int fd = -1) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
  }

 private:
  int m_fd = -1;
};

// A listening TCP socket on 127.0.0.1 with a port the system picked.
class Listener {
 public:
  explicit Listener(int backlog = 16) {
    m_fd.reset(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(a);
    if (::bind(m_fd.get(), reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(m_fd.get(), backlog) != 0 ||
        ::getsockname(m_fd.get(), reinterpret_cast<sockaddr*>(&a), &len) != 0) {
      m_fd.reset();
      return;
    }
    m_port = ntohs(a.sin_port);
  }
  int port() const { return m_port; }
  int fd() const { return m_fd.get(); }
  // The next connection, blocking; -1 on failure.
  int accept() const { return ::accept4(m_fd.get(), nullptr, nullptr, SOCK_CLOEXEC); }
  void close() { m_fd.reset(); }

 private:
  Fd m_fd;
  int m_port = -1;
};

// A connected loopback pair: `client` came from the kit's connect (non-blocking), `server`
// is the accepted end (blocking).
struct SocketPair {
  Fd client;
  Fd server;
};

inline SocketPair connectedPair() {
  Listener listener;
  SocketPair pair;
  pair.client.reset(kov::Socket::connectIPv4("127.0.0.1", listener.port(), 5, nullptr));
  pair.server.reset(listener.accept());
  return pair;
}

inline bool sendAll(int fd, const void* data, size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    const ssize_t put = ::send(fd, p, n, MSG_NOSIGNAL);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    p += put;
    n -= static_cast<size_t>(put);
  }
  return true;
}

inline bool sendAll(int fd, const std::string& data) { return sendAll(fd, data.data(), data.size()); }

// Receives exactly n bytes unless the peer closes or fails first.
inline std::string recvExactly(int fd, size_t n) {
  std::string out(n, '\0');
  size_t done = 0;
  while (done < n) {
    const ssize_t got = ::recv(fd, &out[done], n - done, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  out.resize(done);
  return out;
}

// Bytes waiting in the kernel's receive queue of a socket.
inline int pendingBytes(int fd) {
  int n = 0;
  return ::ioctl(fd, FIONREAD, &n) == 0 ? n : -1;
}

// Waits (up to a few seconds) until at least n bytes wait in the socket's receive queue.
inline bool waitForPending(int fd, int n) {
  for (int i = 0; i < 500; ++i) {
    if (pendingBytes(fd) >= n) return true;
    ::usleep(10000);
  }
  return false;
}

// Closes a socket with a reset instead of an orderly close.
inline void resetConnection(Fd& fd) {
  linger l{};
  l.l_onoff = 1;
  l.l_linger = 0;
  ::setsockopt(fd.get(), SOL_SOCKET, SO_LINGER, &l, sizeof(l));
  fd.reset();
}

// sendfile(2) cannot be told not to raise SIGPIPE, so programs that use the kit ignore it;
// this sets a disposition for the life of a test and puts the old one back.
class SignalDisposition {
 public:
  SignalDisposition(int signo, void (*handler)(int)) : m_signo(signo) { m_old = ::signal(signo, handler); }
  SignalDisposition(const SignalDisposition&) = delete;
  SignalDisposition& operator=(const SignalDisposition&) = delete;
  ~SignalDisposition() { ::signal(m_signo, m_old); }

 private:
  int m_signo;
  void (*m_old)(int);
};

// Deterministic, non-repeating-looking content for file tests.
inline void fillPattern(char* data, size_t n, uint64_t position) {
  for (size_t i = 0; i < n; ++i) {
    uint64_t x = (position + i) * 0x9E3779B97F4A7C15ull;
    x ^= x >> 29;
    data[i] = static_cast<char>(x >> 56);
  }
}

inline uint64_t fileSize(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? static_cast<uint64_t>(st.st_size) : ~0ull;
}

// `n` bytes of the pattern as they stand from `position` on.
inline std::string patternAt(uint64_t position, size_t n) {
  std::string s(n, '\0');
  if (n > 0) fillPattern(&s[0], n, position);
  return s;
}

}  // namespace kov_test
