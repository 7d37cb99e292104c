#pragma once

#include <cstdint>
#include <string>

namespace testserver {

// A listening TCP socket on a numeric IPv4 or IPv6 address, and a wake-up pipe that ends
// a wait for the next connection from another thread.
class Listener {
 public:
  Listener() = default;
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  // Binds and listens; port 0 lets the system choose. 0, or -1 with `error` set.
  int open(const std::string& address, uint16_t port, std::string& error);
  void close();
  uint16_t port() const { return m_port; }

  // Waits for the next connection: its descriptor (close-on-exec), or -1 when woken or on
  // a failure that ends listening (`fatal` set then).
  int accept(bool& fatal);
  // Makes accept() return -1 now and every later time.
  void wake();

 private:
  int m_fd = -1;
  int m_wake_read = -1;
  int m_wake_write = -1;
  uint16_t m_port = 0;
};

}  // namespace testserver
