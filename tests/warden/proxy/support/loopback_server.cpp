#include "tests/warden/proxy/support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

// The longest a loop waits before it rechecks stop_, so joining a thread in Stop takes about this
// long at most.
constexpr int kSliceMs = 50;
constexpr int kChunkPauseMs = 60;
// ReadRequest gives up and returns "" after 65536 bytes without a blank line.
constexpr size_t kMaxRequest = 1 << 16;

bool SendAllBlocking(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    // With MSG_NOSIGNAL a closed peer gives an error instead of a SIGPIPE that would end the test
    // process.
    ssize_t n = send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(a);
  // port_ stays 0 when any of these steps fails.
  if (bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0 && listen(listener_, 16) == 0 &&
      getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &size) == 0) {
    port_ = ntohs(a.sin_port);
  }
  // Started last, after listener_ and port_ are set, because AcceptLoop reads them.
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

void LoopbackServer::AcceptLoop() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, kSliceMs) <= 0) continue;
    int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // Counted before the handler runs, so connections() also includes connections the handler ends
    // at once.
    ++connections_;
    // Stop reads fds_ and workers_ under the same mutex.
    std::lock_guard<std::mutex> lock(mutex_);
    fds_.push_back(fd);
    workers_.emplace_back([this, fd] { handler_(fd); });
  }
}

void LoopbackServer::Stop() {
  // exchange lets only the first call go on; the destructor's call after an explicit Stop returns
  // here.
  if (stop_.exchange(true)) return;
  // The acceptor is joined before the lock is taken, so no worker can be added while the workers
  // are joined.
  if (acceptor_.joinable()) acceptor_.join();
  std::lock_guard<std::mutex> lock(mutex_);
  // shutdown wakes a worker blocked on its socket; the descriptors are closed only after the
  // joins, so no worker uses a closed or reused number.
  for (int fd : fds_) shutdown(fd, SHUT_RDWR);
  for (auto& t : workers_) t.join();
  for (int fd : fds_) close(fd);
  close(listener_);
}

std::string LoopbackServer::ReadRequest(int fd) const {
  std::string text;
  // Reads one byte at a time so that nothing after the blank line is consumed, leaving the next
  // request on the socket.
  while (!stop_ && text.size() < kMaxRequest) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, kSliceMs) <= 0) continue;
    char c;
    ssize_t n = recv(fd, &c, 1, 0);
    if (n <= 0) return "";
    text.push_back(c);
    // E.g. "CONNECT a:1 HTTP/1.1\r\nHost: a\r\n\r\n" returns as soon as its last four bytes
    // arrive.
    if (text.size() >= 4 && text.compare(text.size() - 4, 4, "\r\n\r\n") == 0) return text;
  }
  return "";
}

EchoServer::EchoServer()
    : server_([this](int fd) {
        char buffer[4096];
        while (!server_.stopping()) {
          pollfd p{fd, POLLIN, 0};
          if (poll(&p, 1, kSliceMs) <= 0) continue;
          ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
          // A recv of 0 (the peer closed) or a failed send ends the connection.
          if (n <= 0 || !SendAllBlocking(fd, std::string(buffer, static_cast<size_t>(n)))) break;
        }
        shutdown(fd, SHUT_RDWR);
      }) {}

// server_ is declared after script_, mutex_ and requests_, so these exist before any worker runs
// and are destroyed only after server_ has stopped the workers.
ScriptedProxy::ScriptedProxy(Script script)
    : script_(std::move(script)), server_([this](int fd) {
        for (int index = 0; !server_.stopping(); ++index) {
          std::string request = server_.ReadRequest(fd);
          if (request.empty()) break;
          {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
          }
          std::vector<std::string> chunks = script_(request, index);
          // An empty answer from the script closes the connection without sending anything.
          if (chunks.empty()) break;
          bool ok = true;
          for (size_t i = 0; i < chunks.size() && ok; ++i) {
            if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(kChunkPauseMs));
            ok = SendAllBlocking(fd, chunks[i]);
          }
          if (!ok) break;
        }
        shutdown(fd, SHUT_RDWR);
      }) {}

// A copy taken under the lock, because workers append while the test reads.
std::vector<std::string> ScriptedProxy::requests() {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}
