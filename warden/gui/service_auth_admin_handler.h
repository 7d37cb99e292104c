#pragma once

#include <memory>

#include "warden/gui/service_handler.h"

// "auth_admin" {"username", "password", "otp"}: asks the server whether the account may
// administer the device. The server's answer becomes the response (its "error" included, e.g.
// 4101 when a two-step code is needed); when the request cannot be sent a connection test runs
// once and the request is sent again once; if that fails too the response carries "error"
// {"code": 53248}. 0 when the server accepted the account, -1 otherwise.
//
// An accepted account grants one "logout" within kGrantSeconds (see takeLogoutGrant); every
// new "auth_admin" withdraws an earlier grant first.
class ServiceAuthAdminHandler : public ServiceHandler {
 public:
  static constexpr int kRequestTimeout = 10;
  static constexpr int kGrantSeconds = 30;

  std::unique_ptr<ServiceHandler> create() const override {
    return std::make_unique<ServiceAuthAdminHandler>();
  }
  int handle(const PObject& request, PObject& response) override;

  // True, once, when an "auth_admin" succeeded less than kGrantSeconds ago; the grant is used
  // up either way.
  static bool takeLogoutGrant();
};

// Queues the unique "test_connection" event and returns when it has left the event list (at
// once when one is already queued or running). Needs the event workers running.
void testConnectionSync();
