// "edit_connection" through "redirect": verified against the enrolled server's identity and
// certificate, then applied with the workers restarted.
#include <gtest/gtest.h>
#include <sqlite3.h>


#include "platform/paths/data_directory.h"
#include "tests/warden/account/account_fixture.h"
#include "warden/connection/connection.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/system_db_schema.h"
#include "warden/events/auth_server_pin.h"
#include "warden/state/service_state.h"
#include "warden/workers/worker_pool.h"

namespace {

using account_test::AccountTest;

// Every server started with this script has `cb_id` "cb-e", so any two of them count as the same
// server identity, and all of them accept alice/secret.
const char kServerScript[] = R"({"cb_id": "cb-e", "actions": {"account": {"answer": {
    "username": "alice", "password": "secret"}}}})";

class EditConnectionTest : public AccountTest {
 protected:
  // The workers are started after the base setup, for every test, because an edit is applied by
  // restarting them.
  void SetUp() override {
    AccountTest::SetUp();
    startWorkers();
  }
  // Enrols with a stored proxy password.
  void enrolWithProxyPassword(const testserver::TestServer& server) {
    // A real proxy password is stored at enrolment, so that editParams' "********" can be shown to
    // keep it.
    PObject params = loginParams(server);
    params["proxy_ip"] = "10.9.9.9";
    params["proxy_port"] = 3128;
    params["proxy_password"] = "proxy-secret";
    ASSERT_EQ(static_cast<uint64_t>(SS_AUTH_DONE), redirect("auth", params)["status"].asUInt64());
    ASSERT_EQ(static_cast<uint64_t>(SS_IDLE), redirect("confirm_auth")["status"].asUInt64());
  }
  // The edit dialog's request for the server, sending the proxy password placeholder back.
  static PObject editParams(const testserver::TestServer& server, const std::string& password = "secret") {
    PObject params = loginParams(server, "alice", password);
    params["proxy_ip"] = "10.9.9.9";
    params["proxy_port"] = 3128;
    params["proxy_password"] = "********";
    return params;
  }
};

TEST_F(EditConnectionTest, AnotherAddressOfTheSameServerIsApplied) {
  auto first = startServer(kServerScript);
  enrolWithProxyPassword(*first);
  ConnectionSetting before;
  ASSERT_TRUE(stored(&before));
  auto second = startServer(kServerScript);  // the same server (identity and certificate) elsewhere

  // The answer's conn_info holds no token and no password, and the proxy password comes back
  // masked, never as the stored value.
  const PObject answer = redirect("edit_connection", editParams(*second));
  EXPECT_EQ(static_cast<uint64_t>(SS_IDLE), answer["status"].asUInt64()) << answer.toString();
  const PObject& content = answer["content"];
  EXPECT_EQ(addressOf(*second), content["conn_info"]["server_name"].asString());
  EXPECT_FALSE(content["conn_info"].hasMember("token"));
  EXPECT_FALSE(content["conn_info"].hasMember("password"));
  EXPECT_EQ("********", content["proxy_info"]["password"].asString());
  EXPECT_EQ(std::string::npos, answer.toString().find("proxy-secret"));

  ConnectionSetting after;
  ProxySetting proxy;
  ASSERT_TRUE(stored(&after, &proxy));
  EXPECT_EQ(addressOf(*second), after.server_name);
  EXPECT_EQ(second->port(), after.server_port);
  EXPECT_EQ("cb-e", after.cb_id);
  // The token from the login to the second server replaces both the stored token and the one held
  // by ServiceState.
  EXPECT_NE(before.token, after.token);
  EXPECT_EQ("proxy-secret", proxy.password) << "the placeholder keeps the stored proxy password";
  EXPECT_EQ(after.token, ServiceState::getInstance().getToken());
  EXPECT_EQ(signatureOf(0), holderPin());
  EXPECT_EQ(SS_IDLE, slotStatus(STATUS_SLOT_AGENT));

  const std::vector<PObject> logins = requestsOf(*second, "auth");
  ASSERT_EQ(1u, logins.size());
  // The edit's login is marked is_edit_connection 1, carries the stored `cb_id` and no token, so
  // it is made with the password.
  EXPECT_EQ(1u, logins[0]["is_edit_connection"].asUInt64());
  EXPECT_EQ("cb-e", logins[0]["cb_id"].asString());
  EXPECT_FALSE(logins[0].hasMember("token"));

  // The workers run again: the next request is handled.
  ASSERT_FALSE(ServiceState::getInstance().isStopping());
  // The answer SS_AUTH_DONE shows that the restarted workers handle events again.
  EXPECT_EQ(static_cast<uint64_t>(SS_AUTH_DONE), redirect("auth", loginParams(*second))["status"].asUInt64());
}

