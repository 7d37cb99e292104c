#pragma once

#include <cstdint>

#include "common/kov/io_base.h"

namespace kov {

using socket_type = int;  // a socket descriptor
inline constexpr socket_type kInvalidSocket = -1;

// An endpoint over a stream socket. Copies share the descriptor; the destructor does not
// close it, close() does. Sends never raise SIGPIPE.
class Socket : public IOBase {
 public:
  using native_type = socket_type;

  // Connect waits are cut into slices of this length; the abort flag is looked at between them.
  static constexpr int64_t kConnectSliceUsec = 800000;

  Socket() = default;
  explicit Socket(native_type fd) : _fd(fd) {}
  Socket(const Socket&) = default;
  Socket& operator=(const Socket&) = default;

  // One recv(2) / send(2); the result as the system gives it (bytes, 0 = peer closed, -1).
  int64_t read(void* buffer, uint64_t length) override;
  int64_t write(const void* buffer, uint64_t length) override;
  int sync() override { return 0; }
  // Closes the descriptor, which is invalid afterwards; 0 or -1.
  int close() override;
  // Waits up to `seconds` (negative: without a limit) for the socket to become ready in the
  // asked direction. 1 ready, 0 time-out (also when a signal cut the wait short), -1 error
  // or a failed connection.
  int select(Mode mode, int seconds) override;
  IOBase* clone() const override;

  bool isValid() const { return _fd != kInvalidSocket; }
  // Shuts down both directions.
  int shutdown();
  // Neither closes the descriptor held before.
  void assign(native_type fd) { _fd = fd; }
  native_type fd() const { return _fd; }
  int setBlocking(bool blocking);
  // SO_LINGER on with that many seconds: 0 or -1.
  int setLinger(int seconds);
  // The calling thread's last system error number.
  int error() const;

  // A new IPv4 / IPv6 stream socket connected to host:port (see connect()); for IPv6 it also
  // reaches IPv4-mapped addresses. The socket, or kInvalidSocket (nothing left open).
  // It stays non-blocking when a time-out was given.
  static native_type connectIPv4(const char* host, int port, int timeout, const int* abort);
  static native_type connectIPv6(const char* host, int port, int timeout, const int* abort);
  // Connects an existing socket: non-blocking with a time-out in seconds (0 = blocking, no
  // limit), the resolved addresses tried in order until one connects. `abort` (may be null)
  // is looked at before each address and between waits of kConnectSliceUsec, so an abort
  // from another thread ends the connect within one slice. 0 on success; nonzero on failure
  // (a resolver failure returns the resolver's code).
  static int connect(native_type s, const char* host, int port, int timeout, const int* abort);
  // Waits for a started non-blocking connect to complete; 0 or -1.
  static int waitConnect(native_type s, int timeout, const int* abort);
  static int _setBlocking(native_type s, bool blocking);
  static int _close(native_type s);

 private:
  native_type _fd = kInvalidSocket;
};

// An IPv4 stream socket with that blocking mode and linger, or null (nothing left open).
// The caller owns the object; the socket is closed only by close().
Socket* CreateSocket(bool blocking, int linger_seconds);

}  // namespace kov
