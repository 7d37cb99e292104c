#pragma once

#include "warden/events/base/async_handler.h"

// The handler of "update_agent" events.
class UpdateAgentHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;
};
