#pragma once

#include "warden/events/base/async_handler.h"

// The handler of "log_report" events.
class LogReportHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;
};
