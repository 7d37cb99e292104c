#pragma once

#include <string>

#include "common/channel/channel.h"

namespace testserver {

// A channel on an accepted connection whose TLS upgrade plays the server with this server's
// own certificate and key, so that several servers (and the agent's process-wide settings)
// can live in one process.
class ServerChannel : public Channel {
 public:
  ServerChannel(std::string cert_file, std::string key_file)
      : m_cert_file(std::move(cert_file)), m_key_file(std::move(key_file)) {}

  // With server true: the TLS server handshake with the files given at construction.
  // Otherwise the base's client upgrade. Results as Channel::ConvertToSSLChannel.
  int ConvertToSSLChannel(bool server) override;

  // Whether the certificate and key can be loaded and belong together.
  static bool CanLoad(const std::string& cert_file, const std::string& key_file);

 private:
  std::string m_cert_file;
  std::string m_key_file;
};

}  // namespace testserver
