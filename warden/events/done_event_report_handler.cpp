/*
 * Runs the done-event report loop. Each round takes the ids of finished server events from
 * EventList, sends them all in one "done_event" request, and removes them only after the server
 * accepted them. While none are done it blocks on WorkerSignals. The loop ends on stop, on a
 * failed exchange or on an answer with "error".
 */
#include "warden/events/done_event_report_handler.h"

#include <set>

#include "warden/connection/server_requester.h"
#include "warden/log/log.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"

namespace {

constexpr const char kComponent[] = "default_component";

}  // namespace

int DoneEventReportHandler::handle(const Event& /*event*/) {
  WLOG_INFO(kComponent, "AsyncWorker (%d): DoneEventReportHandler\n", workerId());
  ServiceState& state = ServiceState::getInstance();
  EventList& events = EventList::getInstance();
  WLOG_INFO(kComponent, "Start DoneEventReportHandler\n");
  for (;;) {
    if (state.isStopping()) break;
    const std::set<uint64_t> ids = events.getDoneIds();
    if (ids.empty()) {
      WorkerSignals::getInstance().waitEventDone();
      continue;
    }
    PObject request;
    request["action"] = "done_event";
    PObject& done = request["done_events"];
    done.asArray();
    // A set iterates in ascending order.
    for (uint64_t id : ids) done.asArray().push_back(PObject(static_cast<unsigned long long>(id)));
    PObject answer;
    if (ServerRequester::requestWithTimeout(request, answer, kRequestTimeoutSeconds) != 0) break;
    const PObject& got = answer;
    if (got.isMap() && got.hasMember("error")) break;
    // Only the ids that were sent are removed, so ids finished during the exchange stay for the
    // next round.
    events.removeDoneIds(ids);
  }
  WLOG_INFO(kComponent, "Stop DoneEventReportHandler\n");
  return 0;
}
