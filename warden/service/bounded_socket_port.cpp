/*
 * Read serves bytes from the 4 KiB in_ buffer, and fill refills it with one recv. fill waits
 * through waitReady, which polls until deadline_. Write only appends to out_, and FlushWrite sends
 * it, waiting for POLLOUT when the socket is full. deadline_ starts at construction time, so
 * setTimeout must be called before any read or flush, or every wait fails at once.
 */
#include "warden/service/bounded_socket_port.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

#include "common/base/error_code.h"

BoundedSocketPort::BoundedSocketPort(int fd, uint64_t max_read_bytes)
    : fd_(fd), max_read_bytes_(max_read_bytes), deadline_(std::chrono::steady_clock::now()) {}

void BoundedSocketPort::setTimeout(std::chrono::milliseconds timeout) {
  deadline_ = std::chrono::steady_clock::now() + timeout;
}

int BoundedSocketPort::waitReady(short events) {
  for (;;) {
    // The remaining time is rounded down to whole milliseconds, so less than 1 ms left counts as
    // expired.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline_ - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timed_out_ = true;
      return ERR_IO;
    }
    pollfd entry{};
    entry.fd = fd_;
    entry.events = events;
    // A poll timeout (rc 0) loops back, and the next check then sets timed_out_. Error and hang-up
    // events also make rc positive, and the recv or send that follows reports them.
    const int rc = ::poll(&entry, 1, static_cast<int>(left.count()));
    if (rc > 0) return 0;
    if (rc < 0 && errno != EINTR) return ERR_IO;
  }
}

int BoundedSocketPort::fill() {
  for (;;) {
    // The budget counts every byte received over the port's life, not per request.
    if (received_ >= max_read_bytes_) {
      over_budget_ = true;
      return ERR_IO;
    }
    if (waitReady(POLLIN) != 0) return ERR_IO;
    // Example: a budget of 10000 with 8000 received gives want = min(4096, 2000) = 2000, so
    // received_ never passes the budget.
    const size_t want =
        static_cast<size_t>(std::min<uint64_t>(sizeof(in_), max_read_bytes_ - received_));
    const ssize_t got = ::recv(fd_, in_, want, 0);
    if (got > 0) {
      received_ += static_cast<uint64_t>(got);
      in_pos_ = 0;
      in_end_ = static_cast<size_t>(got);
      return 0;
    }
    if (got == 0) return ERR_IO;  // the peer closed before the request was complete
    // EAGAIN after poll reported ready goes back to polling.
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) return ERR_IO;
  }
}

// Either all n bytes are copied or ERR_IO is returned. Example: 100 bytes buffered and 500 left in
// the budget make a request of 700 refused at once.
int BoundedSocketPort::Read(char* buffer, uint64_t n) {
  // A request that cannot fit is refused before any of it is waited for.
  if (n > (in_end_ - in_pos_) + (max_read_bytes_ - received_)) {
    over_budget_ = true;
    return ERR_IO;
  }
  while (n > 0) {
    if (in_pos_ == in_end_ && fill() != 0) return ERR_IO;
    const size_t step = static_cast<size_t>(std::min<uint64_t>(n, in_end_ - in_pos_));
    std::memcpy(buffer, in_ + in_pos_, step);
    in_pos_ += step;
    buffer += step;
    n -= step;
  }
  return 0;
}

int BoundedSocketPort::Write(const char* data, uint64_t n) {
  out_.append(data, static_cast<size_t>(n));
  return 0;
}

int BoundedSocketPort::FlushWrite() {
  size_t sent = 0;
  while (sent < out_.size()) {
    // MSG_NOSIGNAL makes a closed peer give EPIPE rather than a signal.
    const ssize_t put = ::send(fd_, out_.data() + sent, out_.size() - sent, MSG_NOSIGNAL);
    if (put > 0) {
      sent += static_cast<size_t>(put);
      continue;
    }
    if (put < 0 && errno == EINTR) continue;
    if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitReady(POLLOUT) == 0) continue;
    // The sent prefix is dropped, so out_ keeps only the unsent bytes. A send returning 0, or a
    // wait that fails, ends up here too.
    out_.erase(0, sent);
    return ERR_IO;
  }
  out_.clear();
  return 0;
}

// The region operations always report ERR_SYS, and EnableHash succeeds only when turning hashing
// off.
int BoundedSocketPort::Sendfile(int, uint64_t, uint64_t, Reporter*) { return ERR_SYS; }

int BoundedSocketPort::Recvfile(int, uint64_t, uint64_t, Reporter*, uint64_t& got) {
  got = 0;
  return ERR_SYS;
}

int BoundedSocketPort::RecvfileFallback(int, uint64_t, uint64_t, Reporter*) { return ERR_SYS; }

bool BoundedSocketPort::EnableHash(bool on, const std::string&) { return !on; }
