#pragma once

#include <cstdint>
#include <string>

#include "common/channel/channel.h"
#include "warden/connection/settings/proxy_setting.h"

// The channel that reaches the server through an HTTP proxy: Open asks the proxy client for a
// CONNECT tunnel to the server's address and port and adopts the tunnel's socket; from then on
// it is a plain channel (buffered I/O, TLS upgrade, reads and writes).
//
// The proxy's own waits govern the opening, not the channel's time-out or abort flag.
class ProxyChannel : public Channel {
 public:
  // The proxy method asked of the proxy client for each auth_type; any other value lets it
  // try every method at once.
  static int proxyMethodFor(int32_t auth_type);

  explicit ProxyChannel(const ProxySetting& proxy);
  ~ProxyChannel() override;

  // 0 with the channel open through the tunnel, or ERR_IO (logged with the target's address).
  int Open(const char* ip, int port) override;
  using Channel::Open;
  void Close() override;

 private:
  const std::string proxy_address_;
  const uint16_t proxy_port_;
  const int32_t auth_type_;
  const std::string user_name_;
  const std::string password_;
  const std::string domain_;
  const std::string workstation_;
  const bool active_auth_;
};
