/*
 * Keeps one long poll open to the server for as long as the service runs. Each round sets
 * last_event_id from EventList, arms a cut flag and sends "long_poll"; pollOnce classifies the
 * result as well, cut or paused. When the server says events wait, pullEvents queues a
 * "pull_event", waits for it to finish and checks whether EventList accepted new server events. A
 * cut is asked again at once, a good round resets the growing wait and said_, and any other
 * outcome pauses through pause_.
 */
#include "warden/events/long_poll_handler.h"

#include <utility>

#include "warden/connection/server_requester.h"
#include "warden/log/log.h"
#include "warden/log/said_on_change.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"

namespace {

constexpr const char kComponent[] = "default_component";

long long longestPauseSeconds() { return static_cast<long long>(growing_wait::kLongest.count() / 1000); }

}  // namespace

LongPollHandler::LongPollHandler()
    : pause_([](std::chrono::milliseconds pause) { WorkerSignals::getInstance().pausePolling(pause); }) {}

LongPollHandler::LongPollHandler(Pause pause) : pause_(std::move(pause)) {}

int LongPollHandler::handle(const Event& /*event*/) {
  WLOG_INFO(kComponent, "AsyncWorker (%d): LongPollHandler\n", workerId());
  ServiceState& state = ServiceState::getInstance();
  EventList& events = EventList::getInstance();

  PObject request;
  request["action"] = "long_poll";
  // This is the value sent to the server; the requester's own timeout, kRequestTimeoutSeconds, is
  // set in pollOnce.
  request["timeout"] = kServerHoldSeconds;
  WLOG_INFO(kComponent, "Start long_poll\n");

  GrowingWait waits{std::chrono::seconds(kFirstPauseSeconds)};
  for (;;) {
    if (state.isStopping()) break;
    // The event's own "last_event_id" is stale by now: the queue knows the latest.
    request["last_event_id"] = static_cast<unsigned long long>(events.getLastEventId());
    // When armPoll returns false the loop ends, and the request is not sent.
    if (!WorkerSignals::getInstance().armPoll()) break;
    const Outcome outcome = pollOnce(request);
    if (state.isStopping()) break;
    if (outcome == Outcome::kCut) {
      WLOG_INFO(kComponent, "long_poll cut: the link is back after failures, asked again at once\n");
      continue;
    }
    if (outcome == Outcome::kWell) {
      waits.reset();
      said_.clear();
      continue;
    }
    pause_(waits.next());
  }
  WLOG_INFO(kComponent, "Stop LongPollHandler\n");
  return 0;
}

LongPollHandler::Outcome LongPollHandler::pollOnce(PObject& request) {
  WorkerSignals& signals = WorkerSignals::getInstance();
  ServerRequester::Options options;
  options.timeout = kRequestTimeoutSeconds;
  // The cut flag lets another thread abort a request in flight; isPollCut then tells such a cut
  // from a plain failure.
  options.abort = signals.pollCutFlag();
  PObject answer;
  const auto sent = std::chrono::steady_clock::now();
  if (ServerRequester::request(options, request, answer) != 0) {
    // Stop is checked before the cut, so a stop that also aborted the request yields kPaused, and
    // handle then breaks on isStopping without pausing.
    if (ServiceState::getInstance().isStopping()) return Outcome::kPaused;  // cut short by the stop
    if (signals.isPollCut()) return Outcome::kCut;
    // The requester has said why; a poll that cannot be had is asked again after a pause, so the
    // agent is never left without one.
    WLOG_WARNING_ON_CHANGE(said_, kComponent,
                           "long_poll failed: asked again after a pause, longer each time, at most %lld s\n",
                           longestPauseSeconds());
    return Outcome::kPaused;
  }
  const PObject& got = answer;
  if (got.isMap() && got.hasMember("error")) {
    // A missing or non-integer code is logged as 0.
    const PObject& code = got["error"]["code"];
    WLOG_WARNING_ON_CHANGE(said_, kComponent,
                           "long_poll refused (%d: '%s'): asked again after a pause, longer each time, at most %lld s\n",
                           code.isInteger() ? static_cast<int>(code.asInteger()) : 0,
                           got["error"]["reason"].asString().c_str(), longestPauseSeconds());
    return Outcome::kPaused;
  }
  const PObject& has_event = got["has_event"];
  if (!has_event.isInteger()) {
    WLOG_WARNING_ON_CHANGE(said_, kComponent,
                           "long_poll answered without an integer \"has_event\": the answer changes nothing, and "
                           "the next long_poll waits, longer each time, at most %lld s\n",
                           longestPauseSeconds());
    return Outcome::kPaused;
  }
  if (has_event.asInteger() != 0) return pullEvents();
  // The clock started before the send, so an answer without events counts as well only when the
  // exchange lasted at least kHeldLongEnough.
  if (std::chrono::steady_clock::now() - sent >= kHeldLongEnough) return Outcome::kWell;
  // A server or proxy that does not hold the poll: asking again at once would flood it.
  WLOG_WARNING_ON_CHANGE(said_, kComponent,
                         "long_poll answered at once without events: the next long_poll waits, longer each "
                         "time, at most %lld s\n",
                         longestPauseSeconds());
  return Outcome::kPaused;
}

LongPollHandler::Outcome LongPollHandler::pullEvents() {
  ServiceState& state = ServiceState::getInstance();
  EventList& events = EventList::getInstance();
  WorkerSignals& signals = WorkerSignals::getInstance();
  // Read before the pull is queued, so any event the pull accepts changes the count compared
  // afterwards.
  const uint64_t accepted = events.serverEventsAccepted();
  signals.setPullPending(true);
  Event pull;
  pull.action = "pull_event";
  // With retry set, a failed pull is requeued by the worker instead of finished.
  pull.retry = true;
  pull.unique = false;
  events.push(pull);
  signals.notifyEventQueued();
  signals.waitPullDone();
  // On stop the round counts as well, so handle breaks without a pause.
  if (state.isStopping() || events.serverEventsAccepted() != accepted) return Outcome::kWell;
  // Events that wait only for the agent's own retries (a handling that keeps failing), or a
  // server that says so without cause: asking again at once would flood it.
  WLOG_WARNING_ON_CHANGE(said_, kComponent,
                         "long_poll: the server says events wait, but its pull brought none new: the next "
                         "long_poll waits, longer each time, at most %lld s\n",
                         longestPauseSeconds());
  return Outcome::kPaused;
}
