#pragma once

#include <cstdint>

#include "common/stream/stream.h"
#include "testserver/core/server_channel.h"
#include "testserver/core/server_state.h"

namespace testserver {

// One accepted connection: reads requests in a loop and answers each as its action's handler
// and the script say, until the peer goes, an answer grants no "alive", the script drops or
// cuts an answer, or the server stops.
class Session {
 public:
  // The session owns `fd` from here on.
  Session(ServerState& state, uint64_t id, int fd);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void run();
  // Closes the connection, once run() has returned. Until then the owner may shut the
  // descriptor down from another thread to end a blocked read or write.
  void close();
  int fd() const { return m_fd; }

 private:
  enum class Step { kContinue, kEnd };

  Step serveOne(const PObject& request);
  bool sendKeepAlives(uint32_t count, uint32_t interval_ms);
  bool sendTruncated(const PObject& answer);
  // The answer one byte at a time, each after `pause_ms`; false once the peer went, the server
  // stops or a write fails.
  bool sendDripped(const PObject& answer, uint32_t pause_ms);
  bool peerGone() const;

  ServerState& m_state;
  const uint64_t m_id;
  const int m_fd;
  ServerChannel m_channel;
  PStream m_stream;
  bool m_tls = false;
  bool m_opened = false;  // the channel owns the descriptor
  bool m_closed = false;
};

}  // namespace testserver
