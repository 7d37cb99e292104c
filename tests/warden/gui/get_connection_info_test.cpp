/*
 * Checks the get_connection_info action through the singleton registry. With settings stored in
 * ConnectionHolder it answers a "connection" map and a "proxy" map, giving the proxy password as
 * kProxyPasswordPlaceholder and letting no stored secret into the answer. With nothing stored it
 * answers null.
 */
#include "warden/gui/service_get_connection_info_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/warden/support/agent_fixture.h"
#include "warden/connection/connection_holder.h"
#include "warden/control/proxy_password_placeholder.h"
#include "warden/gui/service_handler_registry.h"

namespace {

class GetConnectionInfoTest : public agent_test::AgentTest {
 protected:
  // Every call expects dispatch to return 0, even when the answer is null because no connection is
  // stored.
  static PObject getConnectionInfo() {
    PObject request;
    request["action"] = "get_connection_info";
    PObject response;
    EXPECT_EQ(0, ServiceHandlerRegistry::getInstance().dispatch(request, response));
    return response;
  }
};

TEST_F(GetConnectionInfoTest, NoConnectionAnswersNull) {
  EXPECT_TRUE(getConnectionInfo().isNull());
}

TEST_F(GetConnectionInfoTest, ReportsTheConnectionWithoutTheProxyPassword) {
  ConnectionSetting connection;
  // The reported address comes from server_name, not server_ip, as the checks below show.
  connection.server_name = "backup-host:5510";
  connection.server_ip = "10.0.0.5";
  connection.server_port = 5510;
  connection.username = "alice";
  connection.password = "account-secret";
  connection.token = "token-secret";
  ProxySetting proxy;
  proxy.use_proxy = true;
  proxy.use_sys_proxy = false;
  proxy.active_auth = true;
  proxy.proxy_ip = "10.0.0.9";
  proxy.proxy_port = 50000;
  proxy.user_name = "bob";
  proxy.password = "proxy-secret";
  proxy.host = "workstation";
  proxy.domain = "CORP";
  proxy.auth_type = 3;
  ConnectionHolder::getInstance().setSettings(connection, proxy, TunnelSetting());

  const PObject response = getConnectionInfo();
  EXPECT_EQ((std::vector<std::string>{"connection", "proxy"}), response.getMembers());
  const PObject& answer_connection = response["connection"];
  // Only address, port and username are reported; server_ip, password and token are left out.
  EXPECT_EQ((std::vector<std::string>{"address", "port", "username"}),
            answer_connection.getMembers());
  EXPECT_EQ("backup-host:5510", answer_connection["address"].asString());
  EXPECT_EQ("alice", answer_connection["username"].asString());
  EXPECT_EQ(5510u, answer_connection["port"].asUInt64());

  const PObject& answer_proxy = response["proxy"];
  // These nine members are the whole proxy answer, and auth_type is not among them.
  EXPECT_EQ((std::vector<std::string>{"active_auth", "domain", "host", "proxy_ip",
                                      "proxy_password", "proxy_port", "proxy_username",
                                      "use_proxy", "use_sys_proxy"}),
            answer_proxy.getMembers());
  // The boolean settings come back as the integers 1 and 0.
  EXPECT_EQ(1u, answer_proxy["use_proxy"].asUInt64());
  EXPECT_EQ(0u, answer_proxy["use_sys_proxy"].asUInt64());
  EXPECT_EQ(1u, answer_proxy["active_auth"].asUInt64());
  EXPECT_EQ("10.0.0.9", answer_proxy["proxy_ip"].asString());
  EXPECT_EQ(50000u, answer_proxy["proxy_port"].asUInt64());
  EXPECT_EQ("bob", answer_proxy["proxy_username"].asString());
  // The stored proxy password is never sent; the placeholder stands in its member instead.
  EXPECT_EQ(kProxyPasswordPlaceholder, answer_proxy["proxy_password"].asString());
  EXPECT_EQ("workstation", answer_proxy["host"].asString());
  EXPECT_EQ("CORP", answer_proxy["domain"].asString());

  // Searching the whole serialized answer makes a secret placed in any member fail the test, not
  // only in the members checked above.
  const std::string text = response.toString();
  for (const char* secret : {"proxy-secret", "account-secret", "token-secret"}) {
    EXPECT_EQ(std::string::npos, text.find(secret)) << secret;
  }
}

TEST_F(GetConnectionInfoTest, NoProxyStillAnswersTheProxyMap) {
  ConnectionSetting connection;
  connection.server_name = "192.168.1.10";
  connection.server_port = 5510;
  // A default ProxySetting still yields a full proxy map with typed zero and empty values.
  ConnectionHolder::getInstance().setSettings(connection, ProxySetting(), TunnelSetting());

  const PObject response = getConnectionInfo();
  const PObject& answer_proxy = response["proxy"];
  ASSERT_TRUE(answer_proxy.isMap());
  EXPECT_EQ(0u, answer_proxy["use_proxy"].asUInt64());
  EXPECT_TRUE(answer_proxy["use_proxy"].isInteger());
  EXPECT_EQ("", answer_proxy["proxy_ip"].asString());
  EXPECT_TRUE(answer_proxy["proxy_ip"].isString());
  // An empty stored proxy password answers an empty string, not the placeholder.
  EXPECT_EQ("", answer_proxy["proxy_password"].asString());
  EXPECT_TRUE(answer_proxy["proxy_password"].isString());
  EXPECT_EQ(0u, answer_proxy["proxy_port"].asUInt64());
}

}  // namespace
