/*
 * Dispatches "auth" events by their subaction and carries out the auth, confirm and cancel steps.
 * auth starts from the stored connection if there is one, keeping its proxy and pin. Otherwise it
 * clears the holder and token and takes the proxy from the event. It then tests the address and
 * installs the candidate in the connection holder. Next it asks for the server's identity over the
 * holder and pins the certificate that answered when nothing was pinned yet. Finally it logs in by
 * token or by password. confirmAuth and cancelAuth later use the holder connection that auth
 * installed.
 */
#include "warden/events/auth_handler.h"

#include "common/base/proto_error.h"
#include "common/base/service_status.h"
#include "warden/connection/connection_holder.h"
#include "warden/connection/server_requester.h"
#include "warden/control/connection_store.h"
#include "warden/control/reconnect.h"
#include "warden/control/test_connection.h"
#include "warden/db/log_db.h"
#include "warden/db/system_db.h"
#include "warden/events/auth_requests.h"
#include "warden/events/auth_server_pin.h"
#include "warden/events/certificate_notice.h"
#include "warden/log/log.h"
#include "warden/state/service_state.h"

using namespace auth_requests;

namespace {

// Tag under which this file's log lines are written.
constexpr const char kComponent[] = "default_component";

}  // namespace

int AuthHandler::handle(const Event& event) {
  const std::string subaction = event.params["subaction"].asString();
  WLOG_INFO(kComponent, "AsyncWorker (%d): AuthHandler(%s)\n", workerId(), subaction.c_str());
  if (subaction == "auth") return auth(event);
  if (subaction == "cancel_auth") return cancelAuth(event);
  if (subaction == "confirm_auth") return confirmAuth(event);
  if (subaction == "edit_connection") return editConnection(event);
  // An unknown or missing subaction is not an error.
  return 0;
}

int AuthHandler::auth(const Event& event) {
  const PObject& params = event.params;
  ServiceState& state = ServiceState::getInstance();
  ConnectionSetting stored;
  ProxySetting stored_proxy;
  // Only a return of 0 counts as a stored connection. Any other result is treated as enrolment.
  const bool has_stored = SystemDB::instance().getConnection(&stored, &stored_proxy) == 0;

  // Starting from the stored record keeps its cb_id and token. The address, port and credentials
  // always come from the event.
  ConnectionSetting candidate = has_stored ? stored : ConnectionSetting();
  candidate.server_name = params["address"].asString();
  candidate.server_ip = candidate.server_name;
  candidate.server_port = portParam(params);
  candidate.username = params["username"].asString();
  candidate.password = params["password"].asString();

  ProxySetting proxy;
  std::string pin;
  bool pin_known = true;
  if (has_stored) {
    // The event's proxy keys are not read: the stored proxy stays.
    proxy = stored_proxy;
    // Only a database read failure (-1) makes the pin unknown. A result of 1, meaning no pin
    // stored, leaves the pin empty and lets the step go ahead with no pin.
    pin_known = loadServerPin(stored.cb_id, &pin) >= 0;
  } else {
    ConnectionHolder::getInstance().clear();
    state.setToken("");
    proxy = proxyFromParams(params);
  }
  // A stored connection reports failure in the agent status as SS_ERROR. An enrolment reports it
  // as SS_AUTH_ERROR.
  const int failure = has_stored ? SS_ERROR : SS_AUTH_ERROR;

  int result = -1;
  if (!pin_known) {
    // Without the pin the server cannot be told from another one: nothing is sent.
    state.setStatus(STATUS_SLOT_BOTH, failure, connectionErrorContent());
  } else if (TestConnection(candidate, proxy, pin) != 0) {
    WLOG_ERROR(kComponent, "Failed to test connection\n");
    state.setStatus(STATUS_SLOT_BOTH, failure, connectionErrorContent());
  } else {
    // requestOnHolder reads the holder's connection, so the candidate must be installed before the
    // identity request.
    installSettings(candidate, proxy, pin);
    PObject request;
    request["action"] = "query_server_info";
    PObject server_info;
    std::string seen;
    if (requestOnHolder(request, server_info, kRequestTimeout, &seen) != 0) {
      logRequestFailed(request);
      state.setStatus(STATUS_SLOT_BOTH, failure, connectionErrorContent());
    } else {
      // Enrolment (or a connection stored before pins were kept): from here on every channel
      // must reach the server that just answered.
      if (pin.empty() && !seen.empty()) installSettings(candidate, proxy, seen);
      result = params.hasMember("token") ? authByToken(event) : authByPassword(event, server_info);
    }
  }

  // On any failure the holder is restored: to the stored records with their pin, or to empty when
  // nothing was stored.
  if (result < 0) {
    if (has_stored) {
      installSettings(stored, stored_proxy, pin);
    } else {
      ConnectionHolder::getInstance().clear();
    }
  }
  return result;
}

int AuthHandler::confirmAuth(const Event& event) {
  ServiceState& state = ServiceState::getInstance();
  PObject request;
  request["action"] = "confirm_auth";
  request["backup_type"] = event.params["backup_type"];
  PObject answer;
  // Confirmation waits up to kConfirmTimeout (60 s), longer than the other auth requests.
  if (ServerRequester::requestWithTimeout(request, answer, kConfirmTimeout) != 0) {
    logRequestFailed(request);
    state.setStatus(STATUS_SLOT_SYNC_RESULT, SS_AUTH_ERROR, connectionErrorContent());
    return -1;
  }
  const PObject& reply = answer;
  // A reply that is not a map is taken as acceptance.
  if (reply.isMap() && reply.hasMember("error")) {
    logAuthFailed(reply);
    PObject content;
    content["error"] = reply["error"];
    state.setStatus(STATUS_SLOT_SYNC_RESULT, SS_AUTH_ERROR, content);
    return -1;
  }
  // The server has accepted the device: success, whatever storing reports (it logs its own).
  storeEnrolment();
  return 0;
}

// The local enrolment is dropped whatever the server answers; a failed unlink is only logged.
int AuthHandler::cancelAuth(const Event& /*event*/) {
  PObject request;
  request["action"] = "unlink_connection";
  PObject answer;
  if (ServerRequester::requestWithTimeout(request, answer, kRequestTimeout) != 0) {
    logRequestFailed(request);
  } else if (static_cast<const PObject&>(answer).hasMember("error")) {
    logAuthFailed(answer);
  }
  ServiceState& state = ServiceState::getInstance();
  ConnectionHolder::getInstance().clear();
  state.setToken("");
  state.setStatus(STATUS_SLOT_SYNC_RESULT, SS_AUTH_IDLE, PObject());
  // The logs gathered during the abandoned enrolment are cleared along with the connection.
  LogDB::instance().clearLogs();
  return 0;
}

// The order matters: the connection is written before its cb id is read back. The pin comes from
// the holder's current connection, which authByPassword installed.
void AuthHandler::storeEnrolment() {
  addConnectionToDb();
  std::string cb_id;
  if (GetCbID(cb_id) == 0) storeServerPin(cb_id, currentPin());
  queueReconnectEvents();
}
