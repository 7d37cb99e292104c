// The forms of "redirect" and what its answer may carry; the login answers' version check.
#include <gtest/gtest.h>

#include "tests/warden/account/account_fixture.h"
#include "warden/events/auth_requests.h"
#include "warden/gui/service_redirect_handler.h"
#include "warden/state/event_list.h"

namespace {

using account_test::AccountTest;

// The workers are not started here, so a dispatched redirect leaves its event in EventList, where
// the test can pop and inspect it.
class RedirectTest : public AccountTest {};

// The request has the shape the handler reads: action "redirect", with type and subaction inside
// "content".
PObject redirectRequest(const std::string& type, const std::string& subaction) {
  PObject request;
  request["action"] = "redirect";
  request["content"]["type"] = type;
  request["content"]["subaction"] = subaction;
  return request;
}

// The request is sent with and without auto_retry. Either way dispatch returns 0 with a null
// response, and the single queued event copies the content's address into its params, takes retry
// from auto_retry, is not unique and has event_id 0.
TEST_F(RedirectTest, WithoutSynchronizationTheEventIsQueuedAndNothingAnswered) {
  for (const bool auto_retry : {false, true}) {
    PObject request = redirectRequest("auth", "auth");
    request["content"]["address"] = "backup.example";
    if (auto_retry) request["auto_retry"] = 1;
    PObject response;
    EXPECT_EQ(0, dispatch(request, response));
    EXPECT_TRUE(response.isNull());
    Event event;
    ASSERT_TRUE(EventList::getInstance().pop(event));
    EXPECT_EQ("auth", event.action);
    EXPECT_EQ(auto_retry, event.retry);
    EXPECT_FALSE(event.unique);
    EXPECT_EQ(0u, event.event_id);
    EXPECT_EQ("backup.example", event.params["address"].asString());
    // The popped event is finished by its seq before the next round queues another.
    EventList::getInstance().finish(event.seq);
  }
}

// A wrong type, a wrong subaction, a subaction under the wrong type and empty fields are each
// refused with -1 and a null response, and none of them queues an event.
TEST_F(RedirectTest, OnlyTheAuthenticationStepsAreQueued) {
  const PObject refused[] = {redirectRequest("update_agent", "start"), redirectRequest("auth", "logout"),
                             redirectRequest("routine", "auth"), redirectRequest("", "")};
  for (const PObject& request : refused) {
    ServiceRedirectHandler handler;
    PObject response;
    EXPECT_EQ(-1, handler.handle(request, response)) << request.toString();
    EXPECT_TRUE(response.isNull());
  }
  EXPECT_EQ(0u, EventList::getInstance().pendingCount());
}

// answerContent drops conn_info's token and password (even an empty one), the top-level token and
// each temp_device list entry's proxy_password. A non-empty proxy password is masked as eight
// asterisks, and every other field is kept.
TEST_F(RedirectTest, AnswersCarryNoSecrets) {
  PObject content;
  content["conn_info"]["server_name"] = "backup.example";
  content["conn_info"]["token"] = "tok-1";
  content["conn_info"]["password"] = "";
  content["proxy_info"]["password"] = "proxy-secret";
  content["proxy_info"]["user_name"] = "bob";
  content["temp_device"]["list"].asArray().push_back(PObject());
  content["temp_device"]["list"].asArray()[0]["proxy_password"] = "x";
  content["temp_device"]["list"].asArray()[0]["name"] = "kept";
  content["token"] = "tok-2";

  const PObject answer = ServiceRedirectHandler::answerContent(content);
  EXPECT_EQ("backup.example", answer["conn_info"]["server_name"].asString());
  EXPECT_FALSE(answer["conn_info"].hasMember("token"));
  EXPECT_FALSE(answer["conn_info"].hasMember("password"));
  EXPECT_EQ("********", answer["proxy_info"]["password"].asString());
  EXPECT_EQ("bob", answer["proxy_info"]["user_name"].asString());
  EXPECT_FALSE(answer["temp_device"]["list"][0].hasMember("proxy_password"));
  EXPECT_EQ("kept", answer["temp_device"]["list"][0]["name"].asString());
  EXPECT_FALSE(answer.hasMember("token"));

  // An empty proxy password stays empty rather than masked, and null content gives a null answer.
  PObject no_proxy_password;
  no_proxy_password["proxy_info"]["password"] = "";
  EXPECT_EQ("", ServiceRedirectHandler::answerContent(no_proxy_password)["proxy_info"]["password"].asString());
  EXPECT_TRUE(ServiceRedirectHandler::answerContent(PObject()).isNull());
}

// The content is nested under "next" ten levels past kMaxAnswerDepth, and the value at the bottom
// must be missing from the answer's text.
TEST_F(RedirectTest, DeepAnswersAreCut) {
  PObject content;
  PObject* level = &content;
  // Each step moves the pointer into a new "next" member, so at the end it points at the deepest
  // one.
  for (int i = 0; i < ServiceRedirectHandler::kMaxAnswerDepth + 10; ++i) level = &(*level)["next"];
  *level = "bottom";
  const PObject answer = ServiceRedirectHandler::answerContent(content);
  EXPECT_EQ(std::string::npos, answer.toString().find("bottom"));
}

// checkLoginAnswerVersion changes the answer in place. A build of 571 or more leaves it as it is.
// A lower build sets 16386 over any error, and a missing build sets 16386 only when the server
// sent no error of its own.
TEST(LoginAnswerVersion, BuildsBelow571BecomeVersionErrors) {
  struct Case {
    const char* answer_json_like;  // for the message only
    bool has_build;
    const char* build;
    bool has_error;
    uint64_t expected_code;  // 0: no error
  };
  const Case cases[] = {
      {"build 621", true, "621", false, 0},
      {"build 571", true, "571", false, 0},
      {"build 570", true, "570", false, 16386},
      {"no build", false, "", false, 16386},
      {"refusal with build 621", true, "621", true, 4098},
      {"refusal with build 500", true, "500", true, 16386},
      {"refusal without build", false, "", true, 4098},
  };
  for (const Case& c : cases) {
    PObject answer;
    if (c.has_build) answer["server"]["package_version"]["build"] = c.build;
    if (c.has_error) {
      answer["error"]["code"] = 4098;
      answer["error"]["reason"] = "bad";
    }
    auth_requests::checkLoginAnswerVersion(answer);
    const PObject& checked = answer;
    EXPECT_EQ(c.expected_code, checked["error"]["code"].asUInt64()) << c.answer_json_like;
    // The reason is checked for refusals only: it stays "bad" even where the code is replaced with
    // 16386.
    if (c.has_error) {
      EXPECT_EQ("bad", checked["error"]["reason"].asString()) << c.answer_json_like;
    }
  }
}

}  // namespace
