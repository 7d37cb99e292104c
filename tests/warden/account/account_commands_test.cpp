// "auth_admin", "logout", "get_portal_link" and the forms of "redirect".
#include <gtest/gtest.h>

#include "tests/warden/account/account_fixture.h"
#include "tests/warden/support/loopback_ports.h"
#include "warden/connection/connection_holder.h"
#include "warden/control/activity_log.h"
#include "warden/db/log_db.h"
#include "warden/gui/service_get_portal_link_handler.h"
#include "warden/gui/service_redirect_handler.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"

namespace {

using account_test::AccountTest;

// The test server answers the "account" action with root and toor as the administrator's name and
// password, so an auth_admin with exactly those is accepted and, as the logout test expects, any
// other password is answered with error 4098.
const char kAdminScript[] = R"({"cb_id": "cb-a", "actions": {"account": {"answer": {
    "admin_username": "root", "admin_password": "toor"}}}})";

// The otp member is set only when a code is given, so the default call sends no otp key; the
// logout test still finds an otp in what reached the server, so the handler adds one on its own.
PObject adminRequest(const std::string& username, const std::string& password, const std::string& otp = "") {
  PObject request;
  request["action"] = "auth_admin";
  request["username"] = username;
  request["password"] = password;
  if (!otp.empty()) request["otp"] = otp;
  return request;
}

// A request holding only its action name, for the actions here that need no parameters.
PObject actionRequest(const std::string& action) {
  PObject request;
  request["action"] = action;
  return request;
}

using warden_test::closedPort;

// The event workers start after the base set-up, so that enrol's redirect has the authentication
// handler to run and the administrator check has the counting connection test.
class AccountCommandsTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    startWorkers();
  }
};

// Logout needs a successful auth_admin first. Without one, and after a refused password, it
// answers -1 and leaves everything stored. After one, it unlinks on the server and clears the
// stored connection, token, status slots, held settings and activity log.
TEST_F(AccountCommandsTest, LogoutNeedsAnAcceptedAdministrator) {
  auto server = startServer(kAdminScript);
  enrol(*server);
  addActivityLog(1000, "{}", false);

  PObject response;
  // No administrator check yet, so the refusal gives no response at all and one log line.
  EXPECT_EQ(-1, dispatch(actionRequest("logout"), response));
  EXPECT_TRUE(response.isNull());
  EXPECT_EQ(1, countLogLines("Logout refused"));

  // A wrong password gives 4098 and a logged refusal, and it grants nothing: the next logout is
  // still refused and the server never sees an unlink_connection.
  EXPECT_EQ(-1, dispatch(adminRequest("root", "wrong"), response));
  EXPECT_EQ(4098u, response["error"]["code"].asUInt64());
  EXPECT_EQ(1, countLogLines("Auth admin group failed (4098: 'Password and username not matched')"));
  EXPECT_EQ(-1, dispatch(actionRequest("logout"), response));
  EXPECT_TRUE(requestsOf(*server, "unlink_connection").empty());
  ConnectionSetting connection;
  EXPECT_TRUE(stored(&connection));

  PObject accepted;
  // The accepted check is the second auth_admin the server received; the password goes to the
  // server but never into the log.
  EXPECT_EQ(0, dispatch(adminRequest("root", "toor"), accepted));
  EXPECT_FALSE(accepted.hasMember("error"));
  const std::vector<PObject> admins = requestsOf(*server, "auth_admin");
  ASSERT_EQ(2u, admins.size());
  EXPECT_EQ("toor", admins[1]["password"].asString());
  EXPECT_TRUE(admins[1].hasMember("otp"));
  EXPECT_EQ(0, countLogLines("toor"));

  PObject logged_out;
  EXPECT_EQ(0, dispatch(actionRequest("logout"), logged_out));
  EXPECT_EQ(1u, requestsOf(*server, "unlink_connection").size());
  EXPECT_FALSE(stored(&connection));
  EXPECT_EQ("", ServiceState::getInstance().getToken());
  EXPECT_EQ(SS_AUTH_IDLE, slotStatus(STATUS_SLOT_AGENT));
  EXPECT_EQ(SS_AUTH_IDLE, slotStatus(STATUS_SLOT_SYNC_RESULT));
  ConnectionSetting held;
  ProxySetting proxy;
  TunnelSetting tunnel;
  EXPECT_EQ(-1, ConnectionHolder::getInstance().getSettings(held, proxy, tunnel));
  std::vector<LogData> logs;
  ASSERT_EQ(0, LogDB::instance().getLogs(0, &logs));
  EXPECT_TRUE(logs.empty());

  // The grant was used up.
  enrol(*server);
  EXPECT_EQ(-1, dispatch(actionRequest("logout"), logged_out));
  EXPECT_TRUE(stored(&connection));
}

