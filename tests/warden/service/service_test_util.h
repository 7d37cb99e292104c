#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "common/ipc/ipc_sender.h"
#include "common/value/pobject.h"
#include "platform/shm/share_memory.h"

namespace service_test {

// A socket bound to 127.0.0.1:port and listening, which the service's bind cannot share (also
// when the port has connections in TIME_WAIT); -1 when the port is taken. Closed by the caller.
inline int holdPort(int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return -1;
  const int on = 1;
  ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(s, 1) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

// Whether the service could bind the port now.
inline bool portFree(int port) {
  const int s = holdPort(port);
  if (s < 0) return false;
  ::close(s);
  return true;
}

// A port P (picked by the system) with P and P + 1 free.
inline int freePortPair() {
  for (int attempt = 0; attempt < 50; ++attempt) {
    const int s = holdPort(0);
    if (s < 0) continue;
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(s);
    const int port = ntohs(address.sin_port);
    if (port < 65535 && portFree(port) && portFree(port + 1)) return port;
  }
  return -1;
}

// A connected client socket to 127.0.0.1:port, or -1.
inline int connectTo(int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

// One exchange as the desktop program makes it; -1 when no answer came.
inline int exchange(int port, const PObject& request, PObject* response) {
  IPCSender sender;
  sender.setTimeout(60);
  if (sender.connect(port) != 0) return -1;
  return sender.send(request, true, *response);
}

// The port published in the shared-memory block that HARBRIX_SHM_NAME names; 0 when none.
inline uint32_t publishedPort() {
  ShareMemory block;
  if (block.Connect() != 0) return 0;
  uint32_t port = 0;
  if (block.ReadPort(&port) != 0) port = 0;
  block.Close();
  return port;
}

// A name for a private shared-memory block.
inline std::string privateShmName(const char* tag) {
  static int counter = 0;
  return std::string("/harbrix-") + tag + "-" + std::to_string(::getpid()) + "-" +
         std::to_string(++counter);
}

}  // namespace service_test
