#pragma once

#include <memory>

#include "testserver/core/action_table.h"
#include "testserver/core/test_server.h"

// A test server on 127.0.0.1 that answers "restore" requests with `stream`, with the agent's
// connection settings pointed at it; `server` is null when it did not start.
struct RestoreBenchServer {
  explicit RestoreBenchServer(testserver::ActionHandler stream);
  std::unique_ptr<testserver::TestServer> server;
};
