/*
 * Decodes one whole request from memory under fixed limits and passes it to the service. Both
 * sides are logged with their secrets masked. The answer is written back on the same socket under
 * a send time-out.
 */
#include "warden/service/loopback_session.h"

#include "common/stream/memory_port.h"
#include "common/stream/stream.h"
#include "warden/host/host_print.h"
#include "warden/log/hide_secrets.h"
#include "warden/service/bounded_socket_port.h"

namespace WS {
namespace {

StreamLimits requestLimits() {
  StreamLimits limits;
  // The byte bound caps both the read buffer and one message; the buffer field is 32-bit, and 64
  // KiB fits it.
  limits.max_buffer_bytes = static_cast<uint32_t>(kMaxRequestBytes);
  limits.max_message_bytes = kMaxRequestBytes;
  limits.max_values = kMaxRequestValues;
  limits.max_depth = kMaxRequestDepth;
  limits.max_file_bytes = 0;
  return limits;
}

}  // namespace

void serveLoopbackRequest(int fd, const std::string& bytes, WindowsService& service) {
  PStream stream;
  stream.SetLimits(requestLimits());
  MemoryPort input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  PObject request;
  // Discard: a request never leaves a file behind, whatever it carries.
  if (stream.Discard(input, request) != PStream::ERR_OK) {
    hostPrint("ws-service(%d)Failed to recieve message from channel.\n", __LINE__);
    hostPrint("ws-service(%d)Request malformed or over its limits, connection dropped.\n",
              __LINE__);
    return;
  }
  hostPrint("ws-service(%d)recieve msg >>> %s\n", __LINE__, hidePasswordAndOtp(request).c_str());

  PObject response;
  // handle's result is not checked: whatever it left in response is sent.
  service.handle(request, response);
  hostPrint("ws-service(%d)send msg >>> %s\n", __LINE__, hidePasswordAndOtp(response).c_str());

  // The socket is wrapped only for the answer, since the request was already decoded from the
  // caller's string.
  BoundedSocketPort port(fd, 0);
  port.setTimeout(kResponseTimeout);
  // A failed send is only logged; the caller closes the socket either way.
  if (stream.Send(port, response) != PStream::ERR_OK) {
    hostPrint("ws-service(%d)Failed to send response from channel.\n", __LINE__);
  }
}

}  // namespace WS
