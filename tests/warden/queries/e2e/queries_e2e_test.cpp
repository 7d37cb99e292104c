// The server queries and the self-update in the real warden program, under the
// directory-backed service manager, against a test server in this process: a stored
// connection logs in at start-up, the server's events and answers reach the handlers, and
// the desktop program's view (the loopback client) shows what they stored.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/installer/installer.h"
#include "tests/support/file_text.h"
#include "tests/warden/queries/installer_stub.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/service_process_fixture.h"
#include "tests/warden/support/test_servers.h"
#include "testserver/core/event_loop_backend.h"
#include "testserver/core/query_installer_download.h"
#include "testserver/core/test_server.h"
#include "warden/connection/settings/connection_setting.h"
#include "warden/connection/settings/proxy_setting.h"
#include "warden/db/log_db.h"
#include "warden/db/system_db.h"

namespace {

using query_test::InstallerRecord;
using warden_test::answerRule;
using warden_test::RunResult;

constexpr const char kUuid[] = "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9";
constexpr const char kToken[] = "tok-e2e";
constexpr const char kCbId[] = "testserver-0001";
constexpr int kVersionTooLow = 16385;
constexpr auto kWait = std::chrono::seconds(60);
constexpr auto kPoll = std::chrono::milliseconds(50);
constexpr size_t kPackageBytes = 200 * 1024;
// No descriptor of this number is open in the service; the stand-in installer reports on it.
constexpr int kUnusedFd = 200;

bool waitUntil(const std::function<bool()>& condition) { return warden_test::waitUntil(condition, kWait, kPoll); }

class QueriesEndToEnd : public warden_test::ServiceProcessTest {
 protected:
  QueriesEndToEnd() : ServiceProcessTest("queries", kUuid) {}

  void SetUp() override {
    ServiceProcessTest::SetUp();
    tmp_ = dir_.path() + "/tmp";
    records_ = dir_.path() + "/records";
    stub_ = dir_.path() + "/installer-stub";
    ASSERT_EQ(0, mkdir(tmp_.c_str(), 0700));
    ASSERT_EQ(0, mkdir(records_.c_str(), 0700));
    ASSERT_TRUE(query_test::writeInstallerStub(stub_, records_, kUnusedFd));
    env_.push_back(std::string(platform::kInstallerVariable) + "=" + stub_);
    env_.push_back("TMPDIR=" + tmp_);

    server_ = warden_test::newTestServer(warden_test::sharedCertificate());
    backend_ = std::make_shared<testserver::EventLoopBackend>();
    testserver::EventLoopBackend::addTo(backend_, *server_);
    account(R"({"token": ")" + std::string(kToken) + R"("})");
    ASSERT_EQ(0, server_->start()) << server_->lastError();
  }
  void stopPeers() override {
    if (backend_) backend_->stop();
    if (server_) server_->stop();
    query_test::releaseInstallers(records_);
  }

  void account(const std::string& json) { server_->setAction("account", answerRule(json)); }
  // Every heartbeat is told that the agent is too old (SPROTO_ERR_VERSION_TOO_LOW).
  void answerHeartbeatTooOld() {
    testserver::ActionRule rule;
    PObject error;
    error["code"] = kVersionTooLow;
    error["reason"] = "agent too old";
    rule.error = error;
    server_->setAction("heart_beat", rule);
  }

  // A connection enrolled earlier, stored where the service finds it at start-up, with the
  // service's INFO lines switched on.
  void storeConnection() {
    std::filesystem::create_directories(data_);
    SystemDB db;
    ASSERT_EQ(0, db.init(data_ + "/system-db.sqlite"));
    ConnectionSetting stored;
    stored.server_name = "127.0.0.1:" + std::to_string(server_->port());
    stored.server_ip = "127.0.0.1";
    stored.server_port = server_->port();
    stored.username = "alice";
    stored.cb_id = kCbId;
    stored.token = kToken;
    ASSERT_EQ(0, db.addConnection(stored, ProxySetting()));
    // An enrolled agent has kept the identity it enrolled with since its first start.
    ASSERT_EQ(0, db.setSystemValue("device_uuid", kUuid));
    LogDB log_db;
    ASSERT_EQ(0, log_db.init(data_ + "/log-db.sqlite"));
    ASSERT_TRUE(testsupport::writeFile(data_ + "/service.debug", "default_component = 6\n"));
  }

