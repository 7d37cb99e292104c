#pragma once

#include <string>

#include "common/tls/ssl_socket.h"

namespace kov {

// The TLS server side: a certificate chain and its private key, ECDHE on P-256.
class SslServerSocket : public SslSocket {
 public:
  SslServerSocket();

  // The certificate chain (PEM, leaf first): 0 or -1.
  int setCertificate(const std::string& path);
  // The private key (PEM); when a certificate is loaded it must belong to it. 0 or -1.
  int setPrivateKey(const std::string& path);

  // The server handshake over a connected socket: 0; -1 with error() error_invalid_fd (not a
  // socket) or a step's error; the connection is freed on failure.
  int load(IOBase& io) override;
};

}  // namespace kov
