#pragma once

#include <string>

#include "common/tls/ssl_socket.h"

namespace kov {

// The TLS client side, which carries the whole server-trust policy. With verification on
// (the default) the server's chain must verify against the CA file (no system store is
// used) and, when a host name is set, the certificate must be issued for it. With
// verification off the server's certificate signature must equal the pinned one; an empty
// pin accepts any server. Verification runs after the handshake, never inside it.
class SslClientSocket : public SslSocket {
 public:
  // The suites offered up to TLS 1.2, every one authenticated by an RSA certificate; those
  // OpenSSL 3 no longer builds (RC4) simply drop out. TLS 1.3 uses OpenSSL's own suites.
  static constexpr const char* kCipherList =
      "AES128-GCM-SHA256:AES128-SHA256:AES128-SHA:AES256-GCM-SHA384:AES256-SHA256:AES256-SHA:"
      "ECDHE-RSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-SHA256:ECDHE-RSA-AES128-SHA:"
      "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-SHA384:ECDHE-RSA-AES256-SHA:RC4-MD5";

  SslClientSocket();

  void setVerify(bool on) { m_need_verify = on; }
  // Loads the CA certificates of one PEM file: 1 on success (OpenSSL's result).
  int setVerifyCa(const std::string& path);
  // UTF-8; empty = no host name check. An IP literal is checked against IP entries.
  void setVerifyHostname(const std::string& hostname) { m_hostname = hostname; }
  // The pin, as getPeerSSLSignature() prints it; empty = no pin.
  void setVerifySignature(const std::string& signature) { m_signature = signature; }

  // 0 when the peer sent a certificate and its chain verified, else -1.
  int verifyResult() const;
  // 0 when the peer's certificate is issued for the host name (X509_check_host, wildcards
  // only as a whole leftmost label), else -1.
  int verifyHostname() const;
  // 0 when no pin is set or the peer's signature equals it byte for byte, else -1.
  int verifySignature() const;
  // The peer certificate's signature as lower-case hex pairs joined by ':' on one line;
  // empty without a connection or a peer certificate. Always 0.
  int getPeerSSLSignature(std::string& out) const;

  // SHA-256 of the peer's certificate (DER) as upper-case hex pairs joined by ':', taken at
  // the last handshake, also one whose trust check failed; empty before one or without a
  // certificate. What a person compares with the fingerprint the server shows.
  const std::string& peerCertificateSha256() const { return m_peer_sha256; }

  // The client handshake over a connected socket, then the trust check. 0; -1 with error()
  // error_invalid_fd (not a socket), error_verify, error_change or a step's error. On
  // failure the connection is freed and the endpoint dropped.
  int load(IOBase& io) override;

 private:
  bool m_need_verify = true;
  std::string m_hostname;
  std::string m_signature;
  std::string m_peer_sha256;
};

}  // namespace kov
