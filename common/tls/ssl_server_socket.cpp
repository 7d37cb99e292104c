/*
 * Builds the server context, with SSLv2 and SSLv3 off and P-256 asked for as the ECDHE group, and
 * loads the certificate chain and key into it. load() is startTls in the accept role.
 */
#include "common/tls/ssl_server_socket.h"

namespace kov {

namespace {

constexpr const char* kEcdhGroups = "P-256";

SSL_CTX* makeServerContext() {
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  if (context == nullptr) return nullptr;
  SSL_CTX_set_options(context, SSL_OP_NO_SSLv2 | SSL_OP_NO_SSLv3);
  // Best effort, as with any ephemeral key that cannot be made: OpenSSL's defaults remain.
  (void)SSL_CTX_set1_groups_list(context, kEcdhGroups);
  return context;
}

}  // namespace

SslServerSocket::SslServerSocket() : SslSocket(makeServerContext()) {}

int SslServerSocket::setCertificate(const std::string& path) {
  if (m_ssl_ctx == nullptr) return -1;
  const int rc = SSL_CTX_use_certificate_chain_file(m_ssl_ctx, path.c_str()) == 1 ? 0 : -1;
  logError();
  return rc;
}

int SslServerSocket::setPrivateKey(const std::string& path) {
  if (m_ssl_ctx == nullptr) return -1;
  int rc = SSL_CTX_use_PrivateKey_file(m_ssl_ctx, path.c_str(), SSL_FILETYPE_PEM) == 1 ? 0 : -1;
  // The key is matched against the certificate only when one is already loaded. Loading the key
  // first skips that check.
  if (rc == 0 && SSL_CTX_get0_certificate(m_ssl_ctx) != nullptr && SSL_CTX_check_private_key(m_ssl_ctx) != 1) rc = -1;
  logError();
  return rc;
}

int SslServerSocket::load(IOBase& io) { return startTls(io, false); }

}  // namespace kov
