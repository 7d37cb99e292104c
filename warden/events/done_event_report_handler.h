#pragma once

#include "warden/events/async_handler.h"

// The handler of "done_event_report" events.
class DoneEventReportHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;
};
