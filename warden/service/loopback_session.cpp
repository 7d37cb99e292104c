#include "warden/service/loopback_session.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/stream/stream.h"
#include "warden/host/host_print.h"
#include "warden/log/hide_secrets.h"
#include "warden/service/bounded_socket_port.h"

namespace WS {
namespace {

// Closes the accepted socket on every path.
class AcceptedSocket {
 public:
  explicit AcceptedSocket(int fd) : fd_(fd) {}
  ~AcceptedSocket() { ::close(fd_); }
  AcceptedSocket(const AcceptedSocket&) = delete;
  AcceptedSocket& operator=(const AcceptedSocket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

StreamLimits requestLimits() {
  StreamLimits limits;
  limits.max_buffer_bytes = static_cast<uint32_t>(kMaxRequestBytes);
  limits.max_message_bytes = kMaxRequestBytes;
  limits.max_values = kMaxRequestValues;
  limits.max_depth = kMaxRequestDepth;
  limits.max_file_bytes = 0;
  return limits;
}

bool makeNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace

void serveLoopbackConnection(int fd, WindowsService& service) {
  AcceptedSocket socket(fd);
  if (!makeNonBlocking(socket.fd())) {
    hostPrint("ws-service(%d)open channel fail.\n", __LINE__);
    return;
  }
  BoundedSocketPort port(socket.fd(), kMaxRequestBytes);
  PStream stream;
  stream.SetLimits(requestLimits());

  port.setTimeout(kRequestTimeout);
  PObject request;
  // Discard: a request never leaves a file behind, whatever it carries.
  const int received = stream.Discard(port, request);
  if (received != PStream::ERR_OK) {
    hostPrint("ws-service(%d)Failed to recieve message from channel.\n", __LINE__);
    if (port.timedOut()) {
      hostPrint("ws-service(%d)No complete request within %lld ms, connection dropped.\n",
                __LINE__, static_cast<long long>(kRequestTimeout.count()));
    } else if (port.overBudget()) {
      hostPrint("ws-service(%d)Request larger than %llu bytes refused.\n", __LINE__,
                static_cast<unsigned long long>(kMaxRequestBytes));
    } else if (received == PStream::ERR_STREAM) {
      hostPrint("ws-service(%d)Request malformed or over its limits, connection dropped.\n",
                __LINE__);
    }
    return;
  }
  hostPrint("ws-service(%d)recieve msg >>> %s\n", __LINE__, hidePasswordAndOtp(request).c_str());

  PObject response;
  service.handle(request, response);
  hostPrint("ws-service(%d)send msg >>> %s\n", __LINE__, hidePasswordAndOtp(response).c_str());

  port.setTimeout(kResponseTimeout);
  if (stream.Send(port, response) != PStream::ERR_OK) {
    hostPrint("ws-service(%d)Failed to send response from channel.\n", __LINE__);
  }
}

}  // namespace WS
