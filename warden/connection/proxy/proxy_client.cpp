/*
 * Opens a TCP connection to an HTTP proxy and runs one authentication method over it to open a
 * tunnel to the target; the automatic method is handed to HandleAutoAuth. Connect checks the
 * endpoint records, closes any earlier socket, resolves the proxy to IPv4 and creates a
 * non-blocking socket with linger set. It then waits a bounded time for the connect to finish and
 * dispatches to the method's function. socket_ is owned by the client: the destructor closes it
 * unless ReleaseSocket has handed it on. The endpoint and credential records are kept only as
 * pointers, so they must outlive the client.
 */
#include "warden/connection/proxy/proxy_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/log/logger.h"
#include "warden/connection/proxy/proxy_basic_auth.h"
#include "warden/connection/proxy/proxy_connect.h"
#include "warden/connection/proxy/proxy_ntlm_auth.h"
#include "warden/connection/proxy/proxy_result.h"

namespace {

// With linger on, closing waits up to one second for unsent data instead of returning at once.
constexpr int kLingerSeconds = 1;
// The connect wait: steps of 0.8 s against a budget of 10 s (thirteen steps at most).
constexpr long kConnectStepUs = 800000;
// Both values are in microseconds and are divided by kUsPerMs to get the poll timeout in
// milliseconds.
constexpr long kConnectBudgetUs = 10000000;
constexpr int kUsPerMs = 1000;

}  // namespace

ProxyClient::ProxyClient(int method, const ProxyEndpoint* proxy, const ProxyEndpoint* target,
                         const ProxyCredentials* credentials)
    : method_(method), proxy_(proxy), target_(target), credentials_(credentials) {}

// The socket is closed only while the client still owns it.
ProxyClient::~ProxyClient() {
  if (socket_ != -1) CloseSocket(socket_);
}

// The caller becomes the owner, and -1 is left behind so neither the destructor nor Connect closes
// the socket.
int ProxyClient::ReleaseSocket() {
  int sock = socket_;
  socket_ = -1;
  return sock;
}

// A failed shutdown is logged, but the descriptor is still closed.
void ProxyClient::CloseSocket(int sock) {
  if (sock < 0) return;
  if (shutdown(sock, SHUT_RDWR) != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): shutdown error %s", PROXY_SRC,
                   strerror(errno));
  }
  close(sock);
}

// A port of 0 is treated as unset for both endpoints.
int ProxyClient::CheckParams() const {
  if (proxy_ == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): proxy not set", PROXY_SRC);
    return kProxyFailed;
  }
  if (proxy_->host == nullptr || proxy_->host[0] == '\0') {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): proxy ip is not set", PROXY_SRC);
    return kProxyFailed;
  }
  if (proxy_->port == 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): proxy port is not valid: '%u'", PROXY_SRC,
                   static_cast<unsigned>(proxy_->port));
    return kProxyFailed;
  }
  if (target_ == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): target not set", PROXY_SRC);
    return kProxyFailed;
  }
  if (target_->host == nullptr || target_->host[0] == '\0') {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): target ip is not set", PROXY_SRC);
    return kProxyFailed;
  }
  if (target_->port == 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): target port is not valid: '%u'",
                   PROXY_SRC, static_cast<unsigned>(target_->port));
    return kProxyFailed;
  }
  return kProxyOk;
}

int ProxyClient::Connect() {
  if (CheckParams() != 0) return kProxyFailed;
  // A tunnel from an earlier Connect is torn down before a new one is opened.
  if (socket_ != -1) CloseSocket(ReleaseSocket());
  // The automatic method opens no socket here; each attempt runs its own client.
  if (method_ == kAuto) return HandleAutoAuth();
  if (ConnectProxy() != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Failed to establish a connection to proxy",
                   PROXY_SRC);
    return kProxyFailed;
  }
  // The method functions receive a local copy of the record, or null when none was given.
  ProxyCredentials credentials;
  if (credentials_ != nullptr) credentials = *credentials_;
  const ProxyCredentials* offered = credentials_ != nullptr ? &credentials : nullptr;
  int rc;
  switch (method_) {
    case kNoAuth:
      rc = VELMProxyClientNoAuth(socket_, target_);
      break;
    case kBasic:
      rc = VELMProxyClientBasicAuth(socket_, offered, target_);
      break;
    case kNtlm:
      rc = VELMProxyClientNtlmAuth(socket_, offered, target_);
      break;
    case kNtlm2:
      rc = VELMProxyClientNtlm2Auth(socket_, offered, target_);
      break;
    default:
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid auth type: %d", PROXY_SRC,
                     method_);
      return kProxyFailed;
  }
  // Every negative method code is reported as kProxyFailed. socket_ stays set and is closed by the
  // destructor or by the next Connect.
  if (rc < 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Auth failed; rc='%d'; auth_type = '%d'",
                   PROXY_SRC, rc, method_);
    return kProxyFailed;
  }
  return kProxyOk;
}

