#include "tests/warden/queries/query_fixture.h"

#include <json/json.h>

#include <algorithm>
#include <fstream>

#include "common/log/logger.h"
#include "platform/paths/data_directory.h"

#include "testserver/core/pobject_json.h"
#include "tests/common/tls/tls_test_support.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/log_db.h"

namespace query_test {
namespace {

constexpr int kLogRotations = 5;

// Made once per test program; its folder goes when the program ends.
struct Certificate {
  static const Certificate& get() {
    static const Certificate made;
    return made;
  }
  testsupport::TempDir dir;
  tls_test::CertFiles files = tls_test::makeSelfSigned(dir, "server", "127.0.0.1", "IP:127.0.0.1");
  std::string pin = tls_test::signatureOf(files.cert);
};

// The handlers' progress lines are INFO lines of "default_component"; the agent fixture's logger
// keeps the default level, so it is started once more with a level file that names it.
void logInfoLines() {
  static bool done = false;
  if (done) return;
  done = true;
  const std::string levels = platform::DataDirectory() + "/levels.conf";
  std::ofstream(levels) << "default_component = 6\n";
  Logger::Destroy();
  ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, platform::DataDirectory() + "/log.txt", levels,
                                  kLogRotations, Logger::ThreadSafe));
}

}  // namespace

void QueryTest::SetUp() {
  logInfoLines();
  AgentTest::SetUp();
  const Certificate& cert = Certificate::get();
  ASSERT_FALSE(cert.pin.empty());
  testserver::TestServer::Options options;
  options.cert_file = cert.files.cert;
  options.key_file = cert.files.key;
  server_ = std::make_unique<testserver::TestServer>(options);
  ASSERT_EQ(0, server_->start()) << server_->lastError();
}

void QueryTest::TearDown() {
  ConnectionHolder::getInstance().clear();
  if (server_) server_->stop();
  AgentTest::TearDown();
}

std::string QueryTest::serverPin() { return Certificate::get().pin; }

void QueryTest::connect(bool pinned) {
  ConnectionSetting settings;
  settings.server_name = "127.0.0.1:" + std::to_string(port());
  settings.server_ip = "127.0.0.1";
  settings.server_port = port();
  settings.username = "alice";
  settings.cb_id = "testserver-0001";
  ConnectionHolder::getInstance().setSettings(settings, ProxySetting(), TunnelSetting(),
                                              pinned ? serverPin() : std::string());
}

void QueryTest::connectTo(const std::string& server_name, const std::string& server_ip, int server_port,
                          const std::string& username) {
  ConnectionSetting settings;
  settings.server_name = server_name;
  settings.server_ip = server_ip;
  settings.server_port = server_port;
  settings.username = username;
  ConnectionHolder::getInstance().setSettings(settings, ProxySetting(), TunnelSetting(), serverPin());
}

std::vector<PObject> QueryTest::requestsOf(const std::string& action, const std::string& subaction) const {
  std::vector<PObject> out;
  for (const testserver::RequestRecord& record : server_->requests()) {
    if (record.action != action) continue;
    if (!subaction.empty() && record.request["subaction"].asString() != subaction) continue;
    out.push_back(record.request);
  }
  return out;
}

std::vector<LogData> QueryTest::activityEntries() {
  std::vector<LogData> entries;
  LogDB::instance().getLogs(0, &entries);
  std::reverse(entries.begin(), entries.end());
  return entries;
}

testserver::ActionRule QueryTest::answerRule(const std::string& json) {
  Json::Value value;
  Json::Reader reader;
  testserver::ActionRule rule;
  if (!reader.parse(json, value)) {
    ADD_FAILURE() << "bad JSON in test: " << json;
    return rule;
  }
  PObject answer;
  std::string error;
  if (!testserver::jsonToPObject(value, answer, error)) {
    ADD_FAILURE() << "unusable JSON in test: " << error;
    return rule;
  }
  rule.answer = answer;
  return rule;
}

}  // namespace query_test
