/*
 * Tests ServerRequester through the ConnectionHolder and ServiceState singletons. connect()
 * installs settings that point at the test server with a chosen cb_id. The token comes from
 * ServiceState, and the stop and disconnected flags live there as well. The tests check the return
 * code, the response written, when the agent is marked disconnected, which identity reaches the
 * server, that tokens stay out of the log, which log level each action uses, and the mode of a
 * created download folder.
 */
#include "warden/connection/server_requester.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <memory>
#include <thread>

#include "common/base/error_code.h"
#include "tests/warden/connection/connection_test_support.h"
#include "warden/connection/connection_holder.h"
#include "warden/state/service_state.h"

namespace {

using conn_test::Certificates;
using conn_test::LogCapture;
using conn_test::settingsFor;
using testserver::ActionRule;

// The requester works on the process-wide holder and agent state; each test starts them over.
class ServerRequesterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(log_.ok());
    reset();
    server_ = conn_test::startServer(Certificates::get().server);
    ASSERT_NE(server_, nullptr);
  }
  void TearDown() override { reset(); }

  // Runs in both SetUp and TearDown, so a test that fails midway cannot leave a connection, token
  // or flag behind for the next one.
  static void reset() {
    ConnectionHolder::getInstance().clear();
    ServiceState& state = ServiceState::getInstance();
    state.setStopFlag(false);
    state.setDisconnected(false);
    state.setToken("");
  }

  void connect(const std::string& cb_id = "cb-9") {
    ConnectionSetting settings = settingsFor(server_->port());
    settings.cb_id = cb_id;
    ConnectionHolder::getInstance().setSettings(settings, ProxySetting(), TunnelSetting());
  }

  static PObject request(const std::string& action) {
    PObject r;
    r["action"] = action;
    return r;
  }

  LogCapture log_;
  std::unique_ptr<testserver::TestServer> server_;
};

TEST_F(ServerRequesterTest, WithoutAConnectionTheRequestFailsAndMarksTheAgentDisconnected) {
  PObject req = request("get_task");
  // The response starts non-null so the test can show that a failed request resets it to null.
  PObject response("stale");
  EXPECT_LT(ServerRequester::requestWithTimeout(req, response, ServerRequester::kDefaultTimeout), 0);
  EXPECT_TRUE(response.isNull());
  EXPECT_TRUE(ServiceState::getInstance().isDisconnected());
  EXPECT_EQ(log_.count("[ERROR] server_requester.cpp"), 1u);
}

TEST_F(ServerRequesterTest, RequestsCarryTheIdentityAndSecretsStayOutOfTheLog) {
  connect();
  // The token set here must reach the server but never appear in the log, and neither may the
  // token the server sends back.
  ServiceState::getInstance().setToken("tok-secret-1");
  ActionRule rule;
  PObject answer;
  answer["token"] = "srv-token-2";
  answer["task_list"].asArray();
  rule.answer = answer;
  server_->setAction("get_running_task", rule);

  PObject req = request("get_running_task");
  PObject response;
  ASSERT_EQ(ServerRequester::requestWithTimeout(req, response, ServerRequester::kDefaultTimeout), ERR_OK);
  EXPECT_EQ(response["token"].asString(), "srv-token-2");
  EXPECT_FALSE(ServiceState::getInstance().isDisconnected());

  const PObject received = server_->requests().back().request;
  EXPECT_EQ(received["token"].asString(), "tok-secret-1");
  EXPECT_EQ(received["cb_id"].asString(), "cb-9");
  EXPECT_EQ(received["agent"]["version"]["build"].asString(), "0621");
  // No device uuid is configured, so none is sent.
  EXPECT_FALSE(received["agent"].hasMember("device_uuid"));

  const std::string text = log_.text();
  EXPECT_EQ(text.find("tok-secret-1"), std::string::npos);
  EXPECT_EQ(text.find("srv-token-2"), std::string::npos);
  // A successful request writes two INFO lines from server_requester.cpp.
  EXPECT_EQ(log_.count("[INFO] server_requester.cpp"), 2u);
}

TEST_F(ServerRequesterTest, FrequentActionsAreLoggedAtDebugOnly) {
  connect();
  for (const char* action : {"heart_beat", "log_report"}) {
    SCOPED_TRACE(action);
    PObject req = request(action);
    PObject response;
    ASSERT_EQ(ServerRequester::requestWithTimeout(req, response, ServerRequester::kDefaultTimeout), ERR_OK);
  }
  // heart_beat and log_report each write two DEBUG lines, four in all, and no INFO line.
  EXPECT_EQ(log_.count("[DEBUG] server_requester.cpp"), 4u);
  EXPECT_EQ(log_.count("[INFO] server_requester.cpp"), 0u);
}

TEST_F(ServerRequesterTest, AnErrorAnswerIsASuccessForTheCaller) {
  connect();
  ActionRule rule;
  PObject error;
  error["code"] = 5;
  error["reason"] = "refused";
  rule.error = error;
  server_->setAction("auth_admin", rule);
  PObject req = request("auth_admin");
  PObject response;
  // An error map from the server still yields ERR_OK; the caller reads the error from the
  // response, and the agent stays connected.
  EXPECT_EQ(ServerRequester::requestWithTimeout(req, response, ServerRequester::kDefaultTimeout), ERR_OK);
  EXPECT_EQ(response["error"]["code"].asInteger(), 5u);
  EXPECT_FALSE(ServiceState::getInstance().isDisconnected());
}

TEST_F(ServerRequesterTest, StopFlagEndsAWaitingRequest) {
  connect();
  ActionRule hold;
  hold.hold = true;
  server_->setAction("long_poll", hold);
  std::thread stopper([this] {
    // Setting the service-wide stop flag once the request is held ends it with ERR_INT and marks
    // the agent disconnected.
    if (server_->waitForHeld(1, std::chrono::seconds(20))) ServiceState::getInstance().setStopFlag(true);
  });
  PObject req = request("long_poll");
  PObject response;
  ServerRequester::Options options;
  options.timeout = 600;
  EXPECT_EQ(ServerRequester::request(options, req, response), ERR_INT);
  stopper.join();
  EXPECT_TRUE(ServiceState::getInstance().isDisconnected());
}

TEST_F(ServerRequesterTest, DownloadFolderIsCreatedPrivate) {
  connect();
  tls_test::TempDir dir;
  ServerRequester::Options options;
  // The folder does not exist yet; the trailing slash names it as a directory.
  options.download_dir = dir.file("incoming") + "/";
  PObject req = request("get_log");
  PObject response;
  ASSERT_EQ(ServerRequester::request(options, req, response), ERR_OK);
  struct stat st {};
  ASSERT_EQ(::stat(dir.file("incoming").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // Masking with 0777 drops the file-type bits, leaving exactly owner read, write and execute.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

}  // namespace
