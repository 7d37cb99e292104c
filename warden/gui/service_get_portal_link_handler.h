#pragma once

#include <memory>
#include <string>

#include "warden/gui/service_handler.h"

// "get_portal_link": asks the server for the address of its web portal, sending the stored
// server address without its port ({"action": "get_portal_link", "address"}); the server's
// answer (with "url" on success) becomes the response. When the request cannot be sent the
// response carries "error" {"code": 53248}; when the server refuses and the stored address now
// leads to another server (another cb_id), the error's code becomes 53250. Without a
// connection the response stays empty. 0 on success, -1 otherwise.
class ServiceGetPortalLinkHandler : public ServiceHandler {
 public:
  static constexpr int kRequestTimeout = 10;

  std::unique_ptr<ServiceHandler> create() const override {
    return std::make_unique<ServiceGetPortalLinkHandler>();
  }
  int handle(const PObject& request, PObject& response) override;

  // The address sent for a stored server name: an IPv4 literal as "%u.%u.%u.%u", an IPv6
  // literal as "[%x:%x:%x:%x:%x:%x:%x:%x]" (ports dropped), a host name cut before its last ':'
  // when it has one.
  static std::string portalAddress(const std::string& server_name);
};
