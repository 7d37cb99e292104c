#pragma once

#include "warden/events/base/async_handler.h"

// The handler of "get_log" events: fetches the activity entries that the server keeps for this
// agent and stores them in the local activity log (shown by the desktop program, never reported
// back to the server). The event's parameters are not read.
class GetLogHandler : public AsyncHandler {
 public:
  // 0, or -1 when the exchange failed or the server answered with an error.
  int handle(const Event& event) override;
};
