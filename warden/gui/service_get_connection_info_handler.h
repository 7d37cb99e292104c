#pragma once

#include <memory>

#include "warden/gui/service_handler.h"

// "get_connection_info": the current connection as the desktop program's forms show it,
// "connection" {"address", "username", "port"} and "proxy" {"use_proxy", "use_sys_proxy",
// "active_auth", "proxy_ip", "proxy_port", "proxy_username", "proxy_password", "host",
// "domain"}. The stored proxy password is never sent: "proxy_password" carries a placeholder
// when one is stored (see proxy_password_placeholder.h). Without a connection the response
// stays untouched. Always returns 0.
class ServiceGetConnectionInfoHandler : public ServiceHandler {
 public:
  std::unique_ptr<ServiceHandler> create() const override {
    return std::make_unique<ServiceGetConnectionInfoHandler>();
  }
  int handle(const PObject& request, PObject& response) override;
};
