#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testserver/core/event_loop_backend.h"
#include "testserver/core/test_server.h"
#include "warden/state/event.h"

// The event-loop handlers work on the process-wide agent state, queues, connection holder and
// databases. The test program gets one private data directory (PROGRAMDATA points at a fresh
// temporary folder) with real system and log databases and a log file with every line of the
// handlers. Each test starts from empty tables, queues and state, with a test server of its own
// (TLS, an event-loop backend the test holds) set up as the agent's stored and current
// connection; the worker pool is always left stopped and the server stopped.
namespace event_loop_test {

constexpr char kCbId[] = "cb-event-loop";

class EventLoopTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts a server on `port` (0: any) with the test's backend; the agent's connection
  // points at it.
  void startServer(uint16_t port = 0);
  // Stops the server: the agent finds nothing listening on the port.
  void stopServer();
  // A new server on the same port as before, with the same backend.
  void restartServer();

  // The test server certificate's signature, which the agent's connection is pinned to.
  static std::string serverPin();

  testserver::TestServer& server() { return *server_; }
  testserver::EventLoopBackend& backend() { return *backend_; }
  uint16_t port() const { return port_; }

  // Every due event, taken out of the queue in queue order and finished.
  static std::vector<Event> drainEvents();
  // Actions of the events.
  static std::vector<std::string> actionsOf(const std::vector<Event>& events);
  // Requests the server received with that action.
  std::vector<PObject> requestsOf(const std::string& action) const;
  // Log lines written since the test started that contain the text.
  int countLogLines(const std::string& text) const;

  // Polls until the condition holds; false after a limit that only guards against a hang.
  static bool waitFor(const std::function<bool()>& condition);

 private:
  std::shared_ptr<testserver::EventLoopBackend> backend_;
  std::unique_ptr<testserver::TestServer> server_;
  uint16_t port_ = 0;
  size_t log_offset_ = 0;
};

// Runs `body` on a thread of its own. The destructor raises the stop flag (unless joined
// before) and joins, so a failing test never leaves a loop behind.
class Background {
 public:
  explicit Background(std::function<void()> body);
  ~Background();
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  bool done() const;
  void join();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Stops the agent's loops: the stop flag and every waiter woken.
void raiseStopFlag();

}  // namespace event_loop_test
