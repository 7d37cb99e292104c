/*
 * Makes the client context and applies the server-trust policy after each handshake. load() runs
 * the handshake through startTls and records the certificate's fingerprint. It then checks either
 * the chain and host name or the pinned signature, and on a failed check frees the connection and
 * stores error_verify or error_change. Each check fetches its own reference to the peer
 * certificate, released by X509Ptr.
 */
#include "common/tls/ssl_client_socket.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <memory>

namespace kov {

namespace {

// X509_check_ip_asc's answer for a text that is not an IP literal.
constexpr int kNotAnIpLiteral = -2;

// The deleter releases the reference that SSL_get1_peer_certificate adds, on every return path.
struct X509Free {
  void operator()(X509* cert) const { X509_free(cert); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;

struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
using BioPtr = std::unique_ptr<BIO, BioFree>;

// Returns null when the context or the cipher list cannot be set; load() then fails.
SSL_CTX* makeClientContext() {
  SSL_CTX* context = SSL_CTX_new(TLS_client_method());
  if (context == nullptr) return nullptr;
  SSL_CTX_set_options(context, SSL_OP_NO_SSLv2 | SSL_OP_NO_SSLv3);
  if (SSL_CTX_set_cipher_list(context, SslClientSocket::kCipherList) != 1) {
    SSL_CTX_free(context);
    return nullptr;
  }
  // The result is looked at after the handshake, so an untrusted peer can still be told
  // apart from a failed handshake.
  SSL_CTX_set_verify(context, SSL_VERIFY_NONE, nullptr);
  return context;
}

X509Ptr peerCertificate(SSL* ssl) {
  if (ssl == nullptr) return nullptr;
  return X509Ptr(SSL_get1_peer_certificate(ssl));
}

// Each byte becomes two upper-case hex digits from its high and low nibble, for example 0xAB gives
// "AB". A 32-byte SHA-256 digest gives 32 pairs and 31 colons. The result is empty when there is
// no certificate or the digest fails.
std::string sha256Fingerprint(const X509* cert) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (cert == nullptr || X509_digest(cert, EVP_sha256(), digest, &length) != 1) return std::string();
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    if (i > 0) text += ':';
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0x0F];
  }
  return text;
}

}  // namespace

SslClientSocket::SslClientSocket() : SslSocket(makeClientContext()) {}

// Returns 0 without a context. The thread's error queue is emptied, whatever the result.
int SslClientSocket::setVerifyCa(const std::string& path) {
  if (m_ssl_ctx == nullptr) return 0;
  const int rc = SSL_CTX_load_verify_locations(m_ssl_ctx, path.c_str(), nullptr);
  logError();
  return rc;
}

int SslClientSocket::verifyResult() const {
  // Without a certificate OpenSSL has nothing to verify and reports success.
  if (peerCertificate(m_ssl) == nullptr) return -1;
  return SSL_get_verify_result(m_ssl) == X509_V_OK ? 0 : -1;
}

int SslClientSocket::verifyHostname() const {
  const X509Ptr cert = peerCertificate(m_ssl);
  if (cert == nullptr) return -1;
  // X509_check_ip_asc returns 1 on a match, 0 on no match and -2 for text that is not an IP
  // literal. An IP literal is therefore never matched against DNS names.
  const int as_ip = X509_check_ip_asc(cert.get(), m_hostname.c_str(), 0);
  if (as_ip != kNotAnIpLiteral) return as_ip == 1 ? 0 : -1;
  const int rc = X509_check_host(cert.get(), m_hostname.data(), m_hostname.size(),
                                 X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS, nullptr);
  return rc == 1 ? 0 : -1;
}

int SslClientSocket::verifySignature() const {
  if (m_signature.empty()) return 0;
  std::string peer;
  getPeerSSLSignature(peer);
  // A peer with no printable signature never matches a pin that is set.
  return !peer.empty() && peer == m_signature ? 0 : -1;
}

int SslClientSocket::getPeerSSLSignature(std::string& out) const {
  out.clear();
  const X509Ptr cert = peerCertificate(m_ssl);
  if (cert == nullptr) return 0;
  const ASN1_BIT_STRING* signature = nullptr;
  X509_get0_signature(&signature, nullptr, cert.get());
  BioPtr text(BIO_new(BIO_s_mem()));
  // Any failure here leaves `out` empty, and the call still returns 0.
  if (signature == nullptr || text == nullptr || X509_signature_dump(text.get(), signature, 0) != 1) return 0;
  char* data = nullptr;
  const long length = BIO_get_mem_data(text.get(), &data);
  if (data == nullptr || length <= 0) return 0;
  out.assign(data, static_cast<size_t>(length));
  // The dump spans several lines; with newlines removed it becomes one line, the form a pin must
  // be given in.
  out.erase(std::remove(out.begin(), out.end(), '\n'), out.end());
  return 0;
}

int SslClientSocket::load(IOBase& io) {
  m_peer_sha256.clear();
  if (startTls(io, true) != 0) return -1;
  // The fingerprint is taken before the trust check, so it is still there after a rejection.
  m_peer_sha256 = sha256Fingerprint(peerCertificate(m_ssl).get());
  int verdict = error_none;
  if (m_need_verify) {
    // The host name is checked only when one was set; the chain is always checked.
    if (verifyResult() != 0 || (!m_hostname.empty() && verifyHostname() != 0)) verdict = error_verify;
  } else if (verifySignature() != 0) {
    verdict = error_change;
  }
  if (verdict != error_none) {
    destroySsl();
    setError(verdict);
    return -1;
  }
  return 0;
}

}  // namespace kov
