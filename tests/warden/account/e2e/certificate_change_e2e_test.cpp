// A server that comes back with another certificate, with the real warden program: the agent
// keeps refusing it (the connection test too) and says why with both fingerprints, `warden forget-server` drops the
// connection and its pin (as root only), and the agent enrols again through the loopback.
#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/base/service_status.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/support/other_user.h"
#include "tests/support/process.h"
#include "tests/warden/support/service_process_fixture.h"
#include "tests/warden/support/test_servers.h"
#include "testserver/core/test_server.h"

namespace {

constexpr const char kUuid[] = "7A1B2C3D-4E5F-4A6B-9C7D-8E9FA0B1C2D3";
constexpr const char kCbId[] = "cb-renewed";
constexpr int kConnectionError = 0xD000;
constexpr auto kWait = std::chrono::seconds(60);
constexpr auto kPoll = std::chrono::milliseconds(300);

// The fingerprint as the openssl command prints it ("AA:BB:...").
std::string opensslSha256(const std::string& cert) {
  std::string out;
  EXPECT_EQ(0, testsupport::runProgram({"openssl", "x509", "-noout", "-fingerprint", "-sha256", "-in", cert}, &out));
  const size_t at = out.find('=');
  if (at == std::string::npos) return std::string();
  std::string value = out.substr(at + 1);
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  return value;
}

class CertificateChangeE2E : public warden_test::ServiceProcessTest {
 protected:
  CertificateChangeE2E() : ServiceProcessTest("cert-change", kUuid) {}

  void stopPeers() override {
    if (server_) server_->stop();
  }

  void startServer(int certificate, uint16_t port) {
    server_ = warden_test::newTestServer(warden_test::sharedCertificate(certificate), port);
    server_->setScript(warden_test::scriptFrom(
        std::string(R"({"cb_id": ")") + kCbId + R"(", "actions": {"account": {"answer": {"auth_type": 5}}, )" +
        R"("heart_beat": {"answer": {"server": {"package_version": {"build": "621"}}}}, )" +
        R"("long_poll": {"delay_ms": 500, "answer": {"has_event": 0}}}})"));
    ASSERT_EQ(0, server_->start()) << server_->lastError();
  }

  Json::Value enrol() {
    return send(R"({"action": "redirect", "synchronization": 1, "content": {"type": "auth", "subaction": "auth", )"
                R"("address": "127.0.0.1:)" + std::to_string(server_->port()) +
                R"(", "username": "alice", "password": "secret"}})");
  }

  // The server with its first certificate, and the service enrolled with it.
  void startEnrolled() {
    startServer(0, 0);
    ASSERT_EQ(0, warden("install").exit_status);
    ASSERT_EQ(0, warden("start").exit_status);
    ASSERT_EQ(SS_IDLE, enrol()["status"].asInt());
  }

  // Polls get_status until `done` says yes; the last answer.
  template <typename Done>
  Json::Value statusUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    Json::Value status;
    while (std::chrono::steady_clock::now() < deadline) {
      status = send(R"({"action": "get_status", "log_id": 0})");
      if (done(status)) break;
      std::this_thread::sleep_for(kPoll);
    }
    return status;
  }

  std::string storedCount(const std::string& where) const {
    return systemValue("SELECT count(*) FROM system_table WHERE " + where + ";");
  }

  std::unique_ptr<testserver::TestServer> server_;
};

