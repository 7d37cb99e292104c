// Password enrolment through "redirect": the offer, its confirmation, the branches the
// server's answers select, and the certificate pin learned on the way.
#include <gtest/gtest.h>

#include "tests/warden/account/account_fixture.h"
#include "warden/connection/connection.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/log_db.h"
#include "warden/events/auth_server_pin.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"

namespace {

using account_test::AccountTest;

// The workers are started for every test here, so the events that redirect queues are handled and
// its answers carry a status. Without them, as RedirectTest shows, the event only waits in the
// list.
class EnrolmentTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    startWorkers();
  }
};

// One script drives both steps: the account answer gives the token, the template and the user name
// that the offer echoes back, and "cb_id" names the server in the confirmation and the stored row.
TEST_F(EnrolmentTest, PasswordLoginOffersThenConfirmationStoresAndPins) {
  auto server = startServer(R"({"cb_id": "cb-7", "actions": {"account": {"answer": {
      "username": "alice", "password": "secret", "token": "tok-alice",
      "task_template": {"template_name": "Nightly"}}}}})");

  // The offer holds the token in ServiceState and the server's signature in the holder, but
  // nothing is written yet. The database row and the saved pin wait for confirm_auth.
  const PObject offered = redirect("auth", loginParams(*server));
  EXPECT_EQ(static_cast<uint64_t>(SS_AUTH_DONE), offered["status"].asUInt64());
  EXPECT_EQ("Nightly", offered["content"]["task_template"]["template_name"].asString());
  EXPECT_EQ("alice", offered["content"]["temp_device"]["user_name"].asString());
  EXPECT_EQ(addressOf(*server), offered["content"]["server_name"].asString());
  ConnectionSetting connection;
  EXPECT_FALSE(stored(&connection)) << "nothing is stored before the confirmation";
  EXPECT_EQ("tok-alice", ServiceState::getInstance().getToken());
  EXPECT_EQ(signatureOf(0), holderPin());

  // A first login has no token to send, so the request carries the password, an "otp" member and
  // the device's identity fields instead.
  const std::vector<PObject> logins = requestsOf(*server, "auth");
  ASSERT_EQ(1u, logins.size());
  EXPECT_EQ("secret", logins[0]["password"].asString());
  EXPECT_TRUE(logins[0].hasMember("otp"));
  EXPECT_EQ("4C4C4544-0000-1000-8000-000000000001", logins[0]["device_uuid"].asString());
  EXPECT_TRUE(logins[0].hasMember("host_name"));
  EXPECT_TRUE(logins[0].hasMember("os_name"));
  EXPECT_FALSE(logins[0].hasMember("token"));

  // The confirmation sends only backup_type. The token and cb_id it carries to the server come
  // from the login's answer kept in memory, and after it the agent slot returns to SS_IDLE.
  PObject confirm;
  confirm["backup_type"] = 2;
  const PObject confirmed = redirect("confirm_auth", confirm);
  EXPECT_EQ(static_cast<uint64_t>(SS_IDLE), confirmed["status"].asUInt64());
  EXPECT_EQ(SS_IDLE, slotStatus(STATUS_SLOT_AGENT));
  const std::vector<PObject> confirms = requestsOf(*server, "confirm_auth");
  ASSERT_EQ(1u, confirms.size());
  EXPECT_EQ(2u, confirms[0]["backup_type"].asUInt64());
  EXPECT_EQ("tok-alice", confirms[0]["token"].asString());
  EXPECT_EQ("cb-7", confirms[0]["cb_id"].asString());

  // The stored row holds the name, address, port, user, server id and token, but the password is
  // left empty. The pin is saved under the server's cb_id, "cb-7", so a later token login can
  // check it.
  ASSERT_TRUE(stored(&connection));
  EXPECT_EQ(addressOf(*server), connection.server_name);
  EXPECT_EQ("127.0.0.1", connection.server_ip);
  EXPECT_EQ(server->port(), connection.server_port);
  EXPECT_EQ("alice", connection.username);
  EXPECT_EQ("cb-7", connection.cb_id);
  EXPECT_EQ("tok-alice", connection.token);
  EXPECT_TRUE(connection.password.empty());
  std::string pin;
  EXPECT_EQ(0, loadServerPin("cb-7", &pin));
  EXPECT_EQ(signatureOf(0), pin);
  // Every request was sent over TLS, the password included.
  for (const testserver::RequestRecord& record : server->requests()) {
    // "encrypt_channel" is the one action skipped in this check; every other recorded request must
    // have been on TLS.
    if (record.action != "encrypt_channel") {
      EXPECT_TRUE(record.tls) << record.action;
    }
  }
  // Neither the password nor the token may reach the log, though both pass through the enrolment.
  EXPECT_EQ(0, countLogLines("secret"));
  EXPECT_EQ(0, countLogLines("tok-alice"));
}

