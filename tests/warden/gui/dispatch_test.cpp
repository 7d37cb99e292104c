/*
 * Checks ServiceHandlerRegistry::dispatch, which finds the entry for the request's "action" string
 * and checks the current status against that entry's allowed and denied lists. It then makes a
 * fresh handler from the entry's prototype and passes on the handler's result. Real actions go
 * through the shared singleton registry. Tests of the rules build their own registry from
 * CountingHandler prototypes, whose counters show how many handlers were made, destroyed and run.
 * A refused request returns -1, leaves the response null and logs one line, with password values
 * masked.
 */
#include "warden/gui/service_handler_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/base/service_status.h"
#include "tests/warden/support/agent_fixture.h"
#include "warden/state/service_state.h"

namespace {

// Counts the handler objects made and destroyed, and answers with a fixed result.
struct Counters {
  int made = 0;
  int destroyed = 0;
  int handled = 0;
};

// create() is how the registry gets a handler for each request. It builds a copy that shares the
// same counters and result, so made counts the prototype plus every copy.
class CountingHandler : public ServiceHandler {
 public:
  CountingHandler(Counters* counters, int result) : counters_(counters), result_(result) {
    ++counters_->made;
  }
  ~CountingHandler() override { ++counters_->destroyed; }
  std::unique_ptr<ServiceHandler> create() const override {
    return std::make_unique<CountingHandler>(counters_, result_);
  }
  // Copies the request's action into "partial" so a test can see whether the response written by a
  // failing handler survives dispatch.
  int handle(const PObject& request, PObject& response) override {
    ++counters_->handled;
    response["partial"] = request["action"];
    return result_;
  }

