#include "warden/events/pull_event_handler.h"

#include "warden/connection/server_requester.h"
#include "warden/log/log.h"
#include "warden/state/event_list.h"
#include "warden/state/worker_signals.h"

namespace {

constexpr const char kComponent[] = "default_component";

// Local actions that an act_client may not name.
constexpr const char* kInternalActions[] = {
    "routine", "long_poll", "log_report", "done_event_report", "pull_event", "auth",
};

bool isInternalAction(const std::string& action) {
  for (const char* internal : kInternalActions) {
    if (action == internal) return true;
  }
  return false;
}

// The local event for one element of the server's list; false when none is made.
bool toLocalEvent(const PObject& element, Event& out) {
  const std::string action = element["action"].asString();
  const PObject& id = element["id"];
  out.event_id = id.isInteger() ? id.asInteger() : 0;
  out.retry = true;
  out.unique = false;
  if (action == "change_task") {
    out.action = "update_task";
  } else if (action == "update_running_task" || action == "get_running_task_result") {
    out.action = action;
    // One fetch of the running tasks at a time: those the server asks for meanwhile join it.
    out.merge = action == "update_running_task";
  } else if (action == "act_client") {
    const PObject& task = element["webapi_task"];
    out.action = task["subaction"].asString();
    if (isInternalAction(out.action)) {
      WLOG_WARNING(kComponent, "Skip server event %llu: act_client may not start '%s'\n",
                   static_cast<unsigned long long>(out.event_id), out.action.c_str());
      return false;
    }
    out.params = task;
  } else if (action == "update_agent") {
    out.action = action;
    out.retry = false;
    out.params["subaction"] = "start";
  } else if (action == "get_log") {
    out.action = action;
    out.params["subaction"] = "get_log";
  } else {
    return false;
  }
  return true;
}

}  // namespace

int PullEventHandler::handle(const Event& /*event*/) {
  WLOG_INFO(kComponent, "AsyncWorker (%d): PullEventHandler\n", workerId());
  PObject request;
  request["action"] = "pull_event";
  PObject answer;
  EventList& events = EventList::getInstance();
  // Events the server acknowledges while this pull is in flight may still be in its answer.
  events.beginPull();
  if (ServerRequester::requestWithTimeout(request, answer, kRequestTimeoutSeconds) != 0) {
    events.endPull();
    return -1;
  }
  queueServerEvents(answer);
  events.endPull();
  return 0;
}

void PullEventHandler::queueServerEvents(const PObject& answer) {
  EventList& events = EventList::getInstance();
  WorkerSignals& signals = WorkerSignals::getInstance();
  const PObject list = answer["event_list"];  // a copy: an empty array when it is no array
  for (const PObject& element : list.asArray()) {
    Event event;
    if (!toLocalEvent(element, event)) continue;
    events.push(event);
    signals.notifyEventQueued();
  }
  signals.setPullPending(false);
  signals.notifyPullDone();
}
