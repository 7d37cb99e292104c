#include "warden/control/test_connection.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "testserver/core/test_server.h"
#include "tests/common/tls/tls_test_support.h"
#include "tests/warden/control/agent_fixture.h"
#include "warden/state/service_state.h"

namespace {

// A port on 127.0.0.1 where nothing listens: bound, then released.
int closedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (fd >= 0) close(fd);
    return -1;
  }
  close(fd);
  return ntohs(address.sin_port);
}

class TestConnectionTest : public agent_test::AgentTest {};

TEST_F(TestConnectionTest, FindsTheServerAndSetsItsAddress) {
  tls_test::TempDir certs;
  const tls_test::CertFiles cert =
      tls_test::makeSelfSigned(certs, "server", "127.0.0.1", "IP:127.0.0.1");
  testserver::TestServer::Options options;
  options.cert_file = cert.cert;
  options.key_file = cert.key;
  testserver::TestServer server(options);
  ASSERT_EQ(0, server.start()) << server.lastError();

  ConnectionSetting conn;
  conn.server_name = "127.0.0.1:" + std::to_string(server.port());
  conn.username = "alice";
  ASSERT_EQ(0, TestConnection(conn, ProxySetting()));
  EXPECT_EQ("127.0.0.1", conn.server_ip);
  EXPECT_EQ(server.port(), conn.server_port);
  EXPECT_EQ("alice", conn.username);
  server.stop();
}

TEST_F(TestConnectionTest, NoAnswerLeavesTheSettingUnchanged) {
  const int port = closedPort();
  ASSERT_GT(port, 0);
  ConnectionSetting conn;
  conn.server_name = "127.0.0.1:" + std::to_string(port);
  conn.server_ip = "10.1.1.1";
  conn.server_port = 5510;
  EXPECT_EQ(-1, TestConnection(conn, ProxySetting()));
  EXPECT_EQ("10.1.1.1", conn.server_ip);
  EXPECT_EQ(5510, conn.server_port);
  EXPECT_EQ(1, countLogLines("TestConnection: Fail to FindConnection 'Failed to connect to server "
                             "address: 127.0.0.1:" + std::to_string(port) + "'"));
}

TEST_F(TestConnectionTest, InvalidAddressIsReported) {
  ConnectionSetting conn;
  conn.server_name = "";
  EXPECT_EQ(-1, TestConnection(conn, ProxySetting()));
  EXPECT_EQ(1, countLogLines("Fail to FindConnection 'Input is invalid or cannot be resolved'"));
}

TEST_F(TestConnectionTest, StopFlagEndsTheSearch) {
  const int port = closedPort();
  ASSERT_GT(port, 0);
  ServiceState::getInstance().setStopFlag(true);
  ConnectionSetting conn;
  conn.server_name = "127.0.0.1:" + std::to_string(port);
  EXPECT_EQ(-1, TestConnection(conn, ProxySetting()));
  EXPECT_EQ(1, countLogLines("Fail to FindConnection 'Interrupted'"));
  EXPECT_TRUE(conn.server_ip.empty());
}

}  // namespace
