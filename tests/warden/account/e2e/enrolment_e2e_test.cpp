// Enrolment with the real warden program: the requests come through the loopback client as the
// desktop program sends them, the server is a test server in this process.
#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/base/service_status.h"
#include "tests/support/file_text.h"
#include "tests/warden/support/service_process_fixture.h"
#include "tests/warden/support/test_servers.h"
#include "testserver/core/test_server.h"

namespace {

using warden_test::requestsOf;

constexpr const char kEnrolmentUuid[] = "5E0C1D2A-3B4C-4D5E-8F60-718293A4B5C6";
// Long enough for a token login on a slow machine; the wait ends as soon as it is seen.
constexpr int kLoginWaitSeconds = 30;

// The event loop of an enrolled agent talks to the server, too: a heartbeat naming a supported
// build and a long poll that waits a little before it says "nothing new".
const char kServerRules[] = R"("heart_beat": {"answer": {"server": {"package_version": {"build": "621"}}}},
    "long_poll": {"delay_ms": 2000, "answer": {"has_event": 0}})";

// Each test drives the real warden program through `warden` install, start, stop and uninstall,
// talks to the running service through `send`, and starts its test servers inside this process, so
// the requests each server recorded can be read directly.
class EnrolmentE2E : public warden_test::ServiceProcessTest {
 protected:
  EnrolmentE2E() : ServiceProcessTest("account", kEnrolmentUuid) {}

  // Each server's script names its `cb_id`, takes the given account answer as raw JSON text
  // spliced in unchecked (so it must be a valid JSON object, such as `{}`), and adds kServerRules.
  // EXPECT is used instead of ASSERT because gtest allows ASSERT only in functions returning void,
  // so a server that failed to start is still returned and the test carries on.
  std::unique_ptr<testserver::TestServer> startServer(const std::string& cb_id, const std::string& account) {
    auto server = warden_test::newTestServer(warden_test::sharedCertificate());
    server->setScript(warden_test::scriptFrom(R"({"cb_id": ")" + cb_id + R"(", "actions": {"account": {"answer": )" +
                                              account + "}, " + kServerRules + "}}"));
    EXPECT_EQ(0, server->start()) << server->lastError();
    return server;
  }
  static std::string addressOf(const testserver::TestServer& server) {
    return "127.0.0.1:" + std::to_string(server.port());
  }

  // Only a test's first start installs; a later start reuses the installed service and its data. A
  // failed ASSERT here returns only from this helper, so the calling test goes on after recording
  // the failure.
  void start(bool install) {
    if (install) {
      ASSERT_EQ(0, warden("install").exit_status);
    }
    const warden_test::RunResult run = warden("start");
    ASSERT_EQ(0, run.exit_status) << run.output;
  }
  // The stop is checked with EXPECT so that uninstall still runs after a failed stop.
  void stop(bool uninstall) {
    const warden_test::RunResult run = warden("stop");
    EXPECT_EQ(0, run.exit_status) << run.output;
    if (uninstall) {
      EXPECT_EQ(0, warden("uninstall").exit_status);
    }
  }
  // `content` is the inner fields without braces, for example `"subaction": "confirm_auth",
  // "backup_type": 1`, wrapped into a synchronous "redirect" of type auth.
  Json::Value redirect(const std::string& content) {
    return send(R"({"action": "redirect", "synchronization": 1, "content": {"type": "auth", )" + content + "}}");
  }
  // Enrolment takes two steps: the auth subaction returns SS_AUTH_DONE with the offered
  // temp_device for the user, then confirm_auth with backup_type 1 brings the status to SS_IDLE.
  void enrol(const testserver::TestServer& server, const std::string& password = "secret") {
    const Json::Value offered = redirect(R"("subaction": "auth", "address": ")" + addressOf(server) +
                                         R"(", "username": "alice", "password": ")" + password + R"(")");
    ASSERT_EQ(SS_AUTH_DONE, offered["status"].asInt()) << offered.toStyledString();
    EXPECT_EQ("alice", offered["content"]["temp_device"]["user_name"].asString());
    const Json::Value confirmed = redirect(R"("subaction": "confirm_auth", "backup_type": 1)");
    ASSERT_EQ(SS_IDLE, confirmed["status"].asInt()) << confirmed.toStyledString();
  }
};

