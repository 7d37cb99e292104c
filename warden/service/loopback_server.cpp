/*
 * serveLoopback runs one poll loop on the calling thread. The poll set is the listener, the stop
 * event's descriptor, then each open connection in order. After each wake the stop event is
 * checked first. Ready connections are then read, and whole requests are served inline. Expired
 * connections are dropped, and at most one new connection is accepted. Requests are served on this
 * same thread, so a slow serveLoopbackRequest delays every other connection.
 */
#include "warden/service/loopback_server.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "warden/host/host_print.h"
#include "warden/service/loopback_connection.h"
#include "warden/service/loopback_session.h"

namespace WS {
namespace {

using Clock = LoopbackConnection::Clock;
using Connections = std::vector<std::unique_ptr<LoopbackConnection>>;

// How long the loop waits at most before it looks at the stop event and the time-outs again.
constexpr int kWaitSliceMs = 1000;
// The pause after a failed accept, so that a lasting failure (no descriptors left) does not
// turn the loop into a busy one.
constexpr int kAcceptRetryMs = 100;
// Connection i is poll entry i + 2. readReady relies on this, so the entries must come from open_
// as it was before this round changed it.
constexpr size_t kListenerEntry = 0;
constexpr size_t kStopEntry = 1;
constexpr size_t kFirstConnectionEntry = 2;

// Until the nearest request time-out, within one wait slice.
int waitMs(const Connections& open, Clock::time_point now) {
  // Example: with one deadline 250 ms ahead, wait = min(1000, 251) = 251. A deadline already past
  // gives 0, so poll returns at once and dropExpired runs. The +1 makes poll wake just after the
  // deadline rather than just before it.
  int wait = kWaitSliceMs;
  for (const auto& connection : open) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(connection->deadline() - now).count();
    wait = static_cast<int>(std::max<long long>(0, std::min<long long>(wait, left + 1)));
  }
  return wait;
}

void reportDropped(LoopbackConnection::State state) {
  // Every dropped connection gets the general line. A cause line follows for over-budget,
  // malformed and timed-out connections; kClosed gets no cause line.
  hostPrint("ws-service(%d)Failed to recieve message from channel.\n", __LINE__);
  if (state == LoopbackConnection::kOverBudget) {
    hostPrint("ws-service(%d)Request larger than %llu bytes refused.\n", __LINE__,
              static_cast<unsigned long long>(kMaxRequestBytes));
  } else if (state == LoopbackConnection::kMalformed) {
    hostPrint("ws-service(%d)Request malformed or over its limits, connection dropped.\n",
              __LINE__);
  } else if (state == LoopbackConnection::kReading) {
    hostPrint("ws-service(%d)No complete request within %lld ms, connection dropped.\n", __LINE__,
              static_cast<long long>(kRequestTimeout.count()));
  }
}

class LoopbackServer {
 public:
  LoopbackServer(int listener, const platform::ManualEvent& stop, WindowsService& service)
      : listener_(listener), stop_(stop), service_(service) {}

  void run() {
    for (;;) {
      std::vector<pollfd> entries = pollEntries();
      const int ready = ::poll(entries.data(), entries.size(), waitMs(open_, Clock::now()));
      // errno is saved before IsSet can change it.
      const int poll_error = errno;
      // Connections left open are not read again; their sockets close when the server is destroyed
      // after run returns.
      if (stop_.IsSet()) return;
      if (ready < 0) {
        if (poll_error != EINTR) hostPrint("ws-service(%d)Select socket fail: %d", __LINE__, poll_error);
        continue;
      }
      // Reading comes before expiry, so a request that became whole this round is served even if
      // its deadline has passed.
      if (!readReady(entries)) return;
      dropExpired();
      // Only one accept per round; further pending connections keep the listener readable, so the
      // next poll returns at once.
      if ((entries[kListenerEntry].revents & POLLIN) != 0) acceptOne();
    }
  }

 private:
  std::vector<pollfd> pollEntries() const {
    std::vector<pollfd> entries(kFirstConnectionEntry + open_.size());
    entries[kListenerEntry] = {listener_, POLLIN, 0};
    entries[kStopEntry] = {stop_.Fd(), POLLIN, 0};
    for (size_t i = 0; i < open_.size(); ++i) {
      entries[kFirstConnectionEntry + i] = {open_[i]->fd(), POLLIN, 0};
    }
    return entries;
  }

  // Reads every connection that poll found ready, oldest first, and serves each request that
  // became whole. False when a stop arrived while a request was handled.
  bool readReady(const std::vector<pollfd>& entries) {
    // Finished connections are only marked here, so open_ keeps matching the poll entries while
    // the loop runs.
    std::vector<bool> done(open_.size(), false);
    for (size_t i = 0; i < open_.size(); ++i) {
      if (entries[kFirstConnectionEntry + i].revents == 0) continue;
      LoopbackConnection& connection = *open_[i];
      const LoopbackConnection::State state = connection.readAvailable(Clock::now());
      if (state == LoopbackConnection::kReading) continue;
      done[i] = true;
      if (state != LoopbackConnection::kComplete) {
        reportDropped(state);
        continue;
      }
      // The request is answered on the connection's socket. The connection is removed, and its
      // socket closed, after the loop.
      serveLoopbackRequest(connection.fd(), connection.request(), service_);
      // open_ is not compacted on this path; the server ends right after run returns.
      if (stop_.IsSet()) return false;
    }
    // The compaction is stable, so open_ stays oldest first.
    size_t kept = 0;
    for (size_t i = 0; i < open_.size(); ++i) {
      if (!done[i]) open_[kept++] = std::move(open_[i]);
    }
    open_.resize(kept);
    return true;
  }

  void dropExpired() {
    const Clock::time_point now = Clock::now();
    auto expired = [&](const std::unique_ptr<LoopbackConnection>& connection) {
      // A deadline equal to now counts as expired.
      if (connection->deadline() > now) return false;
      reportDropped(LoopbackConnection::kReading);
      return true;
    };
    open_.erase(std::remove_if(open_.begin(), open_.end(), expired), open_.end());
  }

  void acceptOne() {
    // Accepted sockets are non-blocking, as LoopbackConnection requires.
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      const int accept_error = errno;
      // Transient accept errors pass silently. Others are logged, then the loop pauses through the
      // stop event's Wait for kAcceptRetryMs.
      if (accept_error != EINTR && accept_error != EAGAIN && accept_error != ECONNABORTED) {
        hostPrint("ws-service(%d)Accept socket fail: %d", __LINE__, accept_error);
        stop_.Wait(kAcceptRetryMs);
      }
      return;
    }
    // The connection with the earliest lastActivity is destroyed, closing its socket, before the
    // new one is added, so open_ stays at kMaxOpenConnections at most.
    if (open_.size() >= kMaxOpenConnections) {
      auto idlest = std::min_element(open_.begin(), open_.end(), [](const auto& a, const auto& b) {
        return a->lastActivity() < b->lastActivity();
      });
      hostPrint("ws-service(%d)%zu connections wait for their request, the longest idle one dropped.\n",
                __LINE__, open_.size());
      open_.erase(idlest);
    }
    open_.push_back(std::make_unique<LoopbackConnection>(fd, Clock::now()));
  }

  int listener_;
  const platform::ManualEvent& stop_;
  WindowsService& service_;
  Connections open_;
};

}  // namespace

void serveLoopback(int listener, const platform::ManualEvent& stop, WindowsService& service) {
  // Blocks until the stop event is set, or until serveLoopbackRequest returns with it set.
  LoopbackServer(listener, stop, service).run();
}

}  // namespace WS
