#include "warden/service/loopback_listener.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "warden/host/host_print.h"

namespace WS {
namespace {

constexpr int kReuseAddress = 1;

}  // namespace

int bindLoopbackPort(int socket, int first_port) {
  for (int port = first_port;; ++port) {
    hostPrint("ws-service(%d)Try to bind port: %d\n", __LINE__, port);
    if (port >= kLoopbackPortLimit) {
      hostPrint("ws-service(%d)Port number exceeds 65536\n", __LINE__);
      return -1;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
      hostPrint("ws-service(%d)Bind port %d success\n", __LINE__, port);
      return port;
    }
    hostPrint("ws-service(%d)Bind port %d failed (err = %d), try next one\n", __LINE__, port,
              errno);
  }
}

int createListenSocket(int& port) {
  for (int first = port;;) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) {
      hostPrint("ws-service(%d)Create socket fail: %d", __LINE__, errno);
      return -1;
    }
    // Connections the service closed linger in TIME_WAIT on its port; without this a restart
    // within a minute would move to the next port. A port another socket listens on still fails.
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &kReuseAddress, sizeof(kReuseAddress));
    const int bound = bindLoopbackPort(s, first);
    if (bound < 0) {
      hostPrint("ws-service(%d)Bind port failed", __LINE__);
      ::close(s);
      return -1;
    }
    if (::listen(s, SOMAXCONN) == 0) {
      port = bound;
      return s;
    }
    const int error = errno;
    hostPrint("ws-service(%d)Listen socket fail: %d", __LINE__, error);
    ::close(s);
    // Another socket bound the same port before either listened, and listened first: the port
    // is taken after all, so the search goes on above it.
    if (error != EADDRINUSE) {
      return -1;
    }
    first = bound + 1;
  }
}

}  // namespace WS
