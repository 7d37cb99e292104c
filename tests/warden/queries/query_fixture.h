#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/activity/log_data.h"
#include "testserver/core/test_server.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/agent_fixture.h"

// The query handlers against an embedded test server: the agent fixture's private data
// directory and databases, plus a started server with a TLS certificate and the agent's
// connection pointing at it.
namespace query_test {

class QueryTest : public agent_test::AgentTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  testserver::TestServer& server() { return *server_; }
  uint16_t port() const { return server_->port(); }
  // The pin of the server's certificate.
  static std::string serverPin();

  // The agent's connection: the server's address, pinned to its certificate unless told not to.
  void connect(bool pinned = true);
  void connectTo(const std::string& server_name, const std::string& server_ip, int server_port,
                 const std::string& username);

  // Requests the server received with that action (and subaction, when given).
  std::vector<PObject> requestsOf(const std::string& action, const std::string& subaction = "") const;

  // Every activity entry, oldest first.
  static std::vector<LogData> activityEntries();

  // A rule with just an answer given as JSON text.
  static testserver::ActionRule answerRule(const std::string& json);

 private:
  std::unique_ptr<testserver::TestServer> server_;
};

}  // namespace query_test
