#include "warden/events/long_poll_handler.h"

#include <utility>

#include "warden/connection/server_requester.h"
#include "warden/log/log.h"
#include "warden/log/said_on_change.h"
#include "warden/state/growing_wait.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"

namespace {

constexpr const char kComponent[] = "default_component";

// A server that keeps saying events wait while its pull brings none new.
SaidOnChange& idlePullSaid() {
  static SaidOnChange said;
  return said;
}

}  // namespace

LongPollHandler::LongPollHandler()
    : pause_([](std::chrono::milliseconds pause) { WorkerSignals::getInstance().pausePolling(pause); }) {}

LongPollHandler::LongPollHandler(Pause pause) : pause_(std::move(pause)) {}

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
  GrowingWait waits{std::chrono::seconds(kFirstPauseSeconds)};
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

    const uint64_t accepted = events.serverEventsAccepted();
    signals.setPullPending(true);
    Event pull;
    pull.action = "pull_event";
    pull.retry = true;
    pull.unique = false;
    events.push(pull);
    signals.notifyEventQueued();
    signals.waitPullDone();
    if (state.isStopping()) break;
    if (events.serverEventsAccepted() != accepted) {
      waits.reset();
      idlePullSaid().clear();
      continue;
    }
    // Events that wait only for the agent's own retries (a handling that keeps failing), or a
    // server that says so without cause: asking again at once would flood it.
    WLOG_WARNING_ON_CHANGE(idlePullSaid(), kComponent,
                           "long_poll: the server says events wait, but its pull brought none new: the "
                           "next long_poll waits, longer each time, at most %lld s\n",
                           static_cast<long long>(growing_wait::kLongest.count() / 1000));
    pause_(waits.next());
  }
  WLOG_INFO(kComponent, "Stop LongPollHandler\n");
  return 0;
}
