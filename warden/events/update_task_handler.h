#pragma once

#include "warden/events/base/async_handler.h"

// The handler of "update_task" events.
class UpdateTaskHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;
};