// With auth_type 5 there is no offer to confirm. The row and pin are stored during "auth" itself,
// the status is SS_IDLE at once and no confirm_auth is ever sent.
TEST_F(EnrolmentTest, AuthType5StoresAtOnce) {
  auto server = startServer(R"({"cb_id": "cb-5", "actions": {"account": {"answer": {"auth_type": 5}}}})");
  const PObject answer = redirect("auth", loginParams(*server));
  EXPECT_EQ(static_cast<uint64_t>(SS_IDLE), answer["status"].asUInt64());
  EXPECT_FALSE(answer["content"].hasMember("temp_device"));
  ConnectionSetting connection;
  ASSERT_TRUE(stored(&connection));
  EXPECT_EQ("cb-5", connection.cb_id);
  EXPECT_FALSE(connection.token.empty());
  std::string pin;
  EXPECT_EQ(0, loadServerPin("cb-5", &pin));
  EXPECT_EQ(signatureOf(0), pin);
  EXPECT_TRUE(requestsOf(*server, "confirm_auth").empty());
  // Normal operation starts: the events that follow a connection are queued.
  EXPECT_EQ(SS_IDLE, slotStatus(STATUS_SLOT_AGENT));
}

// The server expects "314159". The first login sends no code and gets error 4101, the wrong
// "271828" gets 4102, and the right one gets SS_AUTH_DONE. The code is never written to the log.
TEST_F(EnrolmentTest, TwoStepCodeIsAskedForThenAccepted) {
  auto server = startServer(R"({"actions": {"account": {"answer": {"otp": "314159"}}}})");
  PObject answer = redirect("auth", loginParams(*server));
  EXPECT_EQ(static_cast<uint64_t>(SS_AUTH_ERROR), answer["status"].asUInt64());
  EXPECT_EQ(4101u, answer["content"]["error"]["code"].asUInt64());

  PObject params = loginParams(*server);
  params["otp"] = "271828";
  answer = redirect("auth", params);
  EXPECT_EQ(4102u, answer["content"]["error"]["code"].asUInt64());

  params["otp"] = "314159";
  answer = redirect("auth", params);
  EXPECT_EQ(static_cast<uint64_t>(SS_AUTH_DONE), answer["status"].asUInt64()) << answer.toString();
  EXPECT_EQ(0, countLogLines("314159"));
}

// The server's code and reason pass through to the answer unchanged, and the enrolment leaves no
// row, no pin in the holder and no token. The single log line carries both code and reason.
TEST_F(EnrolmentTest, WrongCredentialsAreTheServersError) {
  auto server = startServer(R"({"actions": {"account": {"answer": {"username": "alice", "password": "right"}}}})");
  const PObject answer = redirect("auth", loginParams(*server, "alice", "wrong"));
  EXPECT_EQ(static_cast<uint64_t>(SS_AUTH_ERROR), answer["status"].asUInt64());
  EXPECT_EQ(4098u, answer["content"]["error"]["code"].asUInt64());
  EXPECT_EQ("Password and username not matched", answer["content"]["error"]["reason"].asString());
  ConnectionSetting connection;
  EXPECT_FALSE(stored(&connection));
  EXPECT_EQ("(none)", holderPin()) << "a failed enrolment leaves no connection";
  EXPECT_EQ("", ServiceState::getInstance().getToken());
  EXPECT_EQ(1, countLogLines("Auth failed (4098: 'Password and username not matched')"));
}

