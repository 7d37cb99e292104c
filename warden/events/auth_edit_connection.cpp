// "edit_connection": moving an enrolled agent to another address or proxy of the same server.
#include "common/base/proto_error.h"
#include "common/base/service_status.h"
#include "common/stream/stream.h"
#include "warden/connection/connection.h"
#include "warden/connection/connection_holder.h"
#include "warden/connection/protocol_client.h"
#include "warden/control/proxy_password_placeholder.h"
#include "warden/control/test_connection.h"
#include "warden/db/system_db.h"
#include "warden/events/auth_handler.h"
#include "warden/events/auth_requests.h"
#include "warden/events/auth_server_pin.h"
#include "warden/events/certificate_notice.h"
#include "warden/log/hide_secrets.h"
#include "warden/log/log.h"
#include "warden/state/service_state.h"

using namespace auth_requests;

namespace {

// Tag under which this file's log lines are written.
constexpr const char kComponent[] = "default_component";
// One encrypted channel: each fresh connection carries a single request.
constexpr int kOneChannel = 1;

// Puts the synchronous-result slot back to SS_IDLE with the error content, ending the
// SS_IDLE_EDIT_CONN state that editConnection set at its start.
void failEdit(const PObject& content) {
  ServiceState::getInstance().setStatus(STATUS_SLOT_SYNC_RESULT, SS_IDLE, content);
}

}  // namespace

// The token and cb_id stamped on the request come from `connection`, not from the agent state.
// editConnection clears the candidate's token, so its requests carry an empty token.
int AuthHandler::requestOnFreshConnection(const ConnectionSetting& connection, const ProxySetting& proxy,
                                          PObject& request, PObject& answer, const std::string& pin,
                                          std::string* peer_signature) {
  AgentIdentity identity;
  identity.token = connection.token;
  identity.cb_id = connection.cb_id;
  ProtocolClient::addAgentInfo(identity, request);

  int rc;
  std::string seen;
  {
    // The channel closes when this connection, its only holder, goes.
    const Connection fresh(connection, proxy.use_proxy ? proxy : ProxySetting(), TunnelSetting(), true, kOneChannel,
                           pin);
    const int* stop_flag = ServiceState::getInstance().stopFlagPointer();
    PStream stream;
    ProtocolClient client(&stream, fresh, stop_flag, stop_flag);
    rc = client.request(request, answer, kFreshConnectionTimeout);
    // The signature is copied out before the block ends and the client and connection are
    // destroyed.
    seen = client.peerSignature();
  }
  if (rc < 0) {
    WLOG_ERROR(kComponent, "Failed to send request: %s\n", hidePasswordAndOtp(request).c_str());
    return -1;
  }
  // The caller's signature is written only on success, so on failure it keeps what it held before.
  if (peer_signature != nullptr) *peer_signature = seen;
  return 0;
}

int AuthHandler::editConnection(const Event& event) {
  const PObject& params = event.params;
  ServiceState& state = ServiceState::getInstance();
  // Announces that an edit is under way, with empty content. Success publishes the same status
  // again at the end, with the new records.
  state.setStatus(STATUS_SLOT_SYNC_RESULT, SS_IDLE_EDIT_CONN, PObject());

  ConnectionSetting current;
  ProxySetting current_proxy;
  TunnelSetting tunnel;
  // The current records come from the connection holder, not from the database. The candidate
  // starts as a copy of them, so it keeps the old cb_id, which the identity check below compares
  // against.
  ConnectionHolder::getInstance().getSettings(current, current_proxy, tunnel);
  const std::string current_pin = currentPin();

  ConnectionSetting candidate = current;
  candidate.server_name = params["address"].asString();
  // The server IP is set to the typed address, as in the auth step.
  candidate.server_ip = candidate.server_name;
  candidate.server_port = portParam(params);
  candidate.username = params["username"].asString();
  candidate.password = params["password"].asString();
  candidate.token.clear();
  ProxySetting proxy = proxyFromParams(params);
  // The form shows a placeholder for a stored proxy password; sent back untouched it keeps it.
  proxy.password = resolveEditedProxyPassword(proxy.password, current_proxy.password);

  // With a pin, the test and the identity question go only to the pinned certificate: a
  // server that merely answers at the new address is asked nothing over its channel.
  if (TestConnection(candidate, proxy, current_pin) != 0) {
    WLOG_ERROR(kComponent, "Failed to test connection\n");
    failEdit(connectionErrorContent());
    return -1;
  }

  PObject info_request;
  info_request["action"] = "query_server_info";
  PObject server_info;
  std::string seen;
  // When the agent has no pin yet, `seen` receives the certificate this fresh channel was shown.
  // The login below is then bound to that same certificate.
  if (requestOnFreshConnection(candidate, proxy, info_request, server_info, current_pin, &seen) != 0) {
    failEdit(connectionErrorContent());
    return -1;
  }
  const std::string cb_id = static_cast<const PObject&>(server_info)["cb_id"].asString();
  // The new address must reach the same server. For example, an answer that lacks "cb_id" gives an
  // empty string, which fails unless the stored cb_id is also empty.
  if (cb_id != candidate.cb_id) {
    WLOG_WARNING(kComponent, "cb id change (%s -> %s)\n", candidate.cb_id.c_str(), cb_id.c_str());
    failEdit(errorContent(SPROTO_ERR_CONNECTION_CB_ID));
    return -1;
  }

  // With a pin, the login uses it. Without one, the login uses the certificate that answered the
  // identity request. Either way the password goes only to that server.
  const std::string login_pin = current_pin.empty() ? seen : current_pin;
  PObject request = passwordLoginRequest(params);
  request["is_edit_connection"] = true;
  PObject answer;
  // This is a second fresh connection, opened with login_pin. If the server now shows a different
  // certificate, the login is not sent.
  if (requestOnFreshConnection(candidate, proxy, request, answer, login_pin) != 0) {
    logRequestFailed(request);
    failEdit(connectionErrorContent());
    return -1;
  }
  const PObject& reply = answer;
  if (reply.hasMember("error")) {
    WLOG_ERROR(kComponent, "Edit connection failed (%d: '%s')\n", reply["error"]["code"].asInt32(),
               reply["error"]["reason"].asString().c_str());
    PObject content;
    content["error"] = reply["error"];
    failEdit(content);
    return -1;
  }

  // The address and username are set again from the event before the record is stored.
  candidate.server_name = params["address"].asString();
  candidate.username = params["username"].asString();
  // The password is not written to the database; the issued token replaces it.
  candidate.password.clear();
  candidate.cb_id = cb_id;
  candidate.token = reply["token"].asString();
  readServerVersion(reply, &candidate.version);

  // Only the database record changes here. The server's answer is published in the final status.
  if (SystemDB::instance().updateConnection(candidate, proxy) != 0) {
    WLOG_ERROR(kComponent, "Failed to update connection table\n");
    failEdit(connectionErrorContent());
    return -1;
  }
  // A new pin is stored only when none existed. Otherwise login_pin equals the pin already stored.
  if (current_pin.empty()) storeServerPin(candidate.cb_id, login_pin);

  // The connection holder and the token are left alone: the redirect request applies them.
  PObject content;
  content["conn_info"] = candidate.toPObject();
  content["proxy_info"] = proxy.toPObject();
  state.setStatus(STATUS_SLOT_SYNC_RESULT, SS_IDLE_EDIT_CONN, content);
  return 0;
}
