#pragma once

#include "warden/events/base/async_handler.h"

// The handler of "list_nodes" events.
class ListNodesHandler : public AsyncHandler {
 public:
  int handle(const Event& event) override;
};