 private:
  Counters* counters_;
  int result_;
};

// Puts a CountingHandler in as the prototype. The state lists default to empty, and the tests that
// leave them empty expect the handler to run whatever the status.
ServiceHandlerEntry countingEntry(Counters* counters, int result, std::vector<int> allowed = {},
                                  std::vector<int> denied = {}) {
  ServiceHandlerEntry entry;
  entry.prototype = std::make_unique<CountingHandler>(counters, result);
  entry.allowed_states = std::move(allowed);
  entry.denied_states = std::move(denied);
  return entry;
}

PObject requestFor(const std::string& action) {
  PObject request;
  request["action"] = action;
  return request;
}

class DispatchTest : public agent_test::AgentTest {
 protected:
  // Writes the code with empty content through STATUS_SLOT_BOTH; the state check in dispatch then
  // compares against this code.
  static void setStatus(int code) {
    ServiceState::getInstance().setStatus(STATUS_SLOT_BOTH, code, PObject());
  }
};

TEST_F(DispatchTest, RequestsWithoutActionAreRefused) {
  ServiceHandlerRegistry& registry = ServiceHandlerRegistry::getInstance();
  PObject no_action;
  no_action["password"] = "hunter2";
  // A bare string, a null object and a map without "action" each count as having no action. The
  // map's logged form must show the password as asterisks and never its value.
  const std::vector<PObject> requests = {PObject("get_status"), PObject(), no_action};
  for (const PObject& request : requests) {
    PObject response;
    EXPECT_EQ(-1, registry.dispatch(request, response));
    EXPECT_TRUE(response.isNull());
  }
  EXPECT_EQ(3, countLogLines("No action in request '"));
  EXPECT_EQ(1, countLogLines("\"password\": \"********\""));
  EXPECT_EQ(0, countLogLines("hunter2"));
}

TEST_F(DispatchTest, UnknownActionsAreRefusedWithANullAnswer) {
  ServiceHandlerRegistry& registry = ServiceHandlerRegistry::getInstance();
  PObject integer_action;
  integer_action["action"] = 5;
  // Action names must match exactly, so an empty name, a name with changed case and an
  // unregistered name are all refused. An integer action is logged as its text, "5".
  const std::vector<std::pair<PObject, std::string>> requests = {
      {requestFor(""), ""},
      {requestFor("Get_status"), "Get_status"},
      {requestFor("unlink_connection"), "unlink_connection"},
      {integer_action, "5"},
  };
  for (const auto& request : requests) {
    PObject response;
    EXPECT_EQ(-1, registry.dispatch(request.first, response));
    EXPECT_TRUE(response.isNull());
    EXPECT_EQ(1, countLogLines("No handler registered for action '" + request.second + "'"))
        << request.second;
  }
}

TEST_F(DispatchTest, ServiceActionsRunInEveryStatus) {
  ServiceHandlerRegistry& registry = ServiceHandlerRegistry::getInstance();
  const int statuses[] = {SS_UNKNOWN, SS_AUTH_IDLE, SS_AUTH_DONE, SS_IDLE, SS_IDLE_EDIT_CONN,
                          SS_BACKUP_UPLOAD, SS_RESTORE, SS_ERROR};
  // Every status, including SS_UNKNOWN and SS_ERROR, is set in turn through both slots before the
  // same actions are dispatched.
  for (int status : statuses) {
    setStatus(status);
    PObject response;
    EXPECT_EQ(0, registry.dispatch(requestFor("get_status"), response)) << status;
    EXPECT_EQ(static_cast<uint64_t>(status), response["status"].asUInt64());
    PObject info_response;
    EXPECT_EQ(0, registry.dispatch(requestFor("get_connection_info"), info_response));
    // The account commands are refused by their own handlers, never by the state check.
    for (const char* action : {"auth_admin", "get_portal_link", "logout"}) {
      PObject account_response;
      registry.dispatch(requestFor(action), account_response);
    }
  }
  // Across all eight statuses, none of these actions may hit the state refusal.
  EXPECT_EQ(0, countLogLines("is not in allow state"));
}

TEST_F(DispatchTest, RedirectsOnlyCarryTheAuthenticationSteps) {
  Counters counters;  // outlives the registry's prototypes
  ServiceHandlerRegistry registry;
  registry.add("redirect", countingEntry(&counters, 0));

  // For "redirect", a content type of "auth" with one of these four subactions reaches the
  // handler, so handled ends at 4.
  for (const char* subaction : {"auth", "confirm_auth", "cancel_auth", "edit_connection"}) {
    PObject request = requestFor("redirect");
    request["content"]["type"] = "auth";
    request["content"]["subaction"] = subaction;
    PObject response;
    EXPECT_EQ(0, registry.dispatch(request, response)) << subaction;
  }
  EXPECT_EQ(4, counters.handled);

  std::vector<PObject> refused;
  // Wrong types, empty values and values with changed case ("Auth", "AUTH"), missing content, an
  // integer subaction and a request carrying a password are each refused before any handler runs,
  // so handled stays at 4.
  for (const char* type : {"update_agent", "routine", "test_connection", "", "Auth"}) {
    PObject request = requestFor("redirect");
    request["content"]["type"] = type;
    request["content"]["subaction"] = "auth";
    refused.push_back(request);
  }
  for (const char* subaction : {"routine", "", "AUTH"}) {
    PObject request = requestFor("redirect");
    request["content"]["type"] = "auth";
    request["content"]["subaction"] = subaction;
    refused.push_back(request);
  }
  PObject no_content = requestFor("redirect");
  refused.push_back(no_content);
  PObject integer_subaction = requestFor("redirect");
  integer_subaction["content"]["type"] = "auth";
  integer_subaction["content"]["subaction"] = 1;
  refused.push_back(integer_subaction);
  PObject secret = requestFor("redirect");
  secret["content"]["type"] = "update_agent";
  secret["content"]["password"] = "hunter2";
  refused.push_back(secret);

  for (const PObject& request : refused) {
    PObject response;
    EXPECT_EQ(-1, registry.dispatch(request, response)) << request.toString();
    EXPECT_TRUE(response.isNull());
  }
  EXPECT_EQ(4, counters.handled);
  // Each refused request gives exactly one refusal line, and the request carrying a password must
  // not put its value into the log.
  EXPECT_EQ(static_cast<int>(refused.size()), countLogLines("is not accepted for action 'redirect'"));
  EXPECT_EQ(0, countLogLines("hunter2"));
}

TEST_F(DispatchTest, StateListsAdmitAndRefuse) {
  Counters allowed_counters;
  Counters denied_counters;
  ServiceHandlerRegistry registry;
  registry.add("only_idle", countingEntry(&allowed_counters, 0, {SS_IDLE}));
  registry.add("not_in_backup", countingEntry(&denied_counters, 0, {}, {SS_BACKUP_UPLOAD}));

  setStatus(SS_BACKUP_UPLOAD);
  PObject response;
  EXPECT_EQ(-1, registry.dispatch(requestFor("only_idle"), response));
  EXPECT_TRUE(response.isNull());
  // The allow list refuses a status that is not on it, and the deny list refuses a status that is
  // on it. Both refusals use the same "not in allow state" wording.
  EXPECT_EQ(1, countLogLines("Current state (12291) is not in allow state of action 'only_idle'"));
  EXPECT_EQ(-1, registry.dispatch(requestFor("not_in_backup"), response));
  EXPECT_EQ(1,
            countLogLines("Current state (12291) is not in allow state of action 'not_in_backup'"));
  EXPECT_TRUE(response.isNull());
  EXPECT_EQ(0, allowed_counters.handled + denied_counters.handled);

  // With SS_IDLE both entries pass: it is on the allow list and not on the deny list.
  setStatus(SS_IDLE);
  EXPECT_EQ(0, registry.dispatch(requestFor("only_idle"), response));
  EXPECT_EQ(0, registry.dispatch(requestFor("not_in_backup"), response));
  EXPECT_EQ(1, allowed_counters.handled);
  EXPECT_EQ(1, denied_counters.handled);
}

TEST_F(DispatchTest, EachRequestGetsAFreshHandlerAndFailuresKeepTheirAnswer) {
  Counters counters;  // outlives the registry's prototypes
  ServiceHandlerRegistry registry;
  registry.add("failing", countingEntry(&counters, -1));
  registry.add("positive", countingEntry(&counters, 7));

  PObject response;
  // A handler result of -1 makes dispatch log the failure and return -1, but what the handler
  // wrote to the response stays.
  EXPECT_EQ(-1, registry.dispatch(requestFor("failing"), response));
  EXPECT_EQ("failing", response["partial"].asString());
  EXPECT_EQ(1, countLogLines("Failed to handle request"));
  PObject second;
  // A positive handler result, 7, comes back from dispatch as 0.
  EXPECT_EQ(0, registry.dispatch(requestFor("positive"), second));
  EXPECT_EQ(0, registry.dispatch(requestFor("positive"), second));

  // Two prototypes, then one fresh handler per request, each gone when dispatch returns.
  EXPECT_EQ(5, counters.made);
  // made is 5, from 2 prototypes plus 3 request handlers. Only those 3 are destroyed here, since
  // the prototypes live until the registry leaves scope.
  EXPECT_EQ(3, counters.destroyed);
  EXPECT_EQ(3, counters.handled);
}

}  // namespace