TEST_F(EnrolmentTest, ServerBuildBelow571IsRefused) {
  struct Case {
    const char* build;
    uint64_t status;
    uint64_t code;
  };
  // "570" and the non-numeric "abc" are refused with 16386, while "571" is accepted and the
  // answer's error code reads 0.
  const Case cases[] = {{"570", SS_AUTH_ERROR, 16386}, {"571", SS_AUTH_DONE, 0}, {"abc", SS_AUTH_ERROR, 16386}};
  for (const Case& c : cases) {
    // Each case runs its own server whose script sets only the build.
    auto server = startServer(std::string(R"({"build": ")") + c.build + R"("})");
    const PObject answer = redirect("auth", loginParams(*server));
    EXPECT_EQ(c.status, answer["status"].asUInt64()) << c.build;
    EXPECT_EQ(c.code, answer["content"]["error"]["code"].asUInt64()) << c.build;
  }
}

// The address is read while the server runs, and the server is then stopped, so the connection
// test fails. Code 53248 appears both in the answer and in the agent's status slot.
TEST_F(EnrolmentTest, UnreachableServerReports53248InBothSlots) {
  auto server = startServer();
  const std::string address = addressOf(*server);
  server->stop();
  PObject params = loginParams(*server);
  params["address"] = address;
  const PObject answer = redirect("auth", params);
  EXPECT_EQ(static_cast<uint64_t>(SS_AUTH_ERROR), answer["status"].asUInt64());
  EXPECT_EQ(53248u, answer["content"]["error"]["code"].asUInt64());
  EXPECT_EQ(SS_AUTH_ERROR, slotStatus(STATUS_SLOT_AGENT));
  EXPECT_LE(1, countLogLines("Failed to test connection"));
}

// Cancelling an unconfirmed offer returns SS_AUTH_IDLE, clears the token and the holder's pin, and
// sends one unlink_connection carrying the token that was offered.
TEST_F(EnrolmentTest, CancelForgetsTheUnconfirmedEnrolment) {
  auto server = startServer();
  ASSERT_EQ(static_cast<uint64_t>(SS_AUTH_DONE), redirect("auth", loginParams(*server))["status"].asUInt64());
  // The token is taken before the cancel because the cancel clears it, and the unlink request is
  // compared against it.
  const std::string token = ServiceState::getInstance().getToken();
  const PObject answer = redirect("cancel_auth");
  EXPECT_EQ(static_cast<uint64_t>(SS_AUTH_IDLE), answer["status"].asUInt64());
  EXPECT_EQ("", ServiceState::getInstance().getToken());
  EXPECT_EQ("(none)", holderPin());
  const std::vector<PObject> unlinks = requestsOf(*server, "unlink_connection");
  ASSERT_EQ(1u, unlinks.size());
  EXPECT_EQ(token, unlinks[0]["token"].asString());
}

// Once an agent is enrolled, cancel_auth with nothing pending returns -1 and a null answer. It
// sends no unlink and keeps both the token and the pin.
TEST_F(EnrolmentTest, CancelIsRefusedForAnEnrolledAgent) {
  auto server = startServer();
  enrol(*server);
  int result = 0;
  const PObject answer = redirect("cancel_auth", PObject(), &result);
  EXPECT_EQ(-1, result);
  EXPECT_TRUE(answer.isNull());
  EXPECT_TRUE(requestsOf(*server, "unlink_connection").empty());
  EXPECT_NE("", ServiceState::getInstance().getToken());
  EXPECT_NE("(none)", holderPin());
}

// A fresh auth on an enrolled agent leaves an offer pending, and only that offer makes cancel_auth
// succeed.
TEST_F(EnrolmentTest, ReEnrolmentOfAnEnrolledAgentMayBeCancelled) {
  auto server = startServer();
  enrol(*server);
  ASSERT_EQ(static_cast<uint64_t>(SS_AUTH_DONE), redirect("auth", loginParams(*server))["status"].asUInt64());
  // The result starts at -1, so reading 0 proves that the call wrote it.
  int result = -1;
  const PObject answer = redirect("cancel_auth", PObject(), &result);
  EXPECT_EQ(0, result);
  EXPECT_EQ(static_cast<uint64_t>(SS_AUTH_IDLE), answer["status"].asUInt64());
}

}  // namespace
