#pragma once

#include "warden/events/async_handler.h"

// The handler of "routine" events.
class RoutineHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;
};
