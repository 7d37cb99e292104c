/*
 * Relays TCP bytes between connections accepted on a loopback listener and fresh connections to
 * the server's port, so a test can silence, refuse or idle-cut traffic. One thread in run does all
 * socket work. Each round it applies the mode under lock_, polls the listener and every unsilenced
 * link for up to 20 ms, accepts, and copies whatever arrived. Other threads only change fields
 * under lock_, and for a mode change they wait until the relay thread has applied it.
 */
#include "tests/warden/support/tcp_middlebox.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace warden_test {
namespace {

constexpr int kPollSliceMs = 20;
constexpr size_t kRelayBytes = 64 * 1024;

sockaddr_in loopback(uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

int connectToServer(uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const sockaddr_in address = loopback(port);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool sendAll(int fd, const char* data, size_t n) {
  while (n > 0) {
    const ssize_t sent = ::send(fd, data, n, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    data += sent;
    n -= static_cast<size_t>(sent);
  }
  return true;
}

}  // namespace

TcpMiddlebox::TcpMiddlebox(uint16_t server_port) : server_port_(server_port) {}

TcpMiddlebox::~TcpMiddlebox() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
  }
  if (thread_.joinable()) thread_.join();
  for (Link& link : links_) closeLink(link);
  if (listener_ >= 0) ::close(listener_);
}

bool TcpMiddlebox::start() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return false;
  const sockaddr_in address = loopback(0);
  socklen_t length = sizeof(address);
  sockaddr_in bound{};
  if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listener_, SOMAXCONN) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
    // On failure no thread is started, and listener_ is left for the destructor to close.
    return false;
  }
  port_ = ntohs(bound.sin_port);
  thread_ = std::thread([this] { run(); });
  return true;
}

void TcpMiddlebox::goSilent() { setMode(Mode::kSilent); }
void TcpMiddlebox::refuse() { setMode(Mode::kRefuse); }
void TcpMiddlebox::restore() { setMode(Mode::kRelay); }

void TcpMiddlebox::setIdleCut(std::chrono::milliseconds idle) {
  std::lock_guard<std::mutex> guard(lock_);
  idle_cut_ = idle;
}

size_t TcpMiddlebox::idleCuts() const {
  std::lock_guard<std::mutex> guard(lock_);
  return idle_cuts_;
}

void TcpMiddlebox::setMode(Mode mode) {
  std::unique_lock<std::mutex> guard(lock_);
  mode_ = mode;
  const uint64_t ticket = ++asked_;
  // Each change takes a ticket, and applyLocked sets done_ to asked_, so this returns once a round
  // has applied this mode or a later one.
  applied_.wait(guard, [&] { return done_ >= ticket || stopping_; });
}

void TcpMiddlebox::closeLink(Link& link) {
  if (link.agent >= 0) ::close(link.agent);
  if (link.server >= 0) ::close(link.server);
  link.agent = link.server = -1;
}

void TcpMiddlebox::applyLocked() {
  const auto now = std::chrono::steady_clock::now();
  for (Link& link : links_) {
    if (mode_ == Mode::kRefuse) {
      closeLink(link);
    } else if (mode_ == Mode::kSilent) {
      link.silent = true;
    } else if (!link.silent && idle_cut_.count() > 0 && now - link.last_byte >= idle_cut_) {
      closeLink(link);
      ++idle_cuts_;
    }
  }
  // Links closed here or by a failed relay have agent -1 and are dropped; silenced links without a
  // server end stay, since their agent end is still open.
  std::vector<Link> open;
  for (Link& link : links_) {
    if (link.agent >= 0) open.push_back(link);
  }
  links_.swap(open);
  done_ = asked_;
  applied_.notify_all();
}

void TcpMiddlebox::acceptOne() {
  const int agent = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  if (agent < 0) return;
  std::lock_guard<std::mutex> guard(lock_);
  Link link;
  link.agent = agent;
  link.last_byte = std::chrono::steady_clock::now();
  // While refusing, a connection is accepted only to be closed at once, so the client sees an
  // accept followed by a close.
  if (mode_ == Mode::kRefuse) {
    ::close(agent);
    return;
  }
  if (mode_ == Mode::kSilent) {
    link.silent = true;
  } else {
    // A relayed connection needs its server end at once; when the server cannot be reached, the
    // agent end is closed.
    link.server = connectToServer(server_port_);
    if (link.server < 0) {
      ::close(agent);
      return;
    }
  }
  links_.push_back(link);
}

bool TcpMiddlebox::relay(int from, int to) {
  char buffer[kRelayBytes];
  const ssize_t got = ::recv(from, buffer, sizeof(buffer), 0);
  // An interrupted or empty read keeps the link; end of stream, an error or a failed send makes
  // the caller close both ends.
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  if (got <= 0) return false;
  return sendAll(to, buffer, static_cast<size_t>(got));
}

void TcpMiddlebox::run() {
  for (;;) {
    std::vector<pollfd> fds;
    fds.push_back({listener_, POLLIN, 0});
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (stopping_) return;
      applyLocked();
      // Silenced links are never read: what the agent sends stays unread, and nothing returns.
      for (const Link& link : links_) {
        if (link.silent) continue;
        fds.push_back({link.agent, POLLIN, 0});
        fds.push_back({link.server, POLLIN, 0});
      }
    }
    // A timeout or a poll error just starts the next round, which re-applies the mode and checks
    // idle links again.
    if (::poll(fds.data(), fds.size(), kPollSliceMs) <= 0) continue;
    if ((fds[0].revents & POLLIN) != 0) acceptOne();
    std::lock_guard<std::mutex> guard(lock_);
    for (size_t i = 1; i < fds.size(); ++i) {
      if (fds[i].revents == 0) continue;
      for (Link& link : links_) {
        // Links are matched by descriptor, not by position in fds, because acceptOne may have
        // added links since the poll set was built.
        if (link.silent || (link.agent != fds[i].fd && link.server != fds[i].fd)) continue;
        const bool from_agent = link.agent == fds[i].fd;
        if (relay(fds[i].fd, from_agent ? link.server : link.agent)) {
          link.last_byte = std::chrono::steady_clock::now();
        } else {
          closeLink(link);
        }
        break;
      }
    }
  }
}

}  // namespace warden_test
