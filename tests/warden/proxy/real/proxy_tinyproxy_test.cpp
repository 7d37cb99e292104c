// The proxy client against tinyproxy, whose answers are HTTP/1.0 and whose 407 carries a body
// without Content-Length (it closes the connection after it).

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/support/temp_dir.h"
#include "tests/warden/proxy/support/loopback_server.h"
#include "tests/warden/proxy/support/net_helpers.h"
#include "tests/warden/proxy/support/real_proxies.h"
#include "warden/connection/proxy/proxy_client.h"
#include "warden/connection/proxy/proxy_connect.h"

namespace {

// The account tinyproxy is started with in the Basic test; only Basic is exercised here.
constexpr char kTinyproxyUser[] = "alice";
constexpr char kTinyproxyPassword[] = "Secret123";

// Each Open builds a new client through tinyproxy on loopback to the echo server; on success it
// checks a round trip through the tunnel.
class TinyproxyTest : public ::testing::Test {
 protected:
  int Open(int method, const char* password) {
    ProxyEndpoint proxy{"127.0.0.1", tinyproxy_.port()};
    ProxyCredentials credentials{kTinyproxyUser, password, "", ""};
    ProxyClient client(method, &proxy, &target_, &credentials);
    int rc = client.Connect();
    if (rc == 0) {
      EXPECT_TRUE(EchoRoundTrip(client.Socket(), "ping through tinyproxy\n")) << method;
    }
    return rc;
  }

  testsupport::TempDir dir_;
  EchoServer echo_;
  ProxyEndpoint target_{"127.0.0.1", echo_.port()};
  Tinyproxy tinyproxy_;
};

// Without configured credentials, both no authentication and the automatic choice open the tunnel.
TEST_F(TinyproxyTest, NoAuthenticationOpensTheTunnel) {
  ASSERT_TRUE(tinyproxy_.Start(dir_.file("tinyproxy"), echo_.port(), "", "")) << tinyproxy_.failure();
  EXPECT_EQ(Open(ProxyClient::kNoAuth, nullptr), 0);
  EXPECT_EQ(Open(ProxyClient::kAuto, nullptr), 0);
}

// With credentials configured, a wrong password and no authentication both fail with -1. The
// automatic choice settles on Basic, and the password never reaches the log.
TEST_F(TinyproxyTest, BasicOpensTheTunnelAndRefusalsAreDrained) {
  LogCapture log(dir_.path());
  ASSERT_TRUE(tinyproxy_.Start(dir_.file("tinyproxy"), echo_.port(), kTinyproxyUser, kTinyproxyPassword)) << tinyproxy_.failure();
  EXPECT_EQ(Open(ProxyClient::kBasic, kTinyproxyPassword), 0);
  EXPECT_EQ(Open(ProxyClient::kBasic, "wrong"), -1);
  EXPECT_EQ(Open(ProxyClient::kNoAuth, nullptr), -1);
  EXPECT_EQ(Open(ProxyClient::kAuto, kTinyproxyPassword), 0);
  std::string text = log.Text();
  EXPECT_NE(text.find("Auth failed; rc='-2'; auth_type = '1'"), std::string::npos);
  EXPECT_NE(text.find("Use proxy auth '1' as result"), std::string::npos);
  EXPECT_EQ(text.find(kTinyproxyPassword), std::string::npos);

  // The 407 without a length: its whole body is consumed, up to tinyproxy's close.
  int sock = ConnectLoopback(tinyproxy_.port());
  ASSERT_GE(sock, 0);
  // The request has no Proxy-Authorization, so tinyproxy answers 407 with a body that carries no
  // length.
  std::string request = "CONNECT 127.0.0.1:" + std::to_string(echo_.port()) + " HTTP/1.1\r\n\r\n";
  ASSERT_TRUE(SendText(sock, request));
  // -3 is returned, and the body is read until tinyproxy closes, so nothing is left to read
  // afterwards.
  EXPECT_EQ(VELMProxyClientHandleConnectResponse(sock, ProxyClient::kNoAuth, &target_, nullptr), -3);
  EXPECT_EQ(ReadAvailable(sock, 500), "");
  close(sock);
  text = log.Text();
  // The log keeps the status line and the count of body bytes read.
  EXPECT_NE(text.find("buf='HTTP/1.0 407 Proxy Authentication Required'"), std::string::npos);
  EXPECT_NE(text.find("read_len="), std::string::npos);
}

}  // namespace
