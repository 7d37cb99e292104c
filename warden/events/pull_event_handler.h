#pragma once

#include "common/value/pobject.h"
#include "warden/events/base/async_handler.h"

// The one-shot handler of "pull_event", which the long poll queues when the server has events:
// fetches the server's event list, queues one local event per entry it knows, and releases
// the waiting long poll.
//
//   server action             local action                  params                   retry
//   change_task               update_task                   null                     on
//   update_running_task       update_running_task           null                     on
//   act_client                webapi_task.subaction         webapi_task (whole)      on
//   update_agent              update_agent                  {"subaction": "start"}   off
//   get_running_task_result   get_running_task_result       null                     on
//   get_log                   get_log                       {"subaction": "get_log"} on
//
// Each local event carries the server's event id, so the queue drops an id it still remembers.
// Other actions are skipped. An act_client whose subaction names one of the agent's own loops,
// the pull itself or an enrolment ("routine", "long_poll", "log_report", "done_event_report",
// "pull_event", "auth") is skipped as well: those are never the server's to start, and a copy
// of a loop made from a server event would not be unique.
class PullEventHandler : public AsyncHandler {
 public:
  static constexpr int kRequestTimeoutSeconds = 10;

  // 0 when the pull was exchanged (whatever the answer), -1 when not: the event's retry flag
  // brings it back while the long poll keeps waiting.
  int handle(const Event& event) override;

  // Queues the answer's events, then clears pull_pending and wakes the long poll.
  static void queueServerEvents(const PObject& answer);
};