TEST_F(EnrolmentE2E, PasswordEnrolmentThenTokenLoginAfterRestart) {
  auto server = startServer("cb-e2e", R"({"username": "alice", "password": "secret"})");
  start(true);
  // A freshly installed service with no connection reports SS_AUTH_IDLE.
  const Json::Value fresh = send(R"({"action": "get_status"})");
  EXPECT_EQ(SS_AUTH_IDLE, fresh["status"].asInt());

  enrol(*server);
  const Json::Value info = send(R"({"action": "get_connection_info"})");
  EXPECT_EQ(addressOf(*server), info["connection"]["address"].asString());
  EXPECT_EQ("alice", info["connection"]["username"].asString());
  EXPECT_EQ(SS_IDLE, send(R"({"action": "get_status"})")["status"].asInt());

  // The install is kept so that the database survives into the restart; the token and the pin are
  // then read while the service is stopped.
  stop(false);
  const std::string token = systemValue("SELECT token FROM connection_table;");
  EXPECT_FALSE(token.empty());
  // The server's certificate pin is stored under a key built from its `cb_id`, here
  // "server_signature.cb-e2e".
  EXPECT_EQ(warden_test::sharedCertificatePin(),
            systemValue("SELECT value FROM system_table WHERE key = 'server_signature.cb-e2e';"));
  // The raw file bytes are searched, so the password may appear in no table or column at all.
  EXPECT_EQ(std::string::npos, testsupport::readFile(data_ + "/system-db.sqlite").find("secret"))
      << "no password is stored";

  start(false);
  // The loop checks once a second, up to kLoginWaitSeconds times, and ends as soon as the server
  // has two auth requests and the service reports SS_IDLE.
  bool idle = false;
  for (int i = 0; i < kLoginWaitSeconds && !idle; ++i) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    idle = requestsOf(*server, "auth").size() == 2 && send(R"({"action": "get_status"})")["status"].asInt() == SS_IDLE;
  }
  EXPECT_TRUE(idle);
  const std::vector<PObject> logins = requestsOf(*server, "auth");
  ASSERT_EQ(2u, logins.size());
  // logins[0] is the enrolment with the password; logins[1] is the login after the restart, which
  // carries only the token stored at enrolment.
  EXPECT_TRUE(logins[0].hasMember("password"));
  EXPECT_FALSE(logins[1].hasMember("password"));
  EXPECT_EQ(token, logins[1]["token"].asString());
  stop(true);
  EXPECT_EQ(std::string::npos, testsupport::readFile(data_ + "/log.txt").find("secret"));
  EXPECT_EQ(std::string::npos, testsupport::readFile(data_ + "/log.txt").find(token));
}

// Stopping cuts the exchanges in flight (a long poll is held by the server); that is no error,
// and the service's stream encoding writes no lines of its own.
TEST_F(EnrolmentE2E, ANormalStopLeavesNoErrorInTheLog) {
  auto server = startServer("cb-e2e", R"({"username": "alice", "password": "secret"})");
  start(true);
  enrol(*server);
  // At least one long poll must reach the server first, so that the stop really cuts an exchange
  // in flight.
  for (int i = 0; i < kLoginWaitSeconds && requestsOf(*server, "long_poll").empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  ASSERT_FALSE(requestsOf(*server, "long_poll").empty());
  stop(true);
  const std::string log = testsupport::readFile(data_ + "/log.txt");
  EXPECT_EQ(std::string::npos, log.find("[ERROR]")) << log;
  EXPECT_EQ(std::string::npos, log.find("stream(")) << log;
}

TEST_F(EnrolmentE2E, AccountCommandsAndAnEditToAnotherServer) {
  auto server = startServer("cb-e2e", R"({"admin_username": "root", "admin_password": "toor"})");
  auto other = startServer("cb-other", "{}");
  start(true);
  enrol(*server);

  const Json::Value edited = redirect(R"("subaction": "edit_connection", "address": ")" + addressOf(*other) +
                                      R"(", "username": "alice", "password": "secret")");
  EXPECT_EQ(SS_IDLE, edited["status"].asInt());
  // The other server has another `cb_id`. The edit is answered with error 53250 while the status
  // stays SS_IDLE, and that server never receives an auth request, so no credentials reach it.
  EXPECT_EQ(53250, edited["content"]["error"]["code"].asInt());
  EXPECT_TRUE(requestsOf(*other, "auth").empty());

  const Json::Value portal = send(R"({"action": "get_portal_link"})");
  EXPECT_EQ("https://127.0.0.1:5001/", portal["url"].asString());
  ASSERT_EQ(1u, requestsOf(*server, "get_portal_link").size());
  // The server records the request's address as the host alone, without the port.
  EXPECT_EQ("127.0.0.1", requestsOf(*server, "get_portal_link")[0]["address"].asString());

  // Logout returns null until auth_admin succeeds with the admin_username and admin_password from
  // this server's script (root/toor). After that, one unlink_connection reaches the server.
  EXPECT_TRUE(send(R"({"action": "logout"})").isNull()) << "refused without an administrator";
  EXPECT_EQ(SS_IDLE, send(R"({"action": "get_status"})")["status"].asInt());
  const Json::Value admin = send(R"({"action": "auth_admin", "username": "root", "password": "toor"})");
  EXPECT_FALSE(admin.isMember("error")) << admin.toStyledString();
  send(R"({"action": "logout"})");
  EXPECT_EQ(1u, requestsOf(*server, "unlink_connection").size());

  // After the logout the service is back to SS_AUTH_IDLE, has no logs from log_id 0 and no
  // connection info. Once it is stopped, connection_table holds no rows.
  const Json::Value status = send(R"({"action": "get_status", "log_id": 0})");
  EXPECT_EQ(SS_AUTH_IDLE, status["status"].asInt());
  EXPECT_TRUE(status["content"]["logs"].isNull()) << status.toStyledString();
  EXPECT_TRUE(send(R"({"action": "get_connection_info"})").isNull());
  stop(true);
  EXPECT_EQ("", systemValue("SELECT token FROM connection_table;"));
  EXPECT_EQ("0", systemValue("SELECT count(*) FROM connection_table;"));
}

}  // namespace
