#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A TCP server on 127.0.0.1 (a free port) that runs a handler on its own thread for every
// connection. Stop (or the destructor) shuts every connection down and joins all threads.
class LoopbackServer {
 public:
  // Runs for one connection; returns when done or when stopping() turns true.
  using Handler = std::function<void(int fd)>;

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  uint16_t port() const { return port_; }
  int connections() const { return connections_.load(); }
  bool stopping() const { return stop_.load(); }
  void Stop();

  // Reads from fd until the text ends with "\r\n\r\n" (a request head), the peer closes or the
  // server stops. The text read, "" at the end.
  std::string ReadRequest(int fd) const;

 private:
  void AcceptLoop();

  Handler handler_;
  int listener_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<int> fds_;
  std::vector<std::thread> workers_;
};

// Echoes every byte back on each connection.
class EchoServer {
 public:
  EchoServer();
  uint16_t port() const { return server_.port(); }

 private:
  LoopbackServer server_;
};

// A stand-in proxy that answers each request on a connection with what its script returns for it;
// an empty answer closes the connection. Answers are sent as their chunks, with a short pause
// between chunks, so that a line can be split over two TCP segments. Every request is recorded.
class ScriptedProxy {
 public:
  // (request text, index of the request on its connection) -> chunks of the answer.
  using Script = std::function<std::vector<std::string>(const std::string& request, int index)>;

  explicit ScriptedProxy(Script script);
  uint16_t port() const { return server_.port(); }
  int connections() const { return server_.connections(); }
  std::vector<std::string> requests();

 private:
  Script script_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
  LoopbackServer server_;
};