  std::string serviceLog() const { return dataLog(); }

  void installAndStart() {
    RunResult run = warden("install");
    ASSERT_EQ(0, run.exit_status) << run.output;
    run = warden("start");
    ASSERT_EQ(0, run.exit_status) << run.output << serviceLog();
  }
  void stopAndUninstall() {
    RunResult run = warden("stop");
    EXPECT_EQ(0, run.exit_status) << run.output;
    EXPECT_EQ(0, warden("uninstall").exit_status);
  }

  std::vector<PObject> requestsOf(const std::string& action, const std::string& subaction = "") const {
    return warden_test::requestsOf(*server_, action, subaction);
  }
  bool waitForRequest(const std::string& action, const std::string& subaction = "") {
    return waitUntil([&] { return !requestsOf(action, subaction).empty(); });
  }
  // Waits until the desktop program's status answer holds the text.
  bool statusShows(const std::string& text) {
    std::string last;
    const bool shown = waitUntil([&] {
      last = client(R"({"action": "get_status", "log_id": 0})").output;
      return last.find(text) != std::string::npos;
    });
    if (!shown) ADD_FAILURE() << "status never showed " << text << ": " << last;
    return shown;
  }

  // Serves `bytes` as the installer package after one "delay" answer.
  void serveInstaller(const std::string& bytes) {
    const std::string package = dir_.path() + "/served.msi";
    ASSERT_TRUE(testsupport::writeFile(package, bytes));
    testserver::InstallerDownloadOptions options;
    options.delays = 1;
    options.package_file = package;
    server_->addHandler("download_installer", testserver::installerDownloadHandler(options));
  }

  std::string tmp_;
  std::string records_;
  std::string stub_;
  std::unique_ptr<testserver::TestServer> server_;
  std::shared_ptr<testserver::EventLoopBackend> backend_;
};

TEST_F(QueriesEndToEnd, ServerQueriesReachTheAgent) {
  server_->setAction("get_running_task_result",
                     answerRule(R"({"backup_result": {"last_success_time": 1704103000,
                                                      "last_backup_status": "success"}})"));
  server_->setAction("get_log",
                     answerRule(R"({"logs": [{"type": 1102, "event": "{\"task_name\": \"from-server\"}"}]})"));
  storeConnection();
  installAndStart();

  // After the login the agent asks for the last run's result; the desktop program shows it.
  ASSERT_TRUE(waitForRequest("get_running_task_result")) << serviceLog();
  EXPECT_TRUE(statusShows("\"last_success_time\" : 1704103000"));
  EXPECT_TRUE(statusShows("\"last_backup_status\" : \"success\""));

  // A server event fetches the server's activity entries into the local log.
  backend_->queueEvent("get_log");
  ASSERT_TRUE(waitForRequest("get_log")) << serviceLog();
  EXPECT_TRUE(statusShows("from-server"));

  // The desktop program's administrator login finds the server silent and asks for a
  // connection test, which finds the same address and changes nothing.
  testserver::ActionRule silent;
  silent.drop = true;
  server_->setAction("auth_admin", silent);
  const RunResult admin = client(R"({"action": "auth_admin", "username": "root", "password": "pw"})");
  EXPECT_EQ(0, admin.exit_status) << admin.output;
  EXPECT_NE(std::string::npos, admin.output.find("53248")) << admin.output;
  const std::string log = serviceLog();
  EXPECT_NE(std::string::npos, log.find("TestConnectionHandler")) << log;
  EXPECT_EQ(std::string::npos, log.find("Update connection with new ip")) << log;
  EXPECT_EQ(std::string::npos, log.find("Failed to update connection table")) << log;
  EXPECT_TRUE(backend_->waitUntil([&] { return backend_->openEventCount() == 0; }, kWait))
      << "the get_log event was done";

  stopAndUninstall();
  // The fetched entry was never reported back to the server.
  for (const PObject& reported : backend_->reportedLogs()) {
    EXPECT_EQ(std::string::npos, reported.toString().find("from-server")) << reported.toString();
  }
}

