// The warden program end to end under the directory-backed service manager, with a private data
// directory and shared-memory name: start-up, the published port, the loopback protocol through
// the loopback client, stop, a failed start, and a taken first port.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/service/dir_service_files.h"
#include "tests/support/file_text.h"
#include "tests/warden/support/loopback_ports.h"
#include "tests/warden/support/service_process_fixture.h"
#include "warden/connection/settings/connection_setting.h"
#include "warden/connection/settings/proxy_setting.h"
#include "warden/db/log_db.h"
#include "warden/db/system_db.h"

namespace {

using platform::ServiceState;
using platform::ServiceStatus;
using warden_test::hasLine;
using warden_test::kServiceName;
using warden_test::RunResult;
namespace files = platform::dir_service_files;

constexpr int kFirstPort = 49152;
constexpr const char kServiceUuid[] = "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9";

uint64_t signalBit(int signal) { return 1ull << (signal - 1); }

// The "SigIgn" mask of a process.
uint64_t ignoredSignals(pid_t pid) {
  const std::string status = testsupport::readFile("/proc/" + std::to_string(pid) + "/status");
  const std::string key = "SigIgn:";
  const size_t at = status.find(key);
  if (at == std::string::npos) return 0;
  return std::stoull(status.substr(at + key.size()), nullptr, 16);
}

class WardenService : public warden_test::ServiceProcessTest {
 protected:
  WardenService() : ServiceProcessTest("e2e", kServiceUuid) {}

  std::string serviceLog() {
    return testsupport::readFile(manager_->FilePath(kServiceName, files::kLogSuffix));
  }
  void installAndStart() {
    RunResult run = warden("install");
    ASSERT_EQ(0, run.exit_status) << run.output;
    run = warden("start");
    ASSERT_EQ(0, run.exit_status) << run.output << serviceLog() << dataLog();
    ASSERT_EQ(ServiceState::kRunning, query().state);
  }
  void stopAndUninstall() {
    RunResult run = warden("stop");
    EXPECT_EQ(0, run.exit_status) << run.output << serviceLog();
    const ServiceStatus status = query();
    EXPECT_EQ(ServiceState::kStopped, status.state);
    EXPECT_EQ(0, status.exit_code);
    EXPECT_EQ(0u, warden_test::publishedPort()) << "the port block outlived the service";
    EXPECT_EQ(0, warden("uninstall").exit_status);
  }
};

TEST_F(WardenService, RunsServesTheLoopbackProtocolAndStops) {
  installAndStart();
  const uint32_t port = warden_test::publishedPort();
  ASSERT_GE(port, static_cast<uint32_t>(kFirstPort));
  EXPECT_TRUE(hasLine(serviceLog(), "ws-service",
                      "Start running service from port " + std::to_string(port)))
      << serviceLog();

  // Writes to a closed connection or past the file-size limit must fail, not end the service.
  files::StatusRecord record;
  ASSERT_EQ(0, files::ReadStatus(manager_->FilePath(kServiceName, files::kStatusSuffix), &record));
  const uint64_t ignored = ignoredSignals(record.process.pid);
  EXPECT_NE(0u, ignored & signalBit(SIGPIPE));
  EXPECT_NE(0u, ignored & signalBit(SIGXFSZ));

  // A fresh machine waits for its connection: status SS_AUTH_IDLE (4097).
  RunResult run = client(R"({"action": "get_status", "log_id": 0})");
  ASSERT_EQ(0, run.exit_status) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("\"status\" : 4097")) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("\"last_backup_result\"")) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("\"next_backup_time\" : 0")) << run.output;

  // No connection yet: the answer stays null.
  run = client(R"({"action": "get_connection_info"})");
  ASSERT_EQ(0, run.exit_status) << run.output;
  EXPECT_EQ("null\n", run.output);

  // Refused requests are answered with a null value, and the service serves on.
  for (const char* refused : {R"({"action": "no_such_action"})", R"({"action": "Get_Status"})",
                              R"({"no_action": 1})", R"("get_status")",
                              R"({"action": "redirect", "content": {"type": "update_agent"}})"}) {
    run = client(refused);
    ASSERT_EQ(0, run.exit_status) << refused << run.output;
    EXPECT_EQ("null\n", run.output) << refused;
  }

  // Secrets never reach the service's lines.
  run = client(R"({"action": "auth_admin", "username": "u", "password": "pw-secret", "otp": "914251"})");
  EXPECT_EQ(0, run.exit_status) << run.output;
  const std::string log = serviceLog();
  EXPECT_EQ(std::string::npos, log.find("pw-secret"));
  EXPECT_EQ(std::string::npos, log.find("914251"));
  EXPECT_NE(std::string::npos, log.find("\"password\": \"********\"")) << log;
  EXPECT_NE(std::string::npos, log.find("\"otp\": \"******\"")) << log;

  run = client(R"({"action": "get_status"})");
  ASSERT_EQ(0, run.exit_status) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("\"status\" : 4097")) << run.output;

  stopAndUninstall();
  EXPECT_TRUE(hasLine(serviceLog(), "ws-service", "Service try to stop")) << serviceLog();
  // The client says so when no service publishes a port.
  run = client(R"({"action": "get_status"})");
  EXPECT_EQ(1, run.exit_status);
}

