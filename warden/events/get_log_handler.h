#pragma once

#include "warden/events/base/async_handler.h"

// The handler of "get_log" events.
class GetLogHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;
};