TEST_F(QueriesEndToEnd, TooOldAgentInstallsTheServedPackage) {
  std::mt19937 generator(77);
  std::string bytes(kPackageBytes, '\0');
  for (char& c : bytes) c = static_cast<char>(generator());
  serveInstaller(bytes);
  answerHeartbeatTooOld();
  storeConnection();
  installAndStart();

  const std::vector<InstallerRecord> found = query_test::waitForInstallerRecords(records_, 1);
  ASSERT_EQ(1u, found.size()) << serviceLog();
  const InstallerRecord& record = found[0];
  ASSERT_EQ(3u, record.args.size());
  EXPECT_EQ("/i", record.args[0]);
  EXPECT_EQ("/quiet", record.args[2]);
  const std::string package = record.args[1];
  EXPECT_EQ(0u, package.rfind(tmp_ + "/harbrix-update-", 0)) << package;
  EXPECT_NE(std::string::npos, package.find("/Velmarin Harbrix Agent-2.0.5-0700-x64.msi")) << package;
  EXPECT_EQ(query_test::sha256Hex(bytes), record.fields.at("sha256"));
  EXPECT_EQ(record.fields.at("pid"), record.fields.at("sid"));
  EXPECT_EQ("no", record.fields.at("leak"));

  EXPECT_EQ(2u, requestsOf("download_installer", "start_download").size()) << "one delay, then the package";
  EXPECT_EQ(1u, requestsOf("download_installer", "finish_download").size());
  EXPECT_TRUE(requestsOf("download_installer", "finish_update").empty());
  stopAndUninstall();
}

TEST_F(QueriesEndToEnd, UpdateThatNeverDownloadsTellsTheServer) {
  server_->addHandler("download_installer", [](testserver::ActionContext& ctx) {
    if (ctx.request["subaction"].asString() == "start_download") return testserver::HandlerResult::kClose;
    return testserver::HandlerResult::kAnswer;
  });
  answerHeartbeatTooOld();
  storeConnection();
  installAndStart();

  ASSERT_TRUE(waitForRequest("download_installer", "finish_update")) << serviceLog();
  EXPECT_EQ(11u, requestsOf("download_installer", "start_download").size());
  EXPECT_TRUE(statusShows("\"type\" : 7016"));
  EXPECT_TRUE(query_test::installerRecords(records_).empty());

  // The heartbeat comes back after the failed attempt; each answer still says "too old", and
  // none of them starts the download again before the attempt's pause (minutes) is over.
  uint64_t failed_at = 0;
  for (const testserver::RequestRecord& record : server_->requests()) {
    if (record.action == "download_installer" && record.request["subaction"].asString() == "finish_update") {
      failed_at = record.seq;
      break;
    }
  }
  ASSERT_NE(0u, failed_at);
  constexpr size_t kHeartbeatsAfter = 3;
  EXPECT_TRUE(waitUntil([&] {
    size_t heartbeats = 0;
    for (const testserver::RequestRecord& record : server_->requests()) {
      heartbeats += record.seq > failed_at && record.action == "heart_beat";
    }
    return heartbeats >= kHeartbeatsAfter;
  })) << serviceLog();
  EXPECT_EQ(11u, requestsOf("download_installer", "start_download").size());
  // The failure is said once: one activity entry, one error line.
  const std::string status = client(R"({"action": "get_status", "log_id": 0})").output;
  size_t entries = 0;
  for (size_t at = status.find("\"type\" : 7016"); at != std::string::npos;
       at = status.find("\"type\" : 7016", at + 1)) {
    ++entries;
  }
  EXPECT_EQ(1u, entries) << status;
  const std::string log = serviceLog();
  EXPECT_EQ(log.find("The self-update failed;"), log.rfind("The self-update failed;")) << log;
  stopAndUninstall();
}

}  // namespace
