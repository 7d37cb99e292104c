#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/base/service_status.h"
#include "common/value/pobject.h"
#include "tests/warden/support/agent_fixture.h"
#include "testserver/core/test_server.h"
#include "warden/connection/settings/connection_setting.h"
#include "warden/connection/settings/proxy_setting.h"

// The enrolment tests run the agent's handlers in this process against test servers on
// 127.0.0.1 that speak TLS with one of two self-signed certificates (made once per program).
// Requests go through the loopback dispatcher as the desktop program's would; the event
// workers run the authentication handler and a counting stand-in for the connection test.
namespace account_test {

class AccountTest : public agent_test::AgentTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A started server with the certificate `cert` (0 or 1) and the script (JSON text).
  std::unique_ptr<testserver::TestServer> startServer(const std::string& script = "{}", int cert = 0);
  static std::string addressOf(const testserver::TestServer& server);
  static std::string certPath(int cert);
  // The signature the agent pins for the certificate.
  static std::string signatureOf(int cert);

  // Starts the event workers (default tables set, so restarts keep them).
  void startWorkers();
  int testConnectionRuns() const;

  // One loopback request through the service's dispatcher.
  static int dispatch(const PObject& request, PObject& response);
  // "redirect" with content {"type": "auth", "subaction", params...}, synchronous.
  static PObject redirect(const std::string& subaction, PObject params = PObject(), int* result = nullptr);
  // The wizard's login parameters for the server.
  static PObject loginParams(const testserver::TestServer& server, const std::string& username = "alice",
                             const std::string& password = "secret");
  // Login and confirmation; expects both to succeed.
  void enrol(const testserver::TestServer& server);

  // The stored connection; false when none is stored.
  static bool stored(ConnectionSetting* connection, ProxySetting* proxy = nullptr);
  // The requests of one action the server received.
  static std::vector<PObject> requestsOf(const testserver::TestServer& server, const std::string& action);
  static int slotStatus(int slot);
  // The certificate pin of the current connection; "(none)" without a connection.
  static std::string holderPin();
};

}  // namespace account_test
