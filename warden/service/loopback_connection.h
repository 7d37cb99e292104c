#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "common/stream/message_scanner.h"

// One accepted connection of the desktop program while its request arrives. The listener reads
// whatever a connection has ready whenever poll says so, many connections side by side, and
// hands a request on once it is whole; so a peer that sends slowly or not at all costs the
// others nothing. Owns the socket (non-blocking) and closes it.
//
// A request is bounded: at most kMaxRequestBytes, arrived within kRequestTimeout of the accept
// (loopback_session.h); a peer that closes early, sends bytes that start no message or more
// than the budget is done with, without an answer. Service thread only.

namespace WS {

class LoopbackConnection {
 public:
  using Clock = std::chrono::steady_clock;

  enum State {
    kReading,     // the request is not whole yet
    kComplete,    // request() holds one whole message
    kClosed,      // the peer closed or the socket failed before the request was whole
    kMalformed,   // the bytes start no message the listener accepts
    kOverBudget,  // the message would be larger than kMaxRequestBytes
  };

  LoopbackConnection(int fd, Clock::time_point now);
  ~LoopbackConnection();
  LoopbackConnection(const LoopbackConnection&) = delete;
  LoopbackConnection& operator=(const LoopbackConnection&) = delete;

  int fd() const { return fd_; }
  // Reads what the socket has ready without waiting, at `now`; the state afterwards.
  State readAvailable(Clock::time_point now);
  State state() const { return state_; }
  // The request's bytes once kComplete.
  std::string request() const;

  Clock::time_point deadline() const { return deadline_; }
  // When the peer last sent something (or connected).
  Clock::time_point lastActivity() const { return last_activity_; }

 private:
  int fd_;
  Clock::time_point deadline_;
  Clock::time_point last_activity_;
  std::string received_;
  MessageScanner scanner_;
  State state_ = kReading;
};

}  // namespace WS
