#pragma once

#include <sys/time.h>

#include <string>

#include "common/kov/socket.h"

// A TCP listener on 127.0.0.1 that searches for a free port upward from a starting one.
// Only loopback peers can reach it. Sockets are -1 when invalid; results are -1 on failure.
// Not copyable; one thread at a time.
class IPCListener {
 public:
  static constexpr const char kLoopbackAddress[] = "127.0.0.1";
  static constexpr int kBacklog = 8;
  static constexpr int kMaxPort = 65535;
  static constexpr time_t kDefaultTimeoutSeconds = 3;

  IPCListener() = default;
  ~IPCListener() { close(); }
  IPCListener(const IPCListener&) = delete;
  IPCListener& operator=(const IPCListener&) = delete;

  // How long isReady waits.
  void setTimeout(const timeval& timeout) { m_timeout = timeout; }

  // Closes a socket already held, then listens on the first free port from `port` upward
  // (0: one the system picks) and keeps the socket. The bound port, or -1.
  int prepare(int port);
  // Local-domain sockets do not exist on this platform: -1.
  int prepare(const char* path);
  static int OpenDomainSocket(const char* path);
  static int CloseDomainSocket(kov::socket_type socket);
  // A listening socket bound to exactly `port`, handed to the caller; -1 for a port of 0 or
  // below, or any failure.
  static kov::socket_type OpenSocket(int port);

  // Waits up to the time-out for a connection on the kept socket; false without one.
  bool isReady();
  // One waiting connection (close-on-exec), or -1.
  kov::socket_type accept();
  // Shuts the kept socket down and closes it.
  void close();
  // Shuts down both directions and closes any socket: 0, or -1 for an invalid one.
  static int CloseSocket(kov::socket_type socket);

  // Binds `socket` to 127.0.0.1 at the first free port from `port` up to kMaxPort
  // (0: one the system picks), logging each try. The port, or -1.
  static int do_bind(kov::socket_type socket, int port);

  kov::socket_type fd() const { return m_fd; }

 private:
  timeval m_timeout{kDefaultTimeoutSeconds, 0};
  kov::socket_type m_fd = kov::kInvalidSocket;
  std::string m_socket_path;  // local-domain sockets only; never set here
};
