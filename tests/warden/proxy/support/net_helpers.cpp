/*
 * Loopback socket helpers for the proxy tests: picking a port, waiting until a server accepts,
 * making connected socket pairs, and sending and reading within time limits. Waits run against a
 * steady-clock deadline in milliseconds, and connection probes retry every 50 ms. The client
 * sockets handed to callers are non-blocking, so SendText and ReadBytes poll before each send or
 * recv instead of blocking in it.
 */
#include "tests/warden/proxy/support/net_helpers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace {

constexpr int kRetryMs = 50;
// Bounds each single poll in SendText and the read in EchoRoundTrip to 5 s.
constexpr int kEchoTimeoutMs = 5000;

sockaddr_in Loopback(uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  return a;
}

// The steady clock, so changes to the wall clock do not stretch or cut the waits.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// Port 0 lets the kernel choose; the socket is closed before the port is returned, so another
// program can take it in between. 0 when binding fails.
uint16_t FreePort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = Loopback(0);
  socklen_t size = sizeof(a);
  uint16_t port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &size) == 0) {
    port = ntohs(a.sin_port);
  }
  close(s);
  return port;
}

bool WaitForPort(uint16_t port, int timeout_ms) {
  // Each attempt uses a fresh socket; the time a connect itself takes counts toward the timeout.
  for (int64_t end = NowMs() + timeout_ms; NowMs() < end;) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = Loopback(port);
    bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
    close(s);
    if (ok) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
  }
  return false;
}

bool WaitForUnixSocket(const std::string& path, int timeout_ms) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  // sun_path needs room for the terminating zero as well, e.g. 108 bytes on Linux allow paths of
  // at most 107 characters.
  if (path.size() >= sizeof(a.sun_path)) return false;
  memcpy(a.sun_path, path.c_str(), path.size() + 1);
  for (int64_t end = NowMs() + timeout_ms; NowMs() < end;) {
    int s = socket(AF_UNIX, SOCK_STREAM, 0);
    bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
    close(s);
    if (ok) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
  }
  return false;
}

TcpPair::TcpPair() {
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = Loopback(0);
  socklen_t size = sizeof(a);
  if (bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 && listen(listener, 1) == 0 &&
      getsockname(listener, reinterpret_cast<sockaddr*>(&a), &size) == 0) {
    // The connect succeeds while the connection waits in the listener's queue, so one thread can
    // connect and then accept.
    client = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(client, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0) {
      server = accept(listener, nullptr, nullptr);
      // Made non-blocking only after connect, so the connect itself waits until it is done.
      fcntl(client, F_SETFL, fcntl(client, F_GETFL, 0) | O_NONBLOCK);
    }
  }
  // The listener is no longer needed after the one accept; when a step fails, client or server
  // stays -1.
  close(listener);
}

TcpPair::~TcpPair() {
  if (client >= 0) close(client);
  if (server >= 0) close(server);
}

int ConnectLoopback(uint16_t port) {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = Loopback(port);
  if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
    close(s);
    return -1;
  }
  // Connects blocking, then switches to non-blocking for the reads and writes that follow.
  fcntl(s, F_SETFL, fcntl(s, F_GETFL, 0) | O_NONBLOCK);
  return s;
}

bool SendText(int sock, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    pollfd p{sock, POLLOUT, 0};
    // On a non-blocking socket send may take only part of the text; poll waits for room, up to 5 s
    // each time.
    if (poll(&p, 1, kEchoTimeoutMs) <= 0) return false;
    ssize_t n = send(sock, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string ReadBytes(int sock, size_t count, int timeout_ms) {
  std::string out;
  char buffer[4096];
  // The deadline covers the whole read, not each recv: with 1000 ms and a first part after 600 ms,
  // the next poll waits at most about 400 ms.
  for (int64_t end = NowMs() + timeout_ms; out.size() < count;) {
    int64_t left = end - NowMs();
    if (left <= 0) break;
    pollfd p{sock, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
    // Never asks for more than is still missing, so bytes after count stay on the socket.
    size_t want = count - out.size() < sizeof(buffer) ? count - out.size() : sizeof(buffer);
    ssize_t n = recv(sock, buffer, want, 0);
    if (n <= 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  return out;
}

std::string ReadAvailable(int sock, int timeout_ms) {
  std::string out;
  pollfd p{sock, POLLIN, 0};
  if (poll(&p, 1, timeout_ms) <= 0) return out;
  char buffer[4096];
  // A single recv: what is queued now, up to 4096 bytes, which may be less than the peer has sent.
  ssize_t n = recv(sock, buffer, sizeof(buffer), MSG_DONTWAIT);
  if (n > 0) out.assign(buffer, static_cast<size_t>(n));
  return out;
}

bool EchoRoundTrip(int sock, const std::string& text) {
  // True only when every byte came back, in order, within the time limit.
  return SendText(sock, text) && ReadBytes(sock, text.size(), kEchoTimeoutMs) == text;
}
