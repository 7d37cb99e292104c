/*
 * A CONNECT proxy built on raw sockets. The constructor binds a system-chosen loopback port and
 * starts an accept thread, which gives each client its own thread. That thread reads the request
 * head, records it under the mutex, connects to the named address and relays bytes until either
 * side closes. Every loop polls with a 100 ms timeout and rechecks stop_. The destructor therefore
 * sets stop_, joins the acceptor and then every tunnel thread, and closes the listener last.
 */
#pragma once

// A small HTTP CONNECT proxy on 127.0.0.1 for the tests: it answers every CONNECT with 200,
// relays the tunnel's bytes both ways, and remembers each request head it received.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace conn_test {

class MiniProxy {
 public:
  static constexpr size_t kMaxHead = 8192;
  static constexpr int kPollMs = 100;

  // On any setup failure the constructor returns with port_ still -1 and no thread started, which
  // tests detect through port().
  MiniProxy() {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(a);
    // The zeroed address asks for port 0, so the system picks a free port, which getsockname then
    // reads back.
    if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 ||
        ::listen(listen_fd_, 16) != 0 || ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
      return;
    }
    port_ = ntohs(a.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
  }
  ~MiniProxy() {
    stop_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    // The tunnel threads are joined only after the acceptor has stopped, so no thread can be added
    // to tunnels_ while this loop runs.
    for (std::thread& t : tunnels_) t.join();
    if (listen_fd_ >= 0) ::close(listen_fd_);
  }
  MiniProxy(const MiniProxy&) = delete;
  MiniProxy& operator=(const MiniProxy&) = delete;

  int port() const { return port_; }
  std::vector<std::string> heads() {
    std::lock_guard<std::mutex> lock(mutex_);
    return heads_;
  }

 private:
  void acceptLoop() {
    while (!stop_) {
      pollfd p{listen_fd_, POLLIN, 0};
      // The poll timeout lets the loop notice stop_ within about 100 ms, even when no client
      // connects.
      if (::poll(&p, 1, kPollMs) <= 0) continue;
      const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      tunnels_.emplace_back([this, fd] { serve(fd); });
    }
  }

  // The request head up to its empty line, or "" when the client went away first.
  std::string readHead(int fd) {
    std::string head;
    char c;
    // Reading one byte at a time consumes nothing past the blank line, so any bytes after it stay
    // in the socket for the relay. A head that reaches kMaxHead bytes, or is cut short by stop_,
    // is returned as it is.
    while (!stop_ && head.size() < kMaxHead && head.find("\r\n\r\n") == std::string::npos) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, kPollMs) <= 0) continue;
      if (::read(fd, &c, 1) != 1) return std::string();
      head.push_back(c);
    }
    return head;
  }

  // Splitting at the last colon keeps bracketed IPv6 literals whole, and the brackets are stripped
  // afterwards. Only numeric addresses are accepted, and atoi turns a malformed port into 0.
  static int connectTo(const std::string& authority) {
    const size_t colon = authority.rfind(':');
    if (colon == std::string::npos) return -1;
    std::string host = authority.substr(0, colon);
    const int port = std::atoi(authority.c_str() + colon + 1);
    if (!host.empty() && host.front() == '[') host = host.substr(1, host.size() - 2);
    sockaddr_storage storage{};
    socklen_t len = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (::inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
      v4->sin_family = AF_INET;
      v4->sin_port = htons(static_cast<uint16_t>(port));
      len = sizeof(*v4);
    } else if (::inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
      v6->sin6_family = AF_INET6;
      v6->sin6_port = htons(static_cast<uint16_t>(port));
      len = sizeof(*v6);
    } else {
      return -1;
    }
    const int fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&storage), len) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
  }

  static bool writeAll(int fd, const char* data, size_t n) {
    while (n > 0) {
      // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE, and the loop resends whatever a
      // partial send left.
      const ssize_t w = ::send(fd, data, n, MSG_NOSIGNAL);
      if (w <= 0) return false;
      data += w;
      n -= static_cast<size_t>(w);
    }
    return true;
  }

  void serve(int client) {
    const std::string head = readHead(client);
    if (!head.empty()) {
      std::lock_guard<std::mutex> lock(mutex_);
      heads_.push_back(head);
    }
    int target = -1;
    // The target is the text between "CONNECT " and the next space; when there is no space, substr
    // takes the rest of the head.
    if (head.rfind("CONNECT ", 0) == 0) {
      const size_t end = head.find(' ', 8);
      target = connectTo(head.substr(8, end - 8));
    }
    const std::string answer =
        target >= 0 ? "HTTP/1.1 200 Connection established\r\n\r\n" : "HTTP/1.1 502 Bad Gateway\r\n\r\n";
    // A client that sent no head gets no answer. A failed target gets 502, and the connection is
    // then closed.
    if (!head.empty() && writeAll(client, answer.data(), answer.size()) && target >= 0) relay(client, target);
    if (target >= 0) ::close(target);
    ::close(client);
  }

  // Data is copied from whichever side is readable to the other, until a read returns 0 or an
  // error, a write fails, or stop_ is set.
  void relay(int a, int b) {
    char buffer[16384];
    while (!stop_) {
      pollfd p[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
      if (::poll(p, 2, kPollMs) <= 0) continue;
      for (int i = 0; i < 2; ++i) {
        if (p[i].revents == 0) continue;
        const ssize_t n = ::read(p[i].fd, buffer, sizeof(buffer));
        if (n <= 0 || !writeAll(p[1 - i].fd, buffer, static_cast<size_t>(n))) return;
      }
    }
  }

  int listen_fd_ = -1;
  int port_ = -1;
  // Atomic because the acceptor, every tunnel thread and the destructor all read or write it.
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::vector<std::thread> tunnels_;  // only the acceptor touches it until the destructor
  std::mutex mutex_;
  std::vector<std::string> heads_;
};

}  // namespace conn_test
