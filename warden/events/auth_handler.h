#pragma once

#include "warden/events/base/async_handler.h"

// The handler of "auth" events.
class AuthHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;
};
