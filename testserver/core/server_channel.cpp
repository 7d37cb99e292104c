/*
 * Gives accepted connections a TLS server upgrade bound to this server's own certificate and key
 * files.
 */
#include "testserver/core/server_channel.h"

#include <memory>

#include "common/base/error_code.h"
#include "common/kov/buffered_io_base.h"
#include "common/tls/ssl_server_socket.h"

namespace testserver {

bool ServerChannel::CanLoad(const std::string& cert_file, const std::string& key_file) {
  kov::SslServerSocket probe;
  return probe.setCertificate(cert_file) == 0 && probe.setPrivateKey(key_file) == 0;
}

int ServerChannel::ConvertToSSLChannel(bool server) {
  if (!server) return Channel::ConvertToSSLChannel(false);
  if (m_isSSL) return ERR_OK;
  if (m_bio == nullptr) return ERR_IO;
  auto tls = std::make_unique<kov::SslServerSocket>();
  // The files are loaded per upgrade; on any failure m_bio stays the plain stream, and it is
  // deleted only after a successful handover.
  if (tls->setCertificate(m_cert_file) != 0 || tls->setPrivateKey(m_key_file) != 0) return ERR_IO;
  if (m_bio->handoverTo(*tls) != 0) return ERR_IO;
  delete m_bio;
  m_bio = tls.release();
  m_isSSL = true;
  return ERR_OK;
}

}  // namespace testserver
