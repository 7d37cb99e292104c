// The start-up login with the stored token, against the pinned certificate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/warden/account/account_fixture.h"
#include "warden/connection/connection.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/system_db.h"
#include "warden/events/auth_handler.h"
#include "warden/events/auth_server_pin.h"
#include "warden/events/self_update_pacing.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"

namespace {

using account_test::AccountTest;

// Each test gets its own handler and calls it directly, so the start-up login runs on the test's
// thread without going through the event list.
class TokenLoginTest : public AccountTest {
 protected:
  // A connection as enrolment leaves it, loaded the way the service's start does (no pin in
  // the holder yet), and the start-up event.
  Event storeAndStart(const testserver::TestServer& server, const std::string& pin_cert_signature) {
    // The row is written to SystemDB before the holder is set. An empty signature stores no pin,
    // which is the case AConnectionStoredWithoutPinLearnsIt needs.
    ConnectionSetting connection;
    connection.server_name = addressOf(server);
    connection.server_ip = "127.0.0.1";
    connection.server_port = server.port();
    connection.username = "alice";
    connection.cb_id = "cb-1";
    connection.token = "tok-1";
    EXPECT_EQ(0, SystemDB::instance().addConnection(connection, ProxySetting()));
    if (!pin_cert_signature.empty()) {
      EXPECT_EQ(0, storeServerPin("cb-1", pin_cert_signature));
    }
    ConnectionHolder::getInstance().setSettings(connection, ProxySetting(), TunnelSetting());
    ServiceState::getInstance().setToken("tok-1");

    // The event carries the stored token and an empty password, and the login then sends only the
    // token.
    Event event;
    event.action = "auth";
    event.params["subaction"] = "auth";
    event.params["address"] = connection.server_name;
    event.params["port"] = connection.server_port;
    event.params["token"] = connection.token;
    event.params["username"] = connection.username;
    event.params["password"] = "";
    return event;
  }

  // Drains the whole list. pop returns false once the list is empty, so the result is every event
  // the handler queued, oldest first.
  static std::vector<Event> takeQueued() {
    std::vector<Event> events;
    Event event;
    while (EventList::getInstance().pop(event)) events.push_back(event);
    return events;
  }


  AuthHandler handler_;
};

// The account answer gives token "tok-1" for server "cb-1", matching what storeAndStart stores.
const char kAccountScript[] = R"({"cb_id": "cb-1", "actions": {"account": {"answer": {"token": "tok-1"}}}})";

// With the pin matching the server's signature, the login succeeds and the agent slot becomes
// SS_IDLE. Four events are then queued in a fixed order.
TEST_F(TokenLoginTest, StoredTokenLogsInOverThePinnedCertificate) {
  auto server = startServer(kAccountScript);
  ASSERT_EQ(0, handler_.handle(storeAndStart(*server, signatureOf(0))));
  EXPECT_EQ(SS_IDLE, slotStatus(STATUS_SLOT_AGENT));
  EXPECT_EQ(signatureOf(0), holderPin());

  const std::vector<PObject> logins = requestsOf(*server, "auth");
  ASSERT_EQ(1u, logins.size());
  EXPECT_EQ("tok-1", logins[0]["token"].asString());
  EXPECT_FALSE(logins[0].hasMember("password"));
  EXPECT_EQ("alice", logins[0]["username"].asString());

  std::vector<std::string> actions;
  for (const Event& event : takeQueued()) actions.push_back(event.action);
  EXPECT_EQ((std::vector<std::string>{"get_running_task_result", "update_task", "update_running_task", "routine"}),
            actions);
}

// The "auth" answer overrides the account's token and id. Both replace the stored ones, the pin is
// saved again under "cb-2", and the new token is never logged.
TEST_F(TokenLoginTest, ANewTokenOrServerIdIsStored) {
  auto server = startServer(R"({"cb_id": "cb-1", "actions": {"account": {"answer": {"token": "tok-1"}},
                                "auth": {"answer": {"token": "tok-2", "cb_id": "cb-2"}}}})");
  ASSERT_EQ(0, handler_.handle(storeAndStart(*server, signatureOf(0))));
  ConnectionSetting connection;
  ASSERT_TRUE(stored(&connection));
  EXPECT_EQ("tok-2", connection.token);
  EXPECT_EQ("cb-2", connection.cb_id);
  EXPECT_EQ("tok-2", ServiceState::getInstance().getToken());
  std::string pin;
  EXPECT_EQ(0, loadServerPin("cb-2", &pin));
  EXPECT_EQ(signatureOf(0), pin);
  EXPECT_EQ(0, countLogLines("tok-2"));
}

