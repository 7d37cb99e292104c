/*
 * Each IPCSender operation is passed to its Channel, and the result is reduced to 0 or -1; every
 * send or recv builds a fresh PStream, which encodes or decodes exactly one message.
 */
#include "common/ipc/ipc_sender.h"

#include "common/stream/stream.h"

namespace {

constexpr int kMinPort = 1;
constexpr int kMaxPort = 65535;

// Any non-zero code, whatever its sign, becomes -1.
int Result(int rc) { return rc == 0 ? 0 : -1; }

}  // namespace

IPCSender::~IPCSender() { c.Close(); }

int IPCSender::connect(int port) {
  // Ports outside 1 to 65535 fail before any connection is tried.
  if (port < kMinPort || port > kMaxPort) return -1;
  return Result(c.Open(kLoopbackAddress, port));
}

int IPCSender::connect(const char* path) { return Result(c.Open(path)); }

int IPCSender::assign(kov::socket_type socket) { return Result(c.Open(socket, true)); }

int IPCSender::send(const PObject& request, bool need_response, PObject& response) {
  const int rc = send(request);
  if (rc != 0 || !need_response) return rc;
  return recv(response);
}

int IPCSender::send(const PObject& request) {
  PStream stream;
  return Result(stream.Send(c, request));
}

int IPCSender::recv(PObject& response) {
  PStream stream;
  return Result(stream.Recv(c, response));
}

void IPCSender::close() { c.Close(); }

void IPCSender::setAbortFlag(int* flag) { c.SetFlag(flag); }

void IPCSender::setTimeout(uint32_t seconds) { c.SetTimeout(seconds); }
