/*
 * Turns a desktop authentication step into a queued worker event and, when the caller asks for it,
 * waits for the worker and answers from the result slot. Before queueing, the request goes through
 * the loopback filter, and "cancel_auth" is also checked against the stored connection and the
 * sync result. A result of SS_IDLE_EDIT_CONN makes applyEditedConnection swap the connection with
 * all workers stopped. Answers pass through answerContent, which drops members named token,
 * password or proxy_password at any depth and puts back the proxy password's display form.
 */
#include "warden/gui/service_redirect_handler.h"

#include "common/base/service_status.h"
#include "warden/connection/connection_holder.h"
#include "warden/control/proxy_password_placeholder.h"
#include "warden/control/reconnect.h"
#include "warden/db/system_db.h"
#include "warden/gui/loopback_request_filter.h"
#include "warden/log/hide_secrets.h"
#include "warden/log/log.h"
#include "warden/state/event_list.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"
#include "warden/workers/worker_pool.h"

namespace {

constexpr const char kComponent[] = "default_component";
// The getConnection result that mayCancelEnrolment treats as "nothing stored".
constexpr int kNoStoredConnection = -2;
const char* const kSecretMembers[] = {"token", "password", "proxy_password"};

bool isSecretMember(const std::string& key) {
  for (const char* secret : kSecretMembers) {
    if (key == secret) return true;
  }
  return false;
}

// Copies a value while dropping secret-named map members; nesting at kMaxAnswerDepth or deeper
// becomes null. Example: a map met at depth 32 is replaced by null, not copied.
PObject withoutSecrets(const PObject& value, int depth) {
  if (depth >= ServiceRedirectHandler::kMaxAnswerDepth) return PObject();
  PObject copy;
  if (value.isMap()) {
    PObject::map_type& members = copy.asMap();
    for (const auto& member : value.asMap()) {
      if (!isSecretMember(member.first)) members[member.first] = withoutSecrets(member.second, depth + 1);
    }
  } else if (value.isArray()) {
    PObject::array_type& elements = copy.asArray();
    for (const PObject& element : value.asArray()) elements.push_back(withoutSecrets(element, depth + 1));
  } else {
    copy = value;
  }
  return copy;
}

// Allowed when nothing is stored, or while the sync result slot reports SS_AUTH_DONE.
bool mayCancelEnrolment() {
  ConnectionSetting connection;
  ProxySetting proxy;
  if (SystemDB::instance().getConnection(&connection, &proxy) == kNoStoredConnection) return true;
  int code = 0;
  PObject content;
  ServiceState::getInstance().getStatus(STATUS_SLOT_SYNC_RESULT, code, content);
  return code == SS_AUTH_DONE;
}

// Installs the verified edited connection with every worker stopped, so none sees it half
// done. The workers are started again and normal operation resumes even when storing fails:
// the connection was verified by the server and is in use either way.
int applyEditedConnection(const PObject& content) {
  ServiceState& state = ServiceState::getInstance();
  WorkerPool& workers = WorkerPool::getInstance();
  // The stop flag is raised before stopping the workers, and the queues are emptied only after
  // that, so no worker can pick up stale work meanwhile.
  state.setStopFlag(true);
  workers.stop();
  EventList::getInstance().clear();
  RunningTaskList::getInstance().clear();
  state.clearFinishedTasks();

  const ConnectionSetting connection = ConnectionSetting::fromPObject(content["conn_info"]);
  const ProxySetting proxy = ProxySetting::fromPObject(content["proxy_info"]);
  // The edit only ever moves to the same server: its certificate pin stays.
  std::string pin;
  Connection current;
  // With no stored connection the pin stays empty.
  if (ConnectionHolder::getInstance().copyEncrypted(current)) pin = current.pinnedSignature();
  ConnectionHolder::getInstance().setSettings(connection, proxy, TunnelSetting(), pin);
  state.setToken(connection.token);
  const int stored = SystemDB::instance().updateConnection(connection, proxy);
  if (stored != 0) WLOG_ERROR(kComponent, "Failed to update connection\n");

  // Runs even after a failed store, since the holder and token already use the new connection.
  state.setStopFlag(false);
  workers.start();
  queueReconnectEvents();
  return stored == 0 ? 0 : -1;
}

}  // namespace

PObject ServiceRedirectHandler::answerContent(const PObject& content) {
  PObject answer = withoutSecrets(content, 0);
  const PObject& proxy_info = content["proxy_info"];
  // withoutSecrets removed proxy_info's "password"; it comes back here only as the display form.
  if (proxy_info.isMap()) answer["proxy_info"]["password"] = proxyPasswordForDisplay(proxy_info["password"].asString());
  return answer;
}

int ServiceRedirectHandler::handle(const PObject& request, PObject& response) {
  // The dispatcher refuses these already; the handler does not rely on it.
  if (!isAcceptedLoopbackRequest("redirect", request)) {
    WLOG_ERROR(kComponent, "Redirect '%s' refused\n", hidePasswordAndOtp(request).c_str());
    return -1;
  }
  const PObject& content = request["content"];
  // Checked before anything is queued, so a refused cancel leaves the event list untouched.
  if (content["subaction"].asString() == "cancel_auth" && !mayCancelEnrolment()) {
    WLOG_ERROR(kComponent, "cancel_auth refused: the agent is enrolled and no login awaits confirmation\n");
    return -1;
  }

  Event event;
  event.event_id = 0;
  event.not_before = 0;
  event.unique = false;
  event.action = content["type"].asString();
  event.params = content;
  event.retry = request["auto_retry"].asBool();
  EventList& events = EventList::getInstance();
  events.push(event);
  WorkerSignals::getInstance().notifyEventQueued();
  // Without "synchronization" the caller gets success as soon as the event is queued, with an
  // empty response.
  if (!request["synchronization"].asBool()) return 0;

  // The result slot is read only after the event has left the list, so it holds what this event's
  // worker left there.
  events.waitUntilGone(event.seq);
  int code = 0;
  PObject result;
  ServiceState::getInstance().getStatus(STATUS_SLOT_SYNC_RESULT, code, result);
  if (code == SS_IDLE_EDIT_CONN) {
    if (applyEditedConnection(result) != 0) return -1;
    // The caller sees SS_IDLE; a failure to store returns -1 before any answer is written.
    code = SS_IDLE;
  }
  response["status"] = code;
  response["content"] = answerContent(result);
  return 0;
}