TEST_F(WardenService, AStoredConnectionIsShownAndAuthenticatedAtStartUp) {
  std::filesystem::create_directories(data_);
  {
    SystemDB db;
    ASSERT_EQ(0, db.init(data_ + "/system-db.sqlite"));
    ConnectionSetting stored;
    stored.server_name = "127.0.0.1:1";
    stored.server_ip = "127.0.0.1";
    stored.server_port = 1;
    stored.username = "alice";
    stored.token = "tok-secret";
    ProxySetting proxy;
    proxy.proxy_port = 50000;
    ASSERT_EQ(0, db.addConnection(stored, proxy));
    // An enrolled agent has kept the identity it enrolled with since its first start.
    ASSERT_EQ(0, db.setSystemValue("device_uuid", kServiceUuid));
    LogDB log_db;
    ASSERT_EQ(0, log_db.init(data_ + "/log-db.sqlite"));
  }
  installAndStart();
  RunResult run = client(R"({"action": "get_connection_info"})");
  ASSERT_EQ(0, run.exit_status) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("\"address\" : \"127.0.0.1:1\"")) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("\"username\" : \"alice\"")) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("\"port\" : 1")) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("\"proxy_port\" : 50000")) << run.output;
  EXPECT_EQ(std::string::npos, run.output.find("tok-secret"));
  stopAndUninstall();
}

// A migration that cannot be made ends the start: stopped with exit code -1, no listener, no
// port. (A system database without the log database that holds its version, and which tells no
// version itself, neither recorded nor by its task table: where to start from is not guessed. A
// database a crash left unreadable is set aside instead.)
TEST_F(WardenService, AFailedMigrationStopsTheServiceWithoutListening) {
  std::filesystem::create_directories(data_);
  sqlite3* old_schema = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open((data_ + "/system-db.sqlite").c_str(), &old_schema));
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(old_schema, "CREATE TABLE connection_table (id INTEGER PRIMARY KEY);", nullptr,
                                    nullptr, nullptr));
  ASSERT_EQ(SQLITE_OK, sqlite3_close(old_schema));
  ASSERT_EQ(0, warden("install").exit_status);
  RunResult run = warden("start");
  EXPECT_EQ(1, run.exit_status) << run.output;
  const ServiceStatus status = query();
  EXPECT_EQ(ServiceState::kStopped, status.state);
  EXPECT_EQ(-1, status.exit_code);
  EXPECT_EQ(0u, warden_test::publishedPort());
  const std::string log = serviceLog();
  EXPECT_EQ(std::string::npos, log.find("Try to bind port")) << log;
  EXPECT_EQ(std::string::npos, log.find("Start running service")) << log;
  EXPECT_EQ("update_error", testsupport::readFile(data_ + "/service-status"));
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

TEST_F(WardenService, ATakenFirstPortMovesTheListenerToTheNext) {
  if (!warden_test::portFree(kFirstPort) || !warden_test::portFree(kFirstPort + 1)) {
    GTEST_SKIP() << "ports 49152 and 49153 must both be free";
  }
  const int holder = warden_test::holdPort(kFirstPort);
  ASSERT_GE(holder, 0);
  installAndStart();
  EXPECT_EQ(static_cast<uint32_t>(kFirstPort + 1), warden_test::publishedPort());
  const std::string log = serviceLog();
  EXPECT_TRUE(hasLine(log, "ws-service", "Bind port 49152 failed (err = 98), try next one")) << log;
  EXPECT_TRUE(hasLine(log, "ws-service", "Bind port 49153 success")) << log;
  RunResult run = client(R"({"action": "get_status"})");
  EXPECT_EQ(0, run.exit_status) << run.output;
  stopAndUninstall();
  ::close(holder);
}

}  // namespace
