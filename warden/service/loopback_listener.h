#pragma once

// The loopback listener through which the desktop program reaches the service: a TCP socket
// bound to 127.0.0.1 only (never another address), searched upward from a first port.
// Every try is written to the debugger output.

namespace WS {

// The first port the service tries; the ports above it are tried in order.
constexpr int kFirstLoopbackPort = 49152;
// The search gives up at this port.
constexpr int kLoopbackPortLimit = 65536;

// Binds `socket` to 127.0.0.1 at the first port from `first_port` upward that binds, below
// kLoopbackPortLimit. The bound port, or -1.
int bindLoopbackPort(int socket, int first_port);

// A listening TCP socket on 127.0.0.1 (close-on-exec); `port` goes in as the first port to
// try and comes out as the bound one. The socket, which the caller closes, or -1.
int createListenSocket(int& port);

}  // namespace WS
