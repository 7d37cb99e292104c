#include "warden/connection/proxy_channel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/base/error_code.h"
#include "tests/warden/connection/connection_test_support.h"
#include "tests/warden/connection/mini_proxy.h"
#include "warden/connection/protocol_client.h"
#include "warden/connection/proxy/proxy_client.h"

namespace {

using conn_test::Certificates;
using conn_test::LogCapture;
using conn_test::MiniProxy;
using conn_test::settingsFor;

constexpr int kProxyTimeout = 10;

ProxySetting proxyAt(int port, int32_t auth_type) {
  ProxySetting proxy;
  proxy.use_proxy = true;
  proxy.proxy_ip = "127.0.0.1";
  proxy.proxy_port = static_cast<uint16_t>(port);
  proxy.auth_type = auth_type;
  proxy.user_name = "proxy-user";
  proxy.password = "proxy-pass";
  return proxy;
}

bool anyHeadHas(const std::vector<std::string>& heads, const std::string& needle) {
  for (const std::string& head : heads) {
    if (head.find(needle) != std::string::npos) return true;
  }
  return false;
}

TEST(ProxyChannelTest, AuthTypeChoosesTheProxyMethod) {
  // Values 1 to 4 choose a fixed method; 0 and anything outside 1 to 4, such as 5 or -1, fall back
  // to kAuto.
  const std::vector<std::pair<int32_t, int>> cases = {
      {1, ProxyClient::kNoAuth}, {2, ProxyClient::kBasic}, {3, ProxyClient::kNtlm},
      {4, ProxyClient::kNtlm2},  {0, ProxyClient::kAuto},  {5, ProxyClient::kAuto},
      {-1, ProxyClient::kAuto},
  };
  for (const auto& [auth_type, method] : cases) EXPECT_EQ(ProxyChannel::proxyMethodFor(auth_type), method) << auth_type;
}

// The whole exchange of an encrypted connection, TLS included, runs through the tunnel.
TEST(ProxyChannelTest, RequestsTravelThroughTheTunnel) {
  LogCapture log;
  auto server = conn_test::startServer(Certificates::get().server);
  ASSERT_NE(server, nullptr);
  MiniProxy proxy;
  ASSERT_GT(proxy.port(), 0);
  const std::string target = "127.0.0.1:" + std::to_string(server->port());

  struct Case {
    const char* name;
    int32_t auth_type;
    bool active_auth;
  };
  // All cases share one proxy and one server, so the heads and records checked after the loop
  // accumulate over all three.
  for (const Case& c : {Case{"no authentication", 1, false}, Case{"automatic choice", 0, false},
                        Case{"basic", 2, true}}) {
    SCOPED_TRACE(c.name);
    ProxySetting setting = proxyAt(proxy.port(), c.auth_type);
    setting.active_auth = c.active_auth;
    Connection conn(settingsFor(server->port()), setting, TunnelSetting(), true, 1);
    PStream stream;
    PObject request;
    request["action"] = "query_server_info";
    PObject answer;
    EXPECT_EQ(ProtocolClient(&stream, conn).request(request, answer, kProxyTimeout), ERR_OK);
    // The default cb_id in the answer shows the request reached the test server through the
    // tunnel.
    EXPECT_EQ(answer["cb_id"].asString(), testserver::Script::kDefaultCbId);
  }
  EXPECT_TRUE(anyHeadHas(proxy.heads(), "CONNECT " + target + " HTTP/1.1"));
  // "proxy-user:proxy-pass" in Base64, offered only where active authentication is on.
  EXPECT_TRUE(anyHeadHas(proxy.heads(), "Basic cHJveHktdXNlcjpwcm94eS1wYXNz"));
  const auto records = server->requests();
  ASSERT_FALSE(records.empty());
  // The last record arriving over TLS shows the handshake ran end to end inside the tunnel.
  EXPECT_TRUE(records.back().tls);
}

TEST(ProxyChannelTest, CredentialsStayHomeWithoutActiveAuthentication) {
  LogCapture log;
  auto server = conn_test::startServer(Certificates::get().server);
  ASSERT_NE(server, nullptr);
  MiniProxy proxy;
  // Basic is chosen but active_auth stays at its default; Open fails with ERR_IO, and no head
  // carries Proxy-Authorization.
  ProxyChannel channel(proxyAt(proxy.port(), 2));
  channel.SetTimeout(kProxyTimeout);
  EXPECT_EQ(channel.Open("127.0.0.1", server->port()), ERR_IO);
  for (const std::string& head : proxy.heads()) EXPECT_EQ(head.find("Proxy-Authorization"), std::string::npos);
}

TEST(ProxyChannelTest, FailureNamesTheServerNotTheProxy) {
  LogCapture log;
  int closed_port;
  {
    MiniProxy gone;
    // The proxy goes out of scope here, leaving its port with no listener.
    closed_port = gone.port();
  }
  ProxyChannel channel(proxyAt(closed_port, 1));
  EXPECT_EQ(channel.Open("127.0.0.1", 5510), ERR_IO);
  EXPECT_TRUE(channel.IsClosed());
  EXPECT_EQ(log.count("ProxyChannel: cannot connect to proxy (127.0.0.1:5510)"), 1u) << log.text();
}

}  // namespace
