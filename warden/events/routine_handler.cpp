#include "warden/events/routine_handler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "common/activity/log_type.h"
#include "common/base/proto_error.h"
#include "common/base/service_status.h"
#include "platform/sysinfo/host_addresses.h"
#include "warden/connection/connection_holder.h"
#include "warden/connection/server_requester.h"
#include "warden/control/activity_log.h"
#include "warden/control/connection_store.h"
#include "warden/control/server_version.h"
#include "warden/device/device_info.h"
#include "warden/events/auth_server_pin.h"
#include "warden/events/certificate_notice.h"
#include "warden/events/self_update_pacing.h"
#include "warden/events/update_agent_events.h"
#include "warden/log/hide_secrets.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"
#include "warden/state/event_list.h"
#include "warden/state/growing_wait.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"

namespace {

constexpr const char kComponent[] = "default_component";
constexpr int kSleepStepMilliseconds = 1000;

// Heartbeat results.
constexpr int kGood = 1;
constexpr int kBad = 0;
constexpr int kEndLoop = -1;

// The pause spread at random, in steps that each look at the stop flag first.
void sleepSpread(int seconds) {
  ServiceState& state = ServiceState::getInstance();
  auto left = RoutineHandler::spreadPause(seconds, growing_wait::randomJitter());
  while (left.count() > 0) {
    if (state.isStopping()) return;
    const auto step = std::min(left, std::chrono::milliseconds(kSleepStepMilliseconds));
    std::this_thread::sleep_for(step);
    left -= step;
  }
}

// True when the queue took it.
bool pushLocalEvent(const char* action, bool retry, bool unique, PObject params = PObject()) {
  Event event;
  event.action = action;
  event.retry = retry;
  event.unique = unique;
  event.params = std::move(params);
  EventList::getInstance().push(event);
  return event.seq != 0;
}

// After a lost connection. A request that keeps failing marks the agent disconnected again
// and again, so each good heartbeat would add one: it joins the one that waits or runs.
void pushRunningTaskUpdate() {
  Event event;
  event.action = "update_running_task";
  event.retry = true;
  event.merge = true;
  EventList::getInstance().push(event);
}

}  // namespace

RoutineHandler::RoutineHandler() : pause_(sleepSpread) {}

RoutineHandler::RoutineHandler(Pause pause) : pause_(std::move(pause)) {}

std::chrono::milliseconds RoutineHandler::spreadPause(int seconds, double jitter) {
  const double spread = 1.0 + growing_wait::kSpread * std::clamp(jitter, -1.0, 1.0);
  return std::chrono::milliseconds(std::llround(seconds * 1000.0 * spread));
}

int RoutineHandler::handle(const Event& event) {
  WLOG_INFO(kComponent, "AsyncWorker (%d): RoutineHandler\n", workerId());
  seq_ = event.seq;
  // A new "routine" event always reports the host name at its first good heartbeat.
  reported_name_.clear();
  ip_list_.clear();
  failure_count_ = 1;

  ServiceState& state = ServiceState::getInstance();
  for (;;) {
    if (state.isStopping()) break;
    const int result = heartbeat();
    if (result == kEndLoop) break;
    if (result != kBad) {
      // The link is back: a poll sent before the failures may wait on a connection that went
      // silent, holding the one poll slot until its deadline, and the activity reports may
      // wait out a pause the outage grew.
      if (failure_count_ > 1) WorkerSignals::getInstance().notifyLinkBack();
      failure_count_ = 1;
      state.setRunningTaskAborted(false);
      queueFollowUpEvents();
      updateDeviceInfo();
    } else {
      ++failure_count_;
    }
    if (failure_count_ % kTestConnectionEvery == 0) {
      WLOG_DEBUG(kComponent, "Generate test connection event\n");
      // The delayed-event watcher hands it to an idle worker; no wake-up needed.
      pushLocalEvent("test_connection", false, true);
    }
    pause_(std::min(kPauseStepSeconds * failure_count_, kMaxPauseSeconds));
  }
  WLOG_INFO(kComponent, "Stop RoutineHandler\n");
  return 0;
}

