#include "warden/events/long_poll_handler.h"

#include "warden/connection/server_requester.h"
#include "warden/log/log.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"

namespace {

constexpr const char kComponent[] = "default_component";

}  // namespace

int LongPollHandler::handle(const Event& /*event*/) {
  WLOG_INFO(kComponent, "AsyncWorker (%d): LongPollHandler\n", workerId());
  ServiceState& state = ServiceState::getInstance();
  EventList& events = EventList::getInstance();
  WorkerSignals& signals = WorkerSignals::getInstance();

  PObject request;
  request["action"] = "long_poll";
  request["timeout"] = kServerHoldSeconds;
  WLOG_INFO(kComponent, "Start long_poll\n");

  ServerRequester::Options options;
  options.timeout = kRequestTimeoutSeconds;
  for (;;) {
    if (state.isStopping()) break;
    // The event's own "last_event_id" is stale by now: the queue knows the latest.
    request["last_event_id"] = static_cast<unsigned long long>(events.getLastEventId());
    PObject answer;
    if (ServerRequester::request(options, request, answer) != 0) break;
    const PObject& got = answer;
    if (got.isMap() && got.hasMember("error")) break;
    const PObject& has_event = got["has_event"];
    // The server's hold time paces the loop.
    if (!has_event.isInteger() || has_event.asInteger() == 0) continue;

    signals.setPullPending(true);
    Event pull;
    pull.action = "pull_event";
    pull.retry = true;
    pull.unique = false;
    events.push(pull);
    signals.notifyEventQueued();
    signals.waitPullDone();
  }
  WLOG_INFO(kComponent, "Stop LongPollHandler\n");
  return 0;
}
