#pragma once

#include "warden/connection/proxy/proxy_types.h"

struct sockaddr_in;

// Opens a tunnel to a server through an HTTP proxy: checks its parameters, connects to the proxy,
// runs the CONNECT flow of its method and, on success, holds the tunnel's socket until the caller
// takes it. Built for one open on the caller's stack; used by one thread.
//
// The proxy, target and credential records are the caller's and must stay alive until Connect
// has returned; with kAuto they are read by four attempts at once.
class ProxyClient {
 public:
  enum Method : int {
    kNoAuth = 0,
    kBasic = 1,
    kNtlm = 2,   // NTLM version 1 with NT and LM responses
    kNtlm2 = 3,  // NTLMv2
    kAuto = 4,   // methods 0 to 3 at once; the lowest that succeeds wins
  };

  ProxyClient(int method, const ProxyEndpoint* proxy, const ProxyEndpoint* target,
              const ProxyCredentials* credentials);
  ~ProxyClient();  // closes a socket still held
  ProxyClient(const ProxyClient&) = delete;
  ProxyClient& operator=(const ProxyClient&) = delete;

  // 0 with Socket() holding an open tunnel, or -1 (the reason is logged). A failed call may leave
  // a half-used connection in the client; the destructor closes it.
  int Connect();

  // The tunnel's socket, or -1.
  int Socket() const { return socket_; }
  // Hands the socket over: the caller owns it from now on and the client holds -1.
  int ReleaseSocket();

  // Shuts both directions down and closes sock.
  static void CloseSocket(int sock);

 private:
  int CheckParams() const;
  int HandleAutoAuth();
  int ConnectProxy();
  int CreateSocket();
  int DoConnect(const sockaddr_in& address);

  int method_;
  const ProxyEndpoint* proxy_;
  const ProxyEndpoint* target_;
  const ProxyCredentials* credentials_;
  int socket_ = -1;
};
