#pragma once

#include "warden/events/base/async_handler.h"

// The handler of "test_connection" events (queued by the heartbeat loop after repeated failures
// and by the desktop program's connection test): searches the server's address again and, when
// it changed, stores it and rebuilds the connections on it. The search runs without any lock.
class TestConnectionHandler : public AsyncHandler {
 public:
  // 0 (also when no address answered or the address is unchanged), or -1 when no connection is
  // held or the connection table could not be updated.
  int handle(const Event& event) override;
};
