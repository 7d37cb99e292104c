/*
 * Prepares each query test: it raises the handlers' log level once per process, runs the agent
 * fixture, and starts a TLS test server on a loopback port with the shared certificate. connect
 * and connectTo point the process-wide ConnectionHolder at an address. TearDown clears that holder
 * before stopping the server, so no case inherits another case's connection. requestsOf and
 * answerRule forward to shared support helpers, and activityEntries reads the log database.
 */
#include "tests/warden/queries/query_fixture.h"

#include <algorithm>
#include <fstream>

#include "platform/paths/data_directory.h"
#include "tests/warden/support/agent_data.h"
#include "tests/warden/support/test_servers.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/log_db.h"

namespace query_test {
namespace {

// The handlers' progress lines are INFO lines of "default_component"; the agent fixture's logger
// keeps the default level, so it is started once more with a level file that names it.
void logInfoLines() {
  // The static flag limits the logger restart to the first fixture in the process; later cases
  // keep the level file already in effect.
  static bool done = false;
  if (done) return;
  done = true;
  const std::string levels = platform::DataDirectory() + "/levels.conf";
  std::ofstream(levels) << "default_component = 6\n";
  ASSERT_TRUE(warden_test::restartAgentLog(levels));
}

}  // namespace

void QueryTest::SetUp() {
  logInfoLines();
  AgentTest::SetUp();
  // A pinned connection needs a non-empty pin, because connect(false) passes an empty string and
  // the two cases would otherwise look the same.
  ASSERT_FALSE(serverPin().empty());
  server_ = warden_test::newTestServer(warden_test::sharedCertificate());
  // start returns 0 on success; on failure the server's last error is printed with the assertion.
  ASSERT_EQ(0, server_->start()) << server_->lastError();
}

void QueryTest::TearDown() {
  // The holder is a singleton that outlives the fixture, so it is emptied here.
  ConnectionHolder::getInstance().clear();
  // server_ stays null when SetUp stopped before creating it.
  if (server_) server_->stop();
  AgentTest::TearDown();
}

std::string QueryTest::serverPin() { return warden_test::sharedCertificatePin(); }

void QueryTest::connect(bool pinned) {
  ConnectionSetting settings;
  settings.server_name = "127.0.0.1:" + std::to_string(port());
  settings.server_ip = "127.0.0.1";
  settings.server_port = port();
  settings.username = "alice";
  settings.cb_id = "testserver-0001";
  // With pinned false the pin is an empty string, which gives a connection with no certificate
  // pin.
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
  // connectTo always pins, so cases can give a server name and an address that lead to different
  // places.
  ConnectionHolder::getInstance().setSettings(settings, ProxySetting(), TunnelSetting(), serverPin());
}

std::vector<PObject> QueryTest::requestsOf(const std::string& action, const std::string& subaction) const {
  return warden_test::requestsOf(*server_, action, subaction);
}

std::vector<LogData> QueryTest::activityEntries() {
  std::vector<LogData> entries;
  LogDB::instance().getLogs(0, &entries);
  // Reversing the database's order gives the oldest-first order the header declares.
  std::reverse(entries.begin(), entries.end());
  return entries;
}

testserver::ActionRule QueryTest::answerRule(const std::string& json) { return warden_test::answerRule(json); }

}  // namespace query_test
