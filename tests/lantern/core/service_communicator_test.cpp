/*
 * Tests ServiceCommunicator, which takes requests from GlobalConnecter's sigQueryService, sends
 * each one to warden on the port read from shared memory, and hands the answer back to its
 * requester through sigQueryServiceDone. The fixture's fake warden gives the answer that script()
 * fixes for an action and records every request it receives; ask() sends one request and waits for
 * its answer. The tests cover how answers are stamped, when the service-status file answers
 * without warden, queue order, looking up the port for each request, failure logging with secrets
 * masked, and the time-out for each action.
 */
#include "lantern/ui-agent/service_communicator.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>

#include "lantern/ui-agent/global_connecter.h"
#include "tests/lantern/support/loopback_fixture.h"
#include "tests/support/file_text.h"

// Its own namespace, so the using-directive below stays in this source (the sources of a
// program share translation units).
namespace service_communicator_test {
namespace {

using lanterntest::FakeWarden;
using namespace std::chrono_literals;

using CommunicatorTest = lanterntest::LoopbackFixture;

// A request holding only its action, which is enough for the fake warden to pick its scripted
// answer.
PObject Request(const char* action) {
  PObject request;
  request["action"] = action;
  return request;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Whatever action warden's answer names is overwritten with the request's action, and the
// request's own fields, such as log_id, reach warden unchanged.
TEST_F(CommunicatorTest, AnswerIsStampedWithTheActionAndGoesToItsRequester) {
  PObject answer;
  answer["status"] = SS_IDLE;
  answer["action"] = "something_else";
  warden->script("get_status", {answer, 0, false});
  QObject requester;
  PObject request = Request("get_status");
  request["log_id"] = 7;
  const auto got = ask(&requester, request);
  ASSERT_TRUE(got.has_value());
  const PObject& response = *got;
  EXPECT_EQ(response["action"].asString(), "get_status");
  EXPECT_EQ(response["status"].asInteger(), static_cast<unsigned>(SS_IDLE));
  const auto requests = warden->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(static_cast<const PObject&>(requests[0])["log_id"].asInteger(), 7u);
}

// For redirect, the answer's action and subaction are taken from the request's content.type and
// content.subaction, not from warden.
TEST_F(CommunicatorTest, RedirectAnswerCarriesTheRequestsTypeAndSubaction) {
  PObject answer;
  answer["action"] = "bogus";
  answer["subaction"] = "bogus";
  answer["status"] = SS_AUTH_DONE;
  warden->script("redirect", {answer, 0, false});
  PObject request = Request("redirect");
  request["synchronization"] = true;
  request["content"]["type"] = "auth";
  request["content"]["subaction"] = "confirm_auth";
  request["content"]["backup_type"] = 2;
  QObject requester;
  const auto got = ask(&requester, request);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ((*got)["action"].asString(), "auth");
  EXPECT_EQ((*got)["subaction"].asString(), "confirm_auth");
  EXPECT_EQ((*got)["status"].asInteger(), static_cast<unsigned>(SS_AUTH_DONE));
}

// The update state is read from service-status: only the exact first line counts.
TEST_F(CommunicatorTest, UpdateStateAnswersConnectionInfoWithoutContactingWarden) {
  // Only an exact first line counts: "updating" without a newline matches, while a capital letter,
  // a leading space or an empty file sends the request to warden.
  const struct {
    const char* file;
    const char* update_status;  // null: the request goes to warden
  } cases[] = {
      {"updating", "updating"},
      {"updating\n", "updating"},
      {"update_error\nmore\n", "update_error"},
      {"Updating\n", nullptr},
      {" updating\n", nullptr},
      {"running\n", nullptr},
      {"", nullptr},
  };
  PObject connection;
  connection["connection"]["address"] = "backup.example";
  warden->script("get_connection_info", {connection, 0, false});
  // Counts the requests that should have reached warden, checked after every case.
  size_t sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    FakeWarden::writeServiceStatus(dataDir(), c.file);
    QObject requester;
    const auto got = ask(&requester, Request("get_connection_info"));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ((*got)["action"].asString(), "get_connection_info");
    if (c.update_status != nullptr) {
      EXPECT_EQ((*got)["update_status"].asString(), c.update_status);
      // A locally answered request carries only the update state, not the scripted connection.
      EXPECT_FALSE(got->hasMember("connection"));
    } else {
      ++sent;
      EXPECT_FALSE(got->hasMember("update_status"));
      EXPECT_EQ((*got)["connection"]["address"].asString(), "backup.example");
    }
    EXPECT_EQ(warden->requests().size(), sent);
  }
  // Other actions always go to warden.
  FakeWarden::writeServiceStatus(dataDir(), "updating\n");
  QObject requester;
  ASSERT_TRUE(ask(&requester, Request("get_status")).has_value());
  EXPECT_EQ(warden->requests().size(), sent + 1);
}

TEST_F(CommunicatorTest, RequestsAreAnsweredOneAtATimeInQueueOrder) {
  // The first answer is held back for 150 ms, yet the second request is still answered after it,
  // because requests are handled one at a time.
  warden->script("get_status", {PObject(), 150, false});
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  QSignalSpy done(hub, &GlobalConnecter::sigQueryServiceDone);
  QObject first;
  QObject second;
  emit hub->sigQueryService(&first, Request("get_status"));
  emit hub->sigQueryService(&second, Request("get_portal_link"));
  for (int i = 0; i < 1000 && done.size() < 2; ++i) done.wait(10);
  ASSERT_EQ(done.size(), 2);
  EXPECT_EQ(done.at(0).at(0).value<const QObject*>(), &first);
  EXPECT_EQ(done.at(0).at(1).value<PObject>()["action"].asString(), "get_status");
  EXPECT_EQ(done.at(1).at(0).value<const QObject*>(), &second);
  EXPECT_EQ(done.at(1).at(1).value<PObject>()["action"].asString(), "get_portal_link");
}

TEST_F(CommunicatorTest, PortIsReadAnewForEveryRequest) {
  QObject requester;
  ASSERT_TRUE(ask(&requester, Request("get_status")).has_value());
  const int old_port = warden->port();
  // After the port moves, the very next request finds the new port with no restart.
  const int new_port = warden->movePort();
  ASSERT_NE(new_port, old_port);
  EXPECT_EQ(ServiceCommunicator::getServicePort(), new_port);
  ASSERT_TRUE(ask(&requester, Request("get_status")).has_value());
  EXPECT_EQ(warden->requests().size(), 2u);
}

// Each failure gives the requester no answer and leaves its own line in the UI log.
TEST_F(CommunicatorTest, FailuresAreLoggedAndReportedWithoutRequester) {
  QObject requester;
  // Dropped answer: the connection closes in the middle.
  warden->script("get_status", {PObject(), 0, true});
  EXPECT_FALSE(ask(&requester, Request("get_status")).has_value());
  EXPECT_TRUE(Contains(testsupport::readFile(uiLog()), "Failed to recv response from service"));

  // Not listening: the stale port is refused.
  const int stale = warden->port();
  warden->refuse();
  EXPECT_FALSE(ask(&requester, Request("get_status")).has_value());
  EXPECT_TRUE(Contains(testsupport::readFile(uiLog()),
                       "Failed to connect to service at port " + std::to_string(stale)));

  // No shared memory: warden is not running at all.
  warden->removeSharedMemory();
  // Without shared memory the port is -1; the communicator still tries it and logs both the
  // connect failure and the query failure.
  EXPECT_EQ(ServiceCommunicator::getServicePort(), -1);
  EXPECT_FALSE(ask(&requester, Request("get_status")).has_value());
  const std::string log = testsupport::readFile(uiLog());
  EXPECT_TRUE(Contains(log, "[ERROR] ../ui-agent/service-communicator("));
  EXPECT_TRUE(Contains(log, "Fail to connect snapshot service"));
  EXPECT_TRUE(Contains(log, "Failed to connect to service at port -1"));
  EXPECT_TRUE(Contains(log, "Failed to query service '"));
}

// The logged request masks every secret with *** but keeps the non-secret user name.
TEST_F(CommunicatorTest, FailedRequestIsLoggedWithoutItsSecrets) {
  warden->refuse();
  PObject request = Request("redirect");
  request["password"] = "TopLevelSecret";
  request["otp"] = "";
  request["content"]["type"] = "auth";
  request["content"]["subaction"] = "edit_connection";
  request["content"]["username"] = "alice";
  request["content"]["password"] = "ContentSecret";
  request["content"]["otp"] = "123456";
  request["content"]["proxy"]["proxy_password"] = "ProxySecret";
  QObject requester;
  EXPECT_FALSE(ask(&requester, request).has_value());
  const std::string log = testsupport::readFile(uiLog());
  EXPECT_TRUE(Contains(log, "Failed to query service"));
  EXPECT_TRUE(Contains(log, "***"));
  EXPECT_TRUE(Contains(log, "alice"));
  for (const char* secret : {"TopLevelSecret", "ContentSecret", "123456", "ProxySecret"}) {
    EXPECT_FALSE(Contains(log, secret)) << secret;
  }
}

// hidePassword returns masked text and leaves the PObject itself unchanged; it reaches secrets at
// the top level, in content and inside arrays.
TEST(HidePasswordTest, MasksOnlyNonEmptySecretsAndLeavesTheRequestAlone) {
  PObject request;
  request["action"] = "auth_admin";
  request["password"] = "p1";
  request["otp"] = "";
  request["content"]["password"] = "p2";
  request["content"]["proxy_password"] = "p3";
  request["content"]["list"].asArray().push_back(PObject());
  request["content"]["list"].asArray()[0]["token"] = "t1";
  const std::string text = ServiceCommunicator::hidePassword(request);
  for (const char* secret : {"p1", "p2", "p3", "t1"}) EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  EXPECT_NE(text.find("***"), std::string::npos);
  EXPECT_NE(text.find("auth_admin"), std::string::npos);
  const PObject& unchanged = request;
  EXPECT_EQ(unchanged["password"].asString(), "p1");
  EXPECT_EQ(unchanged["otp"].asString(), "");
  PObject empty_otp;
  empty_otp["otp"] = "";
  // When the only secret is empty, the text equals the plain rendering, so nothing is masked.
  EXPECT_EQ(ServiceCommunicator::hidePassword(empty_otp), PObject(empty_otp).toString());
}

// redirect and auth_admin wait for warden's synchronous step; the others keep the usual limit.
TEST(CommunicatorTimeoutTest, SynchronousStepsWaitFarLonger) {
  // Both synchronous actions get the long limit, which the last check keeps at ten minutes or
  // more.
  for (const char* action : {"redirect", "auth_admin"}) {
    EXPECT_EQ(ServiceCommunicator::timeoutFor(Request(action)), ServiceCommunicator::kSynchronousStepTimeoutSeconds);
  }
  for (const char* action : {"get_status", "get_connection_info", "logout", "get_portal_link", ""}) {
    // Every other action, including an empty one, gets 60 seconds.
    EXPECT_EQ(ServiceCommunicator::timeoutFor(Request(action)), 60u);
  }
  EXPECT_GE(ServiceCommunicator::kSynchronousStepTimeoutSeconds, 10u * 60u);
}

}  // namespace
}  // namespace service_communicator_test
