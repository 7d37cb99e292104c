#pragma once

#include "warden/events/base/async_handler.h"

// The handler of "update_running_task" events.
class UpdateRunningTaskHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;
};
