#include "warden/control/test_connection.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/warden/support/agent_fixture.h"
#include "tests/warden/support/loopback_ports.h"
#include "tests/warden/support/test_servers.h"
#include "testserver/core/test_server.h"
#include "warden/state/service_state.h"

namespace {

using warden_test::closedPort;

class TestConnectionTest : public agent_test::AgentTest {};

TEST_F(TestConnectionTest, FindsTheServerAndSetsItsAddress) {
  const auto running = warden_test::newTestServer(warden_test::sharedCertificate());
  testserver::TestServer& server = *running;
  // ASSERT ends the test here if the server cannot start, and reports its lastError.
  ASSERT_EQ(0, server.start()) << server.lastError();

  ConnectionSetting conn;
  conn.server_name = "127.0.0.1:" + std::to_string(server.port());
  conn.username = "alice";
  // The setting is passed by reference and filled in place; the empty pin is the same value the
  // enrolment case below uses for "no pin yet".
  ASSERT_EQ(0, TestConnection(conn, ProxySetting(), std::string()));
  EXPECT_EQ("127.0.0.1", conn.server_ip);
  EXPECT_EQ(server.port(), conn.server_port);
  EXPECT_EQ("alice", conn.username);
  server.stop();
}

// The test's own request goes only over a channel that shows the pinned certificate: a
// server behind another one is asked nothing over TLS, and the search fails as for no answer.
TEST_F(TestConnectionTest, OnlyThePinnedCertificateIsAsked) {
  // Each case picks a shared certificate index for the server and one for the pin, and found says
  // whether the search should succeed.
  struct Case {
    const char* name;
    int server_certificate;
    int pinned_certificate;  // -1: no pin yet (enrolment)
    bool found;
  };
  const Case cases[] = {
      {"no pin yet", 0, -1, true},
      {"the pinned certificate", 0, 0, true},
      {"another certificate", 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto running = warden_test::newTestServer(warden_test::sharedCertificate(c.server_certificate));
    ASSERT_EQ(0, running->start()) << running->lastError();
    // A negative pin index gives the empty pin, the no-pin value used elsewhere in these tests.
    const std::string pin = c.pinned_certificate < 0 ? std::string()
                                                     : warden_test::sharedCertificatePin(c.pinned_certificate);
    ConnectionSetting conn;
    conn.server_name = "127.0.0.1:" + std::to_string(running->port());
    EXPECT_EQ(c.found ? 0 : -1, TestConnection(conn, ProxySetting(), pin));
    // This counts the server's request records flagged tls: at least one is expected when the pin
    // matches, and none on a mismatch.
    size_t over_tls = 0;
    for (const testserver::RequestRecord& record : running->requests()) {
      if (record.tls) ++over_tls;
    }
    if (c.found) {
      EXPECT_EQ(running->port(), conn.server_port);
      EXPECT_LE(1u, over_tls) << "the question went over the checked channel";
    } else {
      // On failure server_ip keeps its default, the empty string.
      EXPECT_TRUE(conn.server_ip.empty());
      EXPECT_EQ(0u, over_tls);
    }
    running->stop();
  }
}

TEST_F(TestConnectionTest, NoAnswerLeavesTheSettingUnchanged) {
  // closedPort supplies a port with no listener, so the connect fails; a non-positive value means
  // no port could be had, which the ASSERT rejects.
  const int port = closedPort();
  ASSERT_GT(port, 0);
  ConnectionSetting conn;
  conn.server_name = "127.0.0.1:" + std::to_string(port);
  // These values are preset so the test can see that a failed search leaves them untouched.
  conn.server_ip = "10.1.1.1";
  conn.server_port = 5510;
  EXPECT_EQ(-1, TestConnection(conn, ProxySetting(), std::string()));
  EXPECT_EQ("10.1.1.1", conn.server_ip);
  EXPECT_EQ(5510, conn.server_port);
  // The log line quotes the address as given, so the expected text is built from the same port.
  EXPECT_EQ(1, countLogLines("TestConnection: Fail to FindConnection 'Failed to connect to server "
                             "address: 127.0.0.1:" + std::to_string(port) + "'"));
}

TEST_F(TestConnectionTest, InvalidAddressIsReported) {
  ConnectionSetting conn;
  // An empty name is rejected as invalid input before any connection is tried.
  conn.server_name = "";
  EXPECT_EQ(-1, TestConnection(conn, ProxySetting(), std::string()));
  EXPECT_EQ(1, countLogLines("Fail to FindConnection 'Input is invalid or cannot be resolved'"));
}

TEST_F(TestConnectionTest, StopFlagEndsTheSearch) {
  const int port = closedPort();
  ASSERT_GT(port, 0);
  // With the flag already set, the search ends as "Interrupted" rather than with the connect
  // failure seen for a closed port.
  ServiceState::getInstance().setStopFlag(true);
  ConnectionSetting conn;
  conn.server_name = "127.0.0.1:" + std::to_string(port);
  EXPECT_EQ(-1, TestConnection(conn, ProxySetting(), std::string()));
  EXPECT_EQ(1, countLogLines("Fail to FindConnection 'Interrupted'"));
  EXPECT_TRUE(conn.server_ip.empty());
}

}  // namespace
