#pragma once

#include <string>

#include "common/value/pobject.h"
#include "warden/connection/settings/connection_setting.h"
#include "warden/connection/settings/proxy_setting.h"
#include "warden/events/base/async_handler.h"

// The handler of "auth" events: enrols the agent with a backup server and logs it in again.
// The event's "subaction" selects the step:
//   "auth"             find the server's address, ask for its identity, then log in with the
//                      user's password (enrolment) or, when the event has a "token" member,
//                      with the stored token (start-up);
//   "confirm_auth"     confirm the device and task the server offered and store the connection;
//   "cancel_auth"      give up an unconfirmed enrolment;
//   "edit_connection"  move to a changed address or proxy of the same server.
// Any other subaction does nothing and succeeds.
//
// The outcome goes into the agent state's status slots: slot 1 is the answer to the desktop
// program's synchronous request, slot 0 the agent status. Results: 0, or -1 after the failure
// status was published (the worker requeues the event when its retry flag is set).
//
// Server authentication: the server's certificate signature is learned when the agent enrols
// and pinned for every later channel to that server (see auth_server_pin.h). A password or two-
// step code only ever travels on a channel whose certificate is that of the server which
// answered the identity request of the same step.
class AuthHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;

  int auth(const Event& event);
  int authByPassword(const Event& event, const PObject& server_info);
  int authByToken(const Event& event);
  int confirmAuth(const Event& event);
  int cancelAuth(const Event& event);
  int editConnection(const Event& event);

  // One request on a connection of its own (one encrypted channel, the proxy when its
  // use_proxy is set), stamped with the connection's token and cb_id; the agent's stop flag
  // ends it. The channel must show `pin` (empty: any certificate); `peer_signature`, when given,
  // receives the certificate signature the server showed. 0 or -1 (logged).
  static int requestOnFreshConnection(const ConnectionSetting& connection, const ProxySetting& proxy,
                                      PObject& request, PObject& answer, const std::string& pin = std::string(),
                                      std::string* peer_signature = nullptr);

 private:
  // Stores the current connection and its pin and starts normal operation.
  void storeEnrolment();
};