// The script is swapped after enrolment so that the account answer also carries a code. A check
// without it gets 4101, the same check with 999000 succeeds, and the code never appears in the
// log.
TEST_F(AccountCommandsTest, AdministratorAskedForATwoStepCode) {
  auto server = startServer(R"({"actions": {"account": {"answer": {"admin_password": "toor"}}}})");
  enrol(*server);
  testserver::Script script;
  std::string error;
  ASSERT_TRUE(testserver::Script::fromText(R"({"actions": {"account": {"answer": {"admin_password": "toor",
      "otp": "999000"}}}})", script, error)) << error;
  server->setScript(script);
  PObject response;
  EXPECT_EQ(-1, dispatch(adminRequest("alice", "toor"), response));
  EXPECT_EQ(4101u, response["error"]["code"].asUInt64());
  PObject second;
  EXPECT_EQ(0, dispatch(adminRequest("alice", "toor", "999000"), second));
  EXPECT_EQ(0, countLogLines("999000"));
}

// The stored connection points at a port where nothing listens. The check fails with 53248, which
// is 0xD000, the connection error the end-to-end tests expect, and the fixture's counter shows the
// connection test ran exactly once.
TEST_F(AccountCommandsTest, UnreachableAdministratorCheckTestsTheConnectionOnce) {
  ConnectionSetting connection;
  connection.server_name = "127.0.0.1";
  connection.server_ip = "127.0.0.1";
  connection.server_port = closedPort();
  ConnectionHolder::getInstance().setSettings(connection, ProxySetting(), TunnelSetting());
  PObject response;
  EXPECT_EQ(-1, dispatch(adminRequest("root", "toor"), response));
  EXPECT_EQ(53248u, response["error"]["code"].asUInt64());
  EXPECT_EQ(1, testConnectionRuns());
  // Both exchanges failed; the handler reports it once, the password masked.
  EXPECT_EQ(1, countLogLines("service_auth_admin_handler.cpp"));
  EXPECT_LE(1, countLogLines("\"password\": \"********\""));
  EXPECT_EQ(0, countLogLines("toor"));
}

// With no stored connection the same error comes back at once, and the connection test never runs.
TEST_F(AccountCommandsTest, AdministratorCheckWithoutConnectionFailsAtOnce) {
  PObject response;
  EXPECT_EQ(-1, dispatch(adminRequest("root", "toor"), response));
  EXPECT_EQ(53248u, response["error"]["code"].asUInt64());
  EXPECT_EQ(0, testConnectionRuns());
}

// portalAddress drops a trailing port and keeps host names as they are. It writes an IPv6 address
// in brackets with every group spelled out, so fe80::1 becomes [fe80:0:0:0:0:0:0:1]. An empty name
// gives an empty address.
TEST_F(AccountCommandsTest, PortalAddressForms) {
  struct Case {
    const char* server_name;
    const char* address;
  };
  const Case cases[] = {
      {"192.168.1.10:5001", "192.168.1.10"},
      {"192.168.1.10", "192.168.1.10"},
      {"[fe80::1]:5001", "[fe80:0:0:0:0:0:0:1]"},
      {"fe80::1", "[fe80:0:0:0:0:0:0:1]"},
      {"backup-host:5001", "backup-host"},
      {"backup-host", "backup-host"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.address, ServiceGetPortalLinkHandler::portalAddress(c.server_name)) << c.server_name;
  }
}

// The URL in the answer has port 5001, but the address sent to the server carries none.
TEST_F(AccountCommandsTest, PortalLinkSendsTheAddressWithoutPort) {
  auto server = startServer(R"({"cb_id": "cb-p"})");
  enrol(*server);
  PObject response;
  EXPECT_EQ(0, dispatch(actionRequest("get_portal_link"), response));
  EXPECT_EQ("https://127.0.0.1:5001/", response["url"].asString());
  const std::vector<PObject> sent = requestsOf(*server, "get_portal_link");
  ASSERT_EQ(1u, sent.size());
  EXPECT_EQ("127.0.0.1", sent[0]["address"].asString());
}

// While the cb_id still matches the enrolled one, the server's own error 4105 passes through. Once
// the script claims cb-other, the same refusal becomes 53250, and the server's reason is kept.
TEST_F(AccountCommandsTest, PortalLinkRefusedByAnotherServerGives53250) {
  auto server = startServer(R"({"cb_id": "cb-p", "actions": {"get_portal_link": {"error": {"code": 4105,
      "reason": "no"}}}})");
  enrol(*server);
  PObject response;
  EXPECT_EQ(-1, dispatch(actionRequest("get_portal_link"), response));
  EXPECT_EQ(4105u, response["error"]["code"].asUInt64()) << "the same server: its own error";

  testserver::Script script = server->script();
  script.cb_id = "cb-other";
  server->setScript(script);
  EXPECT_EQ(-1, dispatch(actionRequest("get_portal_link"), response));
  EXPECT_EQ(53250u, response["error"]["code"].asUInt64());
  EXPECT_EQ("no", response["error"]["reason"].asString());
}

// With no connection there is nothing to ask: -1, a null response and one log line.
TEST_F(AccountCommandsTest, PortalLinkWithoutConnectionAnswersNothing) {
  PObject response;
  EXPECT_EQ(-1, dispatch(actionRequest("get_portal_link"), response));
  EXPECT_TRUE(response.isNull());
  EXPECT_EQ(1, countLogLines("Failed to get connection info"));
}

}  // namespace