int RoutineHandler::heartbeat() {
  ServiceState& state = ServiceState::getInstance();
  int previous = SS_UNKNOWN;
  PObject previous_content;
  state.getStatus(STATUS_SLOT_AGENT, previous, previous_content);

  PObject request;
  request["action"] = "heart_beat";
  PObject answer;
  if (ServerRequester::requestWithTimeout(request, answer, kRequestTimeoutSeconds) != 0) {
    if (state.isStopping()) {
      // Cut short by the stop: no connection fault to report.
      WLOG_INFO(kComponent, "Heartbeat ended by the stop\n");
      return kBad;
    }
    // The requester has marked the agent disconnected.
    WLOG_ERROR(kComponent, "Failed to send heartbeat\n");
    state.setStatus(STATUS_SLOT_AGENT, SS_ERROR, connectionErrorContent());
    return kBad;
  }
  const PObject& got = answer;
  if (got.isMap() && got.hasMember("error")) return handleHeartbeatError(got);
  if (previous == SS_ERROR) restoreWorkStatus();
  if (!state.isDisconnected()) return kGood;

  // Cleared before the checks, so a failed check does not repeat them at the next answer.
  state.setDisconnected(false);
  if (checkServerVersion(got["server"]["package_version"]["build"].asString()) < 0) {
    answer["error"]["code"] = static_cast<int>(SPROTO_ERR_VERSION_TOO_HIGH);
    return handleHeartbeatError(answer);
  }
  queryServerInfo();
  pushRunningTaskUpdate();
  WorkerSignals::getInstance().notifyEventQueued();
  return kGood;
}

void RoutineHandler::restoreWorkStatus() {
  int status = SS_IDLE;
  for (const RunningTask& task : RunningTaskList::getInstance().snapshot()) {
    if (task.status != RUNNING_TASK_STATUS_START) continue;
    status = task.type == RUNNING_TASK_BACKUP ? SS_BACKUP : SS_RESTORE;
    break;
  }
  ServiceState::getInstance().setStatus(STATUS_SLOT_AGENT, status, PObject());
}

int RoutineHandler::handleHeartbeatError(const PObject& answer) {
  const PObject& error = answer["error"];
  const PObject& code_value = error["code"];
  const int code = code_value.isInteger() ? static_cast<int>(code_value.asInteger()) : 0;
  const std::string reason = error["reason"].asString();
  WLOG_ERROR(kComponent, "Heartbeat failed (%d: '%s')\n", code, reason.c_str());

  PObject content;
  content["error"] = error;
  ServiceState::getInstance().setStatus(STATUS_SLOT_AGENT, SS_ERROR, content);

  switch (code) {
    case SPROTO_ERR_USER:
      abortRunningTasks();
      reportAuthError(code);
      return kEndLoop;
    case SPROTO_ERR_USER_EXPIRED:
    case SPROTO_ERR_USER_NO_PRIVILEGE:
    case SPROTO_ERR_USER_SERVICE_OFFLINE:
    case SPROTO_ERR_CONNECTION_IP_NOT_ALLOW:
    case SPROTO_ERR_CONNECTION_CB_ID:
      abortRunningTasks();
      reportAuthError(code);
      return kBad;
    case SPROTO_ERR_USER_RENAME:
      return kGood;
    case SPROTO_ERR_VERSION_TOO_LOW: {
      // While a self-update that did not replace the agent waits out its pause, the heartbeat
      // goes on as a bad one: the update is tried again minutes apart, never at every answer.
      if (!SelfUpdatePacing::instance().due()) return kBad;
      // The self-update takes over, paced by its attempts rather than by the queue's retries;
      // its handler queues this loop again when the attempt is over. A start already waiting
      // (a token login's) would not: then the heartbeat goes on.
      PObject params;
      params["subaction"] = kUpdateAgentStart;
      params[kUpdateAgentResumeHeartbeat] = static_cast<unsigned long long>(seq_);
      if (!pushLocalEvent("update_agent", false, true, std::move(params))) return kBad;
      WorkerSignals::getInstance().notifyEventQueued();
      return kEndLoop;
    }
    case SPROTO_ERR_VERSION_TOO_HIGH:
      abortRunningTasks();
      return kBad;
    default:
      // A code the agent does not act on (a server's 500, none at all) is a bad heartbeat like
      // a failed exchange: ending the loop would leave the agent deaf until the next login.
      return kBad;
  }
}

