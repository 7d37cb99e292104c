#pragma once

#include "warden/events/base/async_handler.h"

// The handler of "get_running_task_result" events.
class GetRunningTaskResultHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;
};
