#pragma once

#include "warden/events/base/async_handler.h"

// The handler of "routine" events.
class RoutineHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;
};