int ProxyClient::ConnectProxy() {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // Only IPv4 is requested, and no service is given, so the port is filled in afterwards.
  int rc = getaddrinfo(proxy_->host, nullptr, &hints, &found);
  if (rc != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): getaddrinfo failed", PROXY_SRC);
    return kProxyFailed;
  }
  if (found == nullptr || found->ai_addr == nullptr || found->ai_family != AF_INET) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Failed to resolve proxy", PROXY_SRC);
    if (found != nullptr) freeaddrinfo(found);
    return kProxyFailed;
  }
  sockaddr_in address{};
  // The first result is copied before the list is freed, so nothing refers to the list afterwards.
  memcpy(&address, found->ai_addr, sizeof(address));
  address.sin_port = htons(proxy_->port);
  freeaddrinfo(found);
  if (CreateSocket() != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Failed to create socket", PROXY_SRC);
    return kProxyFailed;
  }
  if (DoConnect(address) != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Failed to DoConnect()", PROXY_SRC);
    return kProxyFailed;
  }
  return kProxyOk;
}

int ProxyClient::CreateSocket() {
  socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_ < 0) {
    // This restores the -1 sentinel that the destructor and Connect test for.
    socket_ = -1;
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Cannot create proxy socket", PROXY_SRC);
    return kProxyFailed;
  }
  linger lin{};
  lin.l_onoff = 1;
  lin.l_linger = kLingerSeconds;
  // A failure here or below leaves socket_ open; it is closed later like any other owned socket.
  if (setsockopt(socket_, SOL_SOCKET, SO_LINGER, &lin, sizeof(lin)) != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Set linger failed", PROXY_SRC);
    return kProxyFailed;
  }
  int flags = fcntl(socket_, F_GETFL, 0);
  // Non-blocking mode makes connect return EINPROGRESS, which is what lets the wait below be
  // bounded.
  if (flags < 0 || fcntl(socket_, F_SETFL, flags | O_NONBLOCK) != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Set non-blocking failed", PROXY_SRC);
    return kProxyFailed;
  }
  return kProxyOk;
}

int ProxyClient::DoConnect(const sockaddr_in& address) {
  if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) return kProxyOk;
  if (errno != EINPROGRESS) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Failed to connect '%d'", PROXY_SRC, errno);
    return kProxyFailed;
  }
  // Each poll waits 800 ms, and a timed-out poll takes one step from the budget. The budget is
  // 10,000,000 and drops to 400,000 after twelve steps, so the thirteenth timeout gives up after
  // about 10.4 s. An EINTR retry does not use up budget.
  for (long budget = kConnectBudgetUs;;) {
    pollfd p{};
    p.fd = socket_;
    p.events = POLLOUT;
    int r = poll(&p, 1, static_cast<int>(kConnectStepUs / kUsPerMs));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Select failed", PROXY_SRC);
      return kProxyFailed;
    }
    if (r > 0) {
      // The wait also ends when the connect failed (refused, unreachable): the socket's error
      // state tells which, and a failure is reported at once.
      int error = 0;
      socklen_t size = sizeof(error);
      // If the error state itself cannot be read, the errno of that failure is reported as the
      // connect error.
      if (getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
      if (error == 0) return kProxyOk;
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Failed to connect '%d'", PROXY_SRC,
                     error);
      return kProxyFailed;
    }
    if (budget < kConnectStepUs) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Select timed out", PROXY_SRC);
      return kProxyFailed;
    }
    budget -= kConnectStepUs;
  }
}
