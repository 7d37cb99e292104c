/*
 * Gathers one non-blocking socket's bytes into received_. After each chunk it gives the
 * MessageScanner the whole buffer to decide whether a message is complete, malformed or still
 * short. Once a state other than kReading is reached, readAvailable reads no more. request()
 * returns only the scanned message's bytes. The destructor closes the descriptor.
 */
#include "warden/service/loopback_connection.h"

#include <errno.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "warden/service/loopback_session.h"

namespace WS {
namespace {

constexpr size_t kReadChunkBytes = 4096;

}  // namespace

// The deadline is fixed at accept time plus kRequestTimeout; activity moves only last_activity_.
LoopbackConnection::LoopbackConnection(int fd, Clock::time_point now)
    : fd_(fd), deadline_(now + kRequestTimeout), last_activity_(now), scanner_(kMaxRequestDepth) {}

LoopbackConnection::~LoopbackConnection() { ::close(fd_); }

LoopbackConnection::State LoopbackConnection::readAvailable(Clock::time_point now) {
  while (state_ == kReading) {
    // Each recv is limited to room, so received_ never holds more than kMaxRequestBytes.
    const size_t room = static_cast<size_t>(kMaxRequestBytes) - received_.size();
    if (room == 0) {
      state_ = kOverBudget;
      break;
    }
    char chunk[kReadChunkBytes];
    const ssize_t got = ::recv(fd_, chunk, std::min(room, sizeof(chunk)), 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    // A recv of 0 means the peer closed; any other error ends the connection the same way.
    if (got <= 0) {
      state_ = kClosed;
      break;
    }
    last_activity_ = now;
    received_.append(chunk, static_cast<size_t>(got));
    switch (scanner_.scan(received_.data(), received_.size())) {
      case MessageScanner::kComplete:
        state_ = kComplete;
        break;
      case MessageScanner::kMalformed:
        state_ = kMalformed;
        break;
      case MessageScanner::kNeedMore:
        // Refused as soon as its own length fields say it cannot fit.
        if (scanner_.messageBytes() > kMaxRequestBytes) state_ = kOverBudget;
        break;
    }
  }
  return state_;
}

std::string LoopbackConnection::request() const {
  if (state_ != kComplete) return std::string();
  // Bytes after the first message are not returned.
  return received_.substr(0, static_cast<size_t>(scanner_.messageBytes()));
}

}  // namespace WS
