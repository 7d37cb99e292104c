#pragma once

#include "warden/events/base/async_handler.h"

// The handler of "test_connection" events.
class TestConnectionHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;
};
