#pragma once

#include <cstdint>

#include "common/channel/channel.h"
#include "common/kov/socket.h"
#include "common/value/pobject.h"

// One side of a loopback exchange: one request and one response per connection, each one
// PObject on the stream encoding. The GUI connects to the port the service published; the
// service side can take over an accepted socket. File regions in a response are drained,
// never stored.
//
// Every operation returns 0 or -1; the channel and the stream log the details. After a
// failed send or recv the connection is in the middle of a message: destroy the sender.
// A sender belongs to the thread that uses it.
class IPCSender {
 public:
  static constexpr const char kLoopbackAddress[] = "127.0.0.1";

  IPCSender() = default;
  virtual ~IPCSender();
  IPCSender(const IPCSender&) = delete;
  IPCSender& operator=(const IPCSender&) = delete;

  // Connects to 127.0.0.1 at `port` within the channel's time-out, watching the abort flag.
  int connect(int port);
  // Local-domain sockets do not exist on this platform: -1.
  int connect(const char* path);
  // Takes over an accepted socket, which the sender owns from then on; on failure it stays
  // the caller's.
  int assign(kov::socket_type socket);

  // send(request), then, when that worked and need_response is set, recv(response).
  virtual int send(const PObject& request, bool need_response, PObject& response);
  // Writes the request and flushes.
  virtual int send(const PObject& request);
  // Reads one value into response.
  virtual int recv(PObject& response);

  void close();
  // Not owned; an operation in progress stops when *flag becomes non-zero. Null: never.
  void setAbortFlag(int* flag);
  // Seconds: the connect limit and the inactivity limit of every read and write.
  void setTimeout(uint32_t seconds);

 private:
  Channel c;
};
