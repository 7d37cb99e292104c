#pragma once

#include <cstdint>
#include <string>

// A TCP port on 127.0.0.1 that was free a moment ago (bound to port 0, then released).
uint16_t FreePort();

// True once a TCP connection to 127.0.0.1:port succeeds, false after timeout_ms.
bool WaitForPort(uint16_t port, int timeout_ms);

// True once a connection to the Unix socket at path succeeds, false after timeout_ms.
bool WaitForUnixSocket(const std::string& path, int timeout_ms);

// A connected pair of TCP sockets on 127.0.0.1; the client side is non-blocking like the proxy
// client's sockets. Both are closed on destruction.
struct TcpPair {
  TcpPair();
  ~TcpPair();
  TcpPair(const TcpPair&) = delete;
  TcpPair& operator=(const TcpPair&) = delete;
  int client = -1;
  int server = -1;
};

// A non-blocking TCP socket connected to 127.0.0.1:port, or -1. The caller closes it.
int ConnectLoopback(uint16_t port);

// Sends all of text on a (possibly non-blocking) socket. True on success.
bool SendText(int sock, const std::string& text);

// Reads until count bytes arrived, the peer closed, or timeout_ms passed; returns what arrived.
std::string ReadBytes(int sock, size_t count, int timeout_ms);

// Bytes that are ready on sock right now (waits at most timeout_ms for the first one).
std::string ReadAvailable(int sock, int timeout_ms);

// Sends text through an open tunnel to the echo server and reads it back.
bool EchoRoundTrip(int sock, const std::string& text);