void RoutineHandler::abortRunningTasks() {
  ServiceState& state = ServiceState::getInstance();
  // Stays set until the next good heartbeat; backup and restore runs poll it and stop.
  state.setRunningTaskAborted(true);
  RunningTaskList::getInstance().clear();
  state.clearFinishedTasks();
}

void RoutineHandler::reportAuthError(int code) {
  Json::Value event(Json::objectValue);
  event["error_code"] = code;
  addActivityLog(velmhbx::PC_AUTH_ERROR, json_text::styled(event), false);
}

void RoutineHandler::queueFollowUpEvents() {
  PObject params;
  params["last_event_id"] = static_cast<unsigned long long>(EventList::getInstance().getLastEventId());
  // Unique: while one of these loops waits or runs, the queue refuses the new one.
  pushLocalEvent("long_poll", false, true, std::move(params));
  pushLocalEvent("log_report", false, true);
  pushLocalEvent("done_event_report", false, true);
  // Each worker that takes one of them wakes the next.
  WorkerSignals::getInstance().notifyEventQueued();
}

void RoutineHandler::queryServerInfo() {
  ConnectionSetting setting;
  ProxySetting proxy;
  TunnelSetting tunnel;
  ConnectionHolder& holder = ConnectionHolder::getInstance();
  if (holder.getSettings(setting, proxy, tunnel) != 0) {
    WLOG_ERROR(kComponent, "Failed to get connection info\n");
    return;
  }
  PObject request;
  request["action"] = "query_server_info";
  PObject answer;
  if (ServerRequester::requestWithTimeout(request, answer, kRequestTimeoutSeconds) != 0) {
    WLOG_ERROR(kComponent, "Failed to get query server info\n");
    return;
  }
  const std::string cb_id = static_cast<const PObject&>(answer)["cb_id"].asString();
  if (cb_id == setting.cb_id) return;
  WLOG_INFO(kComponent, "cb id change (%s -> %s)\n", setting.cb_id.c_str(), cb_id.c_str());
  setting.cb_id = cb_id;
  // The new connections must still insist on the server's certificate.
  Connection current;
  std::string pin;
  if (holder.copyEncrypted(current)) pin = current.pinnedSignature();
  holder.setSettings(setting, proxy, tunnel, pin);
  updateConnectionInDb();
  // Kept under the new identifier too, so the next start checks the same certificate.
  if (!pin.empty()) storeServerPin(cb_id, pin);
}

void RoutineHandler::updateDeviceInfo() {
  const std::string name = getComputerName();
  std::vector<std::string> list = platform::HostAddresses();
  if (name == reported_name_ && !isIpListChanged(list)) return;

  PObject request;
  request["action"] = "update_device_info";
  request["host_name"] = name;
  PObject answer;
  if (ServerRequester::requestWithTimeout(request, answer, kRequestTimeoutSeconds) != 0) {
    // Kept as before, so the next good heartbeat tries again.
    WLOG_ERROR(kComponent, "Failed to request '%s'\n", hidePasswordAndOtp(request).c_str());
    return;
  }
  reported_name_ = name;
  std::sort(list.begin(), list.end());
  ip_list_ = std::move(list);
}

bool RoutineHandler::isIpListChanged(std::vector<std::string>& list) {
  if (list.size() != ip_list_.size()) return true;
  std::sort(list.begin(), list.end());
  std::sort(ip_list_.begin(), ip_list_.end());
  return list != ip_list_;
}
