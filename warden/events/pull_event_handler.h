#pragma once

#include "warden/events/base/async_handler.h"

// The handler of "pull_event" events.
class PullEventHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;
};