// An empty token and an empty cb_id in the answer do not overwrite anything: the stored row and
// the state keep "tok-1" and "cb-1".
TEST_F(TokenLoginTest, AnAnswerWithoutTokenKeepsTheStoredOne) {
  auto server = startServer(R"({"cb_id": "cb-1", "actions": {"account": {"answer": {"token": "tok-1"}},
                                "auth": {"answer": {"token": "", "cb_id": ""}}}})");
  ASSERT_EQ(0, handler_.handle(storeAndStart(*server, signatureOf(0))));
  ConnectionSetting connection;
  ASSERT_TRUE(stored(&connection));
  EXPECT_EQ("tok-1", connection.token);
  EXPECT_EQ("cb-1", connection.cb_id);
  EXPECT_EQ("tok-1", ServiceState::getInstance().getToken());
}

// The server presents signature 0 while the stored pin is signature 1. The handler fails with
// SS_ERROR, no request carries the token, no "auth" request is sent and nothing is queued.
TEST_F(TokenLoginTest, AnotherCertificateGetsNoToken) {
  auto server = startServer(kAccountScript, 0);
  EXPECT_EQ(-1, handler_.handle(storeAndStart(*server, signatureOf(1))));
  EXPECT_EQ(SS_ERROR, slotStatus(STATUS_SLOT_AGENT));
  for (const testserver::RequestRecord& record : server->requests()) {
    EXPECT_FALSE(record.request.hasMember("token")) << record.action;
    EXPECT_NE("auth", record.action);
  }
  // The holder goes back to the stored connection with its pin.
  EXPECT_EQ(signatureOf(1), holderPin());
  EXPECT_TRUE(takeQueued().empty());
}

// With no pin stored, a successful login saves the server's signature under "cb-1" and puts it in
// the holder.
TEST_F(TokenLoginTest, AConnectionStoredWithoutPinLearnsIt) {
  auto server = startServer(kAccountScript);
  std::string pin;
  ASSERT_EQ(0, handler_.handle(storeAndStart(*server, "")));
  EXPECT_EQ(0, loadServerPin("cb-1", &pin));
  EXPECT_EQ(signatureOf(0), pin);
  EXPECT_EQ(signatureOf(0), holderPin());
}

// Error 16385 makes both logins fail and records the code in the agent slot. Only one update_agent
// is queued, marked unique and without retry.
TEST_F(TokenLoginTest, AgentTooOldQueuesOneUpdate) {
  auto server = startServer(R"({"cb_id": "cb-1", "actions": {"auth": {"error": {"code": 16385, "reason": "old"}}}})");
  const Event event = storeAndStart(*server, signatureOf(0));
  EXPECT_EQ(-1, handler_.handle(event));
  EXPECT_EQ(-1, handler_.handle(event));
  int code = 0;
  PObject content;
  ServiceState::getInstance().getStatus(STATUS_SLOT_AGENT, code, content);
  EXPECT_EQ(SS_ERROR, code);
  EXPECT_EQ(16385u, content["error"]["code"].asUInt64());
  const std::vector<Event> queued = takeQueued();
  ASSERT_EQ(1u, queued.size());
  EXPECT_EQ("update_agent", queued[0].action);
  EXPECT_EQ("start", queued[0].params["subaction"].asString());
  EXPECT_FALSE(queued[0].retry);
  EXPECT_TRUE(queued[0].unique);

  // After an attempt that failed, the logins tried again start none until its pause is over.
  bool first = false;
  // After failed() marks an update attempt as failed, a further login queues no update. reset()
  // then clears the pacing so it does not carry over to other tests.
  SelfUpdatePacing::instance().failed(&first);
  EXPECT_EQ(-1, handler_.handle(event));
  SelfUpdatePacing::instance().reset();
  EXPECT_TRUE(takeQueued().empty());
}

// The script issues no token, so the stored "tok-1" is unknown to the server. Code 4106 lands in
// the agent slot while the row stays stored.
TEST_F(TokenLoginTest, UnknownTokenIsTheServersError) {
  auto server = startServer(R"({"cb_id": "cb-1"})");
  EXPECT_EQ(-1, handler_.handle(storeAndStart(*server, signatureOf(0))));
  int code = 0;
  PObject content;
  ServiceState::getInstance().getStatus(STATUS_SLOT_AGENT, code, content);
  EXPECT_EQ(SS_ERROR, code);
  EXPECT_EQ(4106u, content["error"]["code"].asUInt64());
  ConnectionSetting connection;
  EXPECT_TRUE(stored(&connection)) << "a refused login keeps the stored connection";
}

// A missing subaction, "AUTH" in other case and "logout" each return 0. No request is sent and
// both status slots stay 0.
TEST_F(TokenLoginTest, OtherSubactionsDoNothing) {
  auto server = startServer(kAccountScript);
  for (const char* subaction : {"", "AUTH", "logout"}) {
    Event event;
    event.action = "auth";
    if (*subaction != '\0') event.params["subaction"] = subaction;
    EXPECT_EQ(0, handler_.handle(event)) << subaction;
  }
  EXPECT_EQ(0u, server->requestCount());
  EXPECT_EQ(0, slotStatus(STATUS_SLOT_AGENT));
  EXPECT_EQ(0, slotStatus(STATUS_SLOT_SYNC_RESULT));
}

}  // namespace
