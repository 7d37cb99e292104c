/*
 * Listens for TCP connections on the IPv4 loopback address. prepare makes a socket, binds it to
 * the requested port or the first free one above it, listens, and keeps it in m_fd. isReady then
 * waits up to m_timeout for a pending connection, and accept takes it. close releases m_fd, and
 * the path and domain-socket entry points return -1. OpenSocket makes a separate listening socket
 * on one fixed port and hands it to the caller.
 */
#include "common/ipc/ipc_listener.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "common/ipc/ipc_log.h"

using ipc_log::kComponent;

namespace {

constexpr int kMsPerSecond = 1000;
constexpr int kUsPerMs = 1000;

void LogSocketError(const char* call, int error) {
  Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] ipc(%d): %s: Error Code: %d\n", __LINE__, call, error);
}

sockaddr_in LoopbackAddress(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// The port a socket is bound to, or -1.
int BoundPort(kov::socket_type socket) {
  sockaddr_in address{};
  socklen_t length = sizeof(address);
  if (::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return -1;
  return ntohs(address.sin_port);
}

kov::socket_type NewSocket() {
  // SOCK_CLOEXEC keeps the socket out of programs started by exec.
  const kov::socket_type s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) LogSocketError("socket", errno);
  return s;
}

}  // namespace

int IPCListener::do_bind(kov::socket_type socket, int port) {
  // A negative port fails before any bind is tried.
  if (port < 0) return -1;
  for (int p = port;; ++p) {
    Logger::LogMsg(Logger::L_INFO, kComponent, "[INFO] ipc(%d): Try to bind port: %d\n", __LINE__, p);
    // The search climbs one port at a time and gives up with -1 once it passes kMaxPort.
    if (p > kMaxPort) {
      Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] ipc(%d): Port number exceeds 65536\n", __LINE__);
      return -1;
    }
    const sockaddr_in address = LoopbackAddress(p);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
      // Port 0 lets the system pick, so the real port is read back; if that lookup fails, -1 comes
      // back and prepare closes the socket. Otherwise, with 5000 taken and 5001 free, the loop
      // returns 5001.
      const int bound = p == 0 ? BoundPort(socket) : p;
      Logger::LogMsg(Logger::L_INFO, kComponent, "[INFO] ipc(%d): Bind port %d success\n", __LINE__, bound);
      return bound;
    }
    LogSocketError("bind", errno);
    Logger::LogMsg(Logger::L_INFO, kComponent, "[INFO] ipc(%d): Bind port %d failed, try next one\n", __LINE__, p);
    // The system's own pick failing leaves nothing to search.
    if (p == 0) return -1;
  }
}

int IPCListener::prepare(int port) {
  // Any socket from an earlier prepare is closed first, so the listener holds at most one.
  close();
  const kov::socket_type s = NewSocket();
  if (s < 0) return -1;
  const int bound = do_bind(s, port);
  if (bound < 0) {
    Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] ipc(%d): find available port failed.\n", __LINE__);
    ::close(s);
    return -1;
  }
  if (::listen(s, kBacklog) != 0) {
    LogSocketError("listen", errno);
    ::close(s);
    return -1;
  }
  m_fd = s;
  Logger::LogMsg(Logger::L_INFO, kComponent, "[INFO] ipc(%d): listening on port %d\n", __LINE__, bound);
  return bound;
}

int IPCListener::prepare(const char* path) { return -1; }

int IPCListener::OpenDomainSocket(const char* path) { return -1; }

int IPCListener::CloseDomainSocket(kov::socket_type socket) { return -1; }

kov::socket_type IPCListener::OpenSocket(int port) {
  // Port 0 is refused here: with no search and no read-back, the caller would not learn which port
  // was bound.
  if (port <= 0 || port > kMaxPort) return kov::kInvalidSocket;
  const kov::socket_type s = NewSocket();
  if (s < 0) return kov::kInvalidSocket;
  const sockaddr_in address = LoopbackAddress(port);
  if (::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    LogSocketError("bind", errno);
    ::close(s);
    return kov::kInvalidSocket;
  }
  if (::listen(s, kBacklog) != 0) {
    LogSocketError("listen", errno);
    ::close(s);
    return kov::kInvalidSocket;
  }
  Logger::LogMsg(Logger::L_DEBUG, kComponent, "[DEBUG] ipc(%d): listening on port %d\n", __LINE__, port);
  return s;
}

bool IPCListener::isReady() {
  if (m_fd == kov::kInvalidSocket) return false;
  pollfd entry{};
  entry.fd = m_fd;
  entry.events = POLLIN;
  // Converts the timeout to milliseconds for poll, dropping sub-millisecond parts: 2 s and 500000
  // µs give 2500.
  const int wait_ms = static_cast<int>(m_timeout.tv_sec * kMsPerSecond + m_timeout.tv_usec / kUsPerMs);
  const int rc = ::poll(&entry, 1, wait_ms);
  // A timeout (0) and a poll error (-1) both report not ready.
  return rc > 0 && (entry.revents & POLLIN) != 0;
}

kov::socket_type IPCListener::accept() {
  if (m_fd == kov::kInvalidSocket) return kov::kInvalidSocket;
  kov::socket_type s = -1;
  do {
    // Retries only when a signal interrupts the call; any other error yields kInvalidSocket.
    s = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
  } while (s < 0 && errno == EINTR);
  return s < 0 ? kov::kInvalidSocket : s;
}

void IPCListener::close() {
  if (m_fd != kov::kInvalidSocket) CloseSocket(m_fd);
  // m_fd is reset even when closing fails, so a later close does not touch the descriptor again.
  m_fd = kov::kInvalidSocket;
  m_socket_path.clear();
}

int IPCListener::CloseSocket(kov::socket_type socket) {
  if (socket < 0) return -1;
  ::shutdown(socket, SHUT_RDWR);
  return ::close(socket) == 0 ? 0 : -1;
}
