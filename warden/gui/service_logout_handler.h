#pragma once

#include <memory>

#include "warden/gui/service_handler.h"

// "logout": unlinks the device at the server ({"action": "unlink_connection"}, whose answer
// becomes the response) and forgets the connection locally whether or not the server confirmed
// (resetConnection: no stored connection, no token, status SS_AUTH_IDLE, workers restarted),
// then empties the activity log. -1 when the stored connection cannot be deleted.
//
// Only an administrator may cut the device off: the request is refused (nothing sent, nothing
// changed, -1) unless an "auth_admin" succeeded just before (ServiceAuthAdminHandler).
class ServiceLogoutHandler : public ServiceHandler {
 public:
  static constexpr int kRequestTimeout = 10;

  std::unique_ptr<ServiceHandler> create() const override {
    return std::make_unique<ServiceLogoutHandler>();
  }
  int handle(const PObject& request, PObject& response) override;
};
