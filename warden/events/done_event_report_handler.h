#pragma once

#include "warden/events/base/async_handler.h"

// The loop of the unique "done_event_report" event that every good heartbeat queues: sends the
// ids of the server events the agent has finished, ascending, with "done_event", and once the
// server took them forgets them (the queue then accepts those ids again). Waits at most a
// second while there is nothing to send (EventList::finish wakes it). An exchange that fails
// or an answer with "error" ends the loop with the ids kept for the next report.
class DoneEventReportHandler : public AsyncHandler {
 public:
  static constexpr int kRequestTimeoutSeconds = 10;

  // The loop; always 0.
  int handle(const Event& event) override;
};
