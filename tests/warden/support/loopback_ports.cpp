/*
 * Helpers that find, hold and probe loopback TCP ports with plain sockets. They also make one
 * exchange through the service's IPC sender and read the port published in shared memory. Each
 * call opens and closes its own sockets or handles, so the functions share no state apart from the
 * counter behind privateShmName.
 */
#include "tests/warden/support/loopback_ports.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/ipc/ipc_sender.h"
#include "platform/shm/share_memory.h"

namespace warden_test {
namespace {

constexpr int kPortPairAttempts = 50;
constexpr int kHighestPort = 65535;
constexpr int kExchangeTimeoutSeconds = 60;

sockaddr_in loopbackAddress(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

int boundPort(int s) {
  sockaddr_in address{};
  socklen_t length = sizeof(address);
  if (::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) return -1;
  return ntohs(address.sin_port);
}

}  // namespace

int holdPort(int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return -1;
  const int on = 1;
  ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  const sockaddr_in address = loopbackAddress(port);
  if (::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::listen(s, 1) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

bool portFree(int port) {
  const int s = holdPort(port);
  if (s < 0) return false;
  ::close(s);
  return true;
}

int freePortPair() {
  for (int attempt = 0; attempt < kPortPairAttempts; ++attempt) {
    // Port 0 lets the kernel pick an unused port; the socket is closed at once, and then that port
    // and the one above it are probed.
    const int s = holdPort(0);
    if (s < 0) continue;
    const int port = boundPort(s);
    ::close(s);
    // The upper bound keeps port + 1 within 65535; for a picked port of 40000, both 40000 and
    // 40001 must bind.
    if (port > 0 && port < kHighestPort && portFree(port) && portFree(port + 1)) return port;
  }
  return -1;
}

int closedPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return -1;
  const sockaddr_in address = loopbackAddress(0);
  // The socket is bound but never listens, so a connect to this port is refused both before and
  // after the close.
  const int port =
      ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 ? boundPort(s) : -1;
  ::close(s);
  return port;
}

int connectTo(int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return -1;
  const sockaddr_in address = loopbackAddress(port);
  if (::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

int exchange(int port, const PObject& request, PObject* response) {
  IPCSender sender;
  sender.setTimeout(kExchangeTimeoutSeconds);
  if (sender.connect(port) != 0) return -1;
  return sender.send(request, true, *response);
}

uint32_t publishedPort() {
  ShareMemory block;
  if (block.Connect() != 0) return 0;
  uint32_t port = 0;
  if (block.ReadPort(&port) != 0) port = 0;
  block.Close();
  return port;
}

std::string privateShmName(const char* tag) {
  static int counter = 0;
  // The process id and a counter raised on each call keep apart the names from different test
  // programs and from repeated calls.
  return std::string("/harbrix-") + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

}  // namespace warden_test
