#pragma once

#include "warden/events/base/async_handler.h"

// The handler of "done_event_report" events.
class DoneEventReportHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;
};
