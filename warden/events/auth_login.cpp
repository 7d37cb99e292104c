// The two logins of the "auth" step: by password (enrolment) and by the stored token.
#include "common/base/proto_error.h"
#include "common/base/service_status.h"
#include "warden/connection/connection_holder.h"
#include "warden/connection/server_requester.h"
#include "warden/control/connection_store.h"
#include "warden/control/reconnect.h"
#include "warden/events/auth_handler.h"
#include "warden/events/auth_requests.h"
#include "warden/events/auth_server_pin.h"
#include "warden/events/certificate_notice.h"
#include "warden/events/self_update_pacing.h"
#include "warden/log/log.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"

using namespace auth_requests;

namespace {

constexpr const char kComponent[] = "default_component";

void queueAgentUpdate() {
  Event event;
  event.action = "update_agent";
  event.params["subaction"] = "start";
  event.retry = false;
  event.unique = true;
  EventList::getInstance().push(event);
  WorkerSignals::getInstance().notifyEventQueued();
}

PObject failureContent(const PObject& answer) {
  PObject content;
  content["error"] = answer["error"];
  return content;
}

}  // namespace

int AuthHandler::authByPassword(const Event& event, const PObject& server_info) {
  const PObject& params = event.params;
  ServiceState& state = ServiceState::getInstance();
  state.setStatus(STATUS_SLOT_SYNC_RESULT, SS_AUTH_AUTHING, PObject());

  PObject request = passwordLoginRequest(params);
  PObject answer;
  if (ServerRequester::requestWithTimeout(request, answer, kRequestTimeout) != 0) {
    logRequestFailed(request);
    state.setStatus(STATUS_SLOT_SYNC_RESULT, SS_AUTH_ERROR, connectionErrorContent());
    return -1;
  }
  checkLoginAnswerVersion(answer);
  const PObject& reply = answer;
  if (reply.hasMember("error")) {
    logAuthFailed(reply);
    state.setStatus(STATUS_SLOT_SYNC_RESULT, SS_AUTH_ERROR, failureContent(reply));
    return -1;
  }

  ConnectionSetting connection;
  ProxySetting proxy;
  TunnelSetting tunnel;
  ConnectionHolder::getInstance().getSettings(connection, proxy, tunnel);
  WLOG_INFO(kComponent, "auth by password: the server issued a token\n");

  connection.server_name = params["address"].asString();
  connection.username = params["username"].asString();
  connection.password.clear();  // the password does not outlive the login
  connection.cb_id = server_info["cb_id"].asString();
  connection.token = reply["token"].asString();
  readServerVersion(reply, &connection.version);

  PObject offer;
  offer["temp_device"] = reply["temp_device"];
  offer["task_template"] = reply["task_template"];
  offer["server_name"] = connection.server_name;

  installSettings(connection, proxy, currentPin());
  state.setToken(connection.token);

  if (reply["auth_type"].asInt64() == kAuthTypeNoConfirmation) {
    storeEnrolment();
  } else {
    // Nothing reaches the system database before the user confirms the offer.
    state.setStatus(STATUS_SLOT_SYNC_RESULT, SS_AUTH_DONE, offer);
  }
  return 0;
}

int AuthHandler::authByToken(const Event& event) {
  ServiceState& state = ServiceState::getInstance();
  state.setStatus(STATUS_SLOT_AGENT, SS_IDLE_CHECK_TOKEN, PObject());

  PObject request = tokenLoginRequest(event.params);
  PObject answer;
  if (ServerRequester::requestWithTimeout(request, answer, kRequestTimeout) != 0) {
    logRequestFailed(request);
    state.setStatus(STATUS_SLOT_AGENT, SS_ERROR, connectionErrorContent());
    return -1;
  }
  checkLoginAnswerVersion(answer);
  const PObject& reply = answer;
  if (reply.hasMember("error")) {
    logAuthFailed(reply);
    // The login is tried again every few minutes at most: the update, only once its own pause
    // after an attempt that did not replace the agent is over.
    if (reply["error"]["code"].asInt64() == SPROTO_ERR_VERSION_TOO_LOW && SelfUpdatePacing::instance().due()) {
      queueAgentUpdate();
    }
    state.setStatus(STATUS_SLOT_AGENT, SS_ERROR, failureContent(reply));
    return -1;
  }

  ConnectionSetting connection;
  ProxySetting proxy;
  TunnelSetting tunnel;
  ConnectionHolder::getInstance().getSettings(connection, proxy, tunnel);
  bool changed = false;
  // An answer without a token or an identifier leaves the stored ones: dropping them would
  // cut the agent off at its next start.
  const std::string token = reply["token"].asString();
  if (!token.empty() && token != connection.token) {
    WLOG_INFO(kComponent, "auth by token: the server issued a new token\n");
    connection.token = token;
    state.setToken(token);
    changed = true;
  }
  const std::string cb_id = reply["cb_id"].asString();
  if (!cb_id.empty() && cb_id != connection.cb_id) {
    WLOG_INFO(kComponent, "auth by token, cb_id change from '%s' to '%s'\n", connection.cb_id.c_str(),
              cb_id.c_str());
    connection.cb_id = cb_id;
    changed = true;
  }
  const std::string pin = currentPin();
  if (changed) {
    installSettings(connection, proxy, pin);
    updateConnectionInDb();
  }
  // A connection stored before pins were kept (or a server that changed its identifier) is
  // pinned to the certificate it has just shown.
  std::string stored_pin;
  if (loadServerPin(connection.cb_id, &stored_pin) == 1) storeServerPin(connection.cb_id, pin);
  completeServerFingerprint(connection.cb_id, pin);

  queueReconnectEvents();
  return 0;
}