TEST_F(CertificateChangeE2E, AChangedCertificateIsShownThenForgottenByRootAndEnrolledAgain) {
  ASSERT_NO_FATAL_FAILURE(startEnrolled());
  const uint16_t port = server_->port();
  ASSERT_EQ(SS_IDLE, statusUntil([](const Json::Value& s) { return s["status"].asInt() == SS_IDLE; })["status"].asInt());

  const std::string stored = opensslSha256(warden_test::sharedCertificate(0).cert);
  const std::string presented = opensslSha256(warden_test::sharedCertificate(1).cert);
  ASSERT_FALSE(stored.empty());
  ASSERT_NE(stored, presented);

  // The server renews its certificate: same address, same identifier, another key.
  server_->stop();
  startServer(1, port);
  const Json::Value status = statusUntil([](const Json::Value& s) {
    return s["status"].asInt() == SS_ERROR && s["content"]["error"].isMember("presented_certificate_sha256");
  });
  ASSERT_EQ(SS_ERROR, status["status"].asInt()) << status.toStyledString();
  const Json::Value& error = status["content"]["error"];
  EXPECT_EQ(kConnectionError, error["code"].asInt());
  EXPECT_EQ("The server's certificate changed", error["reason"].asString());
  EXPECT_EQ(stored, error["stored_certificate_sha256"].asString());
  EXPECT_EQ(presented, error["presented_certificate_sha256"].asString());
  const std::string answer = status.toStyledString();
  EXPECT_NE(std::string::npos, answer.find("\"type\" : 7019")) << answer;
  const std::string log = dataLog();
  EXPECT_NE(std::string::npos, log.find(stored)) << log;
  EXPECT_NE(std::string::npos, log.find(presented)) << log;
  EXPECT_EQ("1", systemValue("SELECT count(*) FROM connection_table;"));

  // An administrator's question that finds no channel runs the connection test before it tries
  // again; neither the question nor the test's own request goes over the swapped channel.
  const Json::Value admin =
      send(R"({"action": "auth_admin", "username": "alice", "password": "secret", "otp": ""})");
  EXPECT_EQ(kConnectionError, admin["error"]["code"].asInt()) << admin.toStyledString();
  EXPECT_NE(std::string::npos, dataLog().find("TestConnection: Fail to FindConnection"));
  for (const testserver::RequestRecord& record : server_->requests()) {
    EXPECT_FALSE(record.tls) << record.action << " went over a channel with another certificate";
  }

  // Anyone but root is refused, and nothing changes. The other user runs a copy of the program,
  // since the build folder may be closed to it.
  testsupport::OtherUserFolder other;
  if (other.unavailable().empty()) {
    const std::string program = other.addProgram(testsupport::kWardenProgram, "warden");
    const warden_test::RunResult refused =
        warden_test::runWithEnv(other.command(program, {"forget-server"}), env_, dir_.path());
    EXPECT_NE(0, refused.exit_status);
    EXPECT_NE(std::string::npos, refused.output.find("only root")) << refused.output;
    EXPECT_EQ("1", systemValue("SELECT count(*) FROM connection_table;"));
    EXPECT_EQ("1", storedCount("key = 'server_signature." + std::string(kCbId) + "'"));
  }

  // Root drops connection and pin with the service running; it comes back without them.
  const warden_test::RunResult forgotten = warden("forget-server");
  ASSERT_EQ(0, forgotten.exit_status) << forgotten.output;
  EXPECT_EQ("0", systemValue("SELECT count(*) FROM connection_table;"));
  EXPECT_EQ("0", storedCount("key LIKE 'server_signature.%' OR key LIKE 'server_certificate_sha256.%'"));
  EXPECT_EQ(SS_AUTH_IDLE, send(R"({"action": "get_status"})")["status"].asInt());

  // The wizard's enrolment now meets the new certificate as on first use.
  ASSERT_EQ(SS_IDLE, enrol()["status"].asInt());
  EXPECT_EQ(warden_test::sharedCertificatePin(1),
            systemValue("SELECT value FROM system_table WHERE key = 'server_signature." + std::string(kCbId) + "';"));
  EXPECT_EQ(presented,
            systemValue("SELECT value FROM system_table WHERE key = 'server_certificate_sha256." + std::string(kCbId) +
                        "';"));
  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

// The connection test of an edited connection meets the renewed certificate first, before any
// heartbeat: its notice, said once in the log and the activity, names the server and both
// fingerprints as the heartbeat's would.
TEST_F(CertificateChangeE2E, AChangedCertificateMetFirstByTheConnectionTestNamesTheServerAndBothFingerprints) {
  ASSERT_NO_FATAL_FAILURE(startEnrolled());
  const uint16_t port = server_->port();
  const std::string stored = opensslSha256(warden_test::sharedCertificate(0).cert);
  const std::string presented = opensslSha256(warden_test::sharedCertificate(1).cert);
  ASSERT_NE(stored, presented);

  server_->stop();
  startServer(1, port);
  const Json::Value edited = send(
      R"({"action": "redirect", "synchronization": 1, "content": {"type": "auth", "subaction": "edit_connection", )"
      R"("address": "127.0.0.1:)" + std::to_string(port) + R"(", "username": "alice", "password": "secret"}})");
  const Json::Value& error = edited["content"]["error"];
  EXPECT_EQ(kConnectionError, error["code"].asInt()) << edited.toStyledString();
  EXPECT_EQ(stored, error["stored_certificate_sha256"].asString());
  EXPECT_EQ(presented, error["presented_certificate_sha256"].asString());

  const std::string said = std::string("server '") + kCbId + "', stored certificate SHA-256 " + stored +
                           ", presented certificate SHA-256 " + presented;
  const std::string log = dataLog();
  EXPECT_NE(std::string::npos, log.find(said)) << log;
  EXPECT_EQ(log.find("The server's certificate changed: "), log.rfind("The server's certificate changed: ")) << log;
  const Json::Value logs = send(R"({"action": "get_status", "log_id": 0})")["content"]["logs"];
  size_t notices = 0;
  for (const Json::Value& entry : logs) {
    Json::Value event;
    if (!Json::Reader().parse(entry["event"].asString(), event) || !event.isMember("presented_certificate_sha256")) {
      continue;
    }
    ++notices;
    EXPECT_EQ(kCbId, event["cb_id"].asString());
    EXPECT_EQ(stored, event["stored_certificate_sha256"].asString());
    EXPECT_EQ(presented, event["presented_certificate_sha256"].asString());
  }
  EXPECT_EQ(1u, notices) << logs.toStyledString();
  for (const testserver::RequestRecord& record : server_->requests()) {
    EXPECT_FALSE(record.tls) << record.action << " went over a channel with another certificate";
  }
  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

// A service on the same data folder that this command's manager does not know (another manager
// folder): the drop would leave it running on the connection it holds, so nothing changes.
TEST_F(CertificateChangeE2E, ForgetServerChangesNothingWhileAnotherServiceHoldsTheDataFolder) {
  ASSERT_NO_FATAL_FAILURE(startEnrolled());
  const pid_t service = servicePid();
  ASSERT_GT(service, 0);

  std::vector<std::string> env = env_;
  for (std::string& entry : env) {
    if (entry.rfind("WARDEN_SCM=", 0) == 0) entry = "WARDEN_SCM=dir:" + dir_.file("other-scm");
  }
  const warden_test::RunResult refused = warden_test::runWithEnv({testsupport::kWardenProgram, "forget-server"}, env,
                                                                 dir_.path());
  EXPECT_EQ(1, refused.exit_status) << refused.output;
  EXPECT_NE(std::string::npos, refused.output.find("a service (pid " + std::to_string(service) +
                                                   ") runs on the data folder '" + data_ + "'; nothing changed"))
      << refused.output;
  EXPECT_EQ(SS_IDLE, send(R"({"action": "get_status"})")["status"].asInt());
  EXPECT_EQ(service, servicePid());
  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ("1", systemValue("SELECT count(*) FROM connection_table;"));
  EXPECT_EQ("1", storedCount("key = 'server_signature." + std::string(kCbId) + "'"));
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

// A question or a stray word after forget-server is no forget-server: the usage is printed and
// the running service keeps its connection and pin, never stopped meanwhile.
TEST_F(CertificateChangeE2E, ForgetServerWithAnyOtherWordKeepsTheConnection) {
  startServer(0, 0);
  ASSERT_EQ(0, warden("install").exit_status);
  ASSERT_EQ(0, warden("start").exit_status);
  ASSERT_EQ(SS_IDLE, enrol()["status"].asInt());
  const pid_t service = servicePid();
  struct Case {
    std::vector<std::string> words;
    int exit_status;
  };
  const Case cases[] = {
      {{"--help"}, 0}, {{"-h"}, 0}, {{"help"}, 0}, {{"--dry-run"}, 2}, {{"now"}, 2}, {{"--dry-run", "-h"}, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {testsupport::kWardenProgram, "forget-server"};
    argv.insert(argv.end(), c.words.begin(), c.words.end());
    const warden_test::RunResult run = warden_test::runWithEnv(argv, env_, dir_.path());
    SCOPED_TRACE(c.words.front());
    EXPECT_EQ(c.exit_status, run.exit_status) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("  warden forget-server")) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("dropped")) << run.output;
    EXPECT_EQ("1", systemValue("SELECT count(*) FROM connection_table;"));
    EXPECT_EQ("1", storedCount("key = 'server_signature." + std::string(kCbId) + "'"));
    EXPECT_EQ(service, servicePid());
  }
  EXPECT_EQ(SS_IDLE, send(R"({"action": "get_status"})")["status"].asInt());
  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

TEST_F(CertificateChangeE2E, ForgetServerWorksWhileTheServiceIsStopped) {
  ASSERT_NO_FATAL_FAILURE(startEnrolled());
  ASSERT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ("1", systemValue("SELECT count(*) FROM connection_table;"));

  const warden_test::RunResult forgotten = warden("forget-server");
  ASSERT_EQ(0, forgotten.exit_status) << forgotten.output;
  EXPECT_EQ(platform::ServiceState::kStopped, query().state) << "a stopped service stays stopped";
  EXPECT_EQ("0", systemValue("SELECT count(*) FROM connection_table;"));
  EXPECT_EQ("0", storedCount("key LIKE 'server_signature.%'"));
  // Nothing left to forget is no failure.
  EXPECT_EQ(0, warden("forget-server").exit_status);
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

}  // namespace