TEST_F(EditConnectionTest, AnotherServerIdGives53250AndNoLogin) {
  auto first = startServer(kServerScript);
  enrol(*first);
  ConnectionSetting before;
  ASSERT_TRUE(stored(&before));
  auto other = startServer(R"({"cb_id": "cb-other"})");

  const PObject answer = redirect("edit_connection", editParams(*other));
  EXPECT_EQ(static_cast<uint64_t>(SS_IDLE), answer["status"].asUInt64());
  EXPECT_EQ(53250u, answer["content"]["error"]["code"].asUInt64());
  EXPECT_TRUE(requestsOf(*other, "auth").empty());
  ConnectionSetting after;
  ASSERT_TRUE(stored(&after));
  // ConnectionSetting's equality shows that nothing stored changed.
  EXPECT_EQ(before, after);
}

TEST_F(EditConnectionTest, TheSameIdBehindAnotherCertificateGetsNoPassword) {
  auto first = startServer(kServerScript);
  enrol(*first);
  // This server has the same `cb_id` but, as the test's name says, another certificate.
  auto impostor = startServer(kServerScript, 1);

  const PObject answer = redirect("edit_connection", editParams(*impostor));
  EXPECT_EQ(53248u, answer["content"]["error"]["code"].asUInt64());
  // Every request the impostor recorded, whatever its action, is checked for a password.
  for (const testserver::RequestRecord& record : impostor->requests()) {
    EXPECT_FALSE(record.request.hasMember("password")) << record.action;
  }
  ConnectionSetting after;
  ASSERT_TRUE(stored(&after));
  EXPECT_EQ(addressOf(*first), after.server_name);
}

TEST_F(EditConnectionTest, ARefusedLoginKeepsTheConnection) {
  auto first = startServer(kServerScript);
  enrol(*first);
  ConnectionSetting before;
  ASSERT_TRUE(stored(&before));
  auto second = startServer(kServerScript);
  const PObject answer = redirect("edit_connection", editParams(*second, "wrong"));
  EXPECT_EQ(static_cast<uint64_t>(SS_IDLE), answer["status"].asUInt64());
  EXPECT_EQ(4098u, answer["content"]["error"]["code"].asUInt64());
  ConnectionSetting after;
  ASSERT_TRUE(stored(&after));
  EXPECT_EQ(before, after);
  // The refusal is logged exactly once, with the server's code and message.
  EXPECT_EQ(1, countLogLines("Edit connection failed (4098: 'Password and username not matched')"));
}

// Stands in for a verified edit, so that only the storing of the redirect request can fail.
class VerifiedEdit : public AsyncHandler {
 public:
  // For any other subaction this returns 0 and sets nothing. For an edit it publishes
  // SS_IDLE_EDIT_CONN with a conn_info whose token is "tok-edited", which the test later finds in
  // ServiceState even though storing failed.
  int handle(const Event& event) override {
    if (event.params["subaction"].asString() != "edit_connection") return 0;
    ConnectionSetting connection;
    connection.server_name = "backup.example:5510";
    connection.server_ip = "192.0.2.1";
    connection.server_port = 5510;
    connection.cb_id = "cb-e";
    connection.token = "tok-edited";
    PObject content;
    content["conn_info"] = connection.toPObject();
    content["proxy_info"] = ProxySetting().toPObject();
    ServiceState::getInstance().setStatus(STATUS_SLOT_SYNC_RESULT, SS_IDLE_EDIT_CONN, content);
    return 0;
  }
};

// The file is opened read-write without a create flag. The 10000 ms busy timeout lets a lock held
// by the service's own connection be waited for, instead of failing at once with SQLITE_BUSY.
void runOnSystemDb(const std::string& sql) {
  sqlite3* db = nullptr;
  const std::string path = platform::DataDirectory() + "/system-db.sqlite";
  ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr));
  sqlite3_busy_timeout(db, 10000);
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr)) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The pool is rebuilt with a table whose only entry, "auth", is VerifiedEdit, so the edit reaches
// no server. The stop flag is cleared again before start, and the test later checks that the
// service is not stopping.
TEST_F(EditConnectionTest, WorkersRestartWhenStoringTheEditFails) {
  WorkerPool& workers = WorkerPool::getInstance();
  ServiceState::getInstance().setStopFlag(true);
  workers.stop();
  ServiceState::getInstance().setStopFlag(false);
  workers.setDefaultTables({{"auth", makeAsyncHandler<VerifiedEdit>}}, RunningTaskTable());
  workers.start();

  // Dropping connection_table makes the storing of the edit fail. The schema's init script is then
  // run to create it again, for the steps that follow and for teardown.
  runOnSystemDb("DROP TABLE connection_table;");
  int result = 0;
  const PObject answer = redirect("edit_connection", PObject(), &result);
  runOnSystemDb(system_db_schema::initScript());

  EXPECT_EQ(-1, result);
  EXPECT_TRUE(answer.isNull());
  EXPECT_EQ(1, countLogLines("Failed to update connection"));
  EXPECT_FALSE(ServiceState::getInstance().isStopping());
  // ServiceState already holds the edited token, set before the storing failed.
  EXPECT_EQ("tok-edited", ServiceState::getInstance().getToken());
  // A worker still takes the next event.
  ServiceState::getInstance().setStatus(STATUS_SLOT_SYNC_RESULT, 0, PObject());
  const PObject next = redirect("confirm_auth", PObject(), &result);
  EXPECT_EQ(0, result);
  EXPECT_EQ(0u, next["status"].asUInt64());
}

}  // namespace
