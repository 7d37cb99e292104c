/*
 * Sends one datagram to a systemd notify socket, building the Unix socket address from a file path
 * or from an '@'-prefixed abstract name, and returns 0 or a negative errno.
 */
#include "platform/service/systemd_notify.h"

#include <errno.h>
#include <stddef.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace platform {

int SendNotify(const std::string& socket_path, const std::string& message) {
  struct sockaddr_un address;
  std::memset(&address, 0, sizeof(address));
  address.sun_family = AF_UNIX;
  if (socket_path.size() < 2 || (socket_path[0] != '/' && socket_path[0] != '@')) {
    return -EAFNOSUPPORT;
  }
  // A name exactly as long as sun_path is still accepted; it is then sent without a terminating
  // NUL.
  if (socket_path.size() > sizeof(address.sun_path)) return -ENAMETOOLONG;
  std::memcpy(address.sun_path, socket_path.data(), socket_path.size());
  // For the path "/run/x" the length is the header plus 6 bytes, and one more for the NUL that the
  // zeroed address already holds.
  socklen_t length = static_cast<socklen_t>(offsetof(struct sockaddr_un, sun_path) + socket_path.size());
  if (socket_path[0] == '@') {
    address.sun_path[0] = '\0';  // abstract name: exactly its bytes, no terminator
  } else if (socket_path.size() < sizeof(address.sun_path)) {
    ++length;  // the terminating NUL of a path name
  }

  int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -errno;
  ssize_t sent;
  do {
    sent = ::sendto(fd, message.data(), message.size(), MSG_NOSIGNAL,
                    reinterpret_cast<struct sockaddr*>(&address), length);
  } while (sent < 0 && errno == EINTR);
  // A send that went out short counts as -EMSGSIZE, so 0 means the whole message was delivered.
  int rc = sent < 0 ? -errno : (static_cast<size_t>(sent) == message.size() ? 0 : -EMSGSIZE);
  ::close(fd);
  return rc;
}

}  // namespace platform
