// The service object in process, on a private data directory: start and stop on a fresh
// machine, the start-up authentication with and without a stored connection, the level file.

#include "warden/service/warden.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/base/service_status.h"
#include "platform/paths/data_directory.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/log_db.h"
#include "warden/db/system_db.h"
#include "warden/device/device_info.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"

namespace {

// The product UUID that the environment puts in WARDEN_PRODUCT_UUID; the start and start-up
// authentication tests expect ServiceState to report exactly this text as the device UUID.
constexpr const char kUuid[] = "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9";

// One private common application-data folder for the whole program, removed at exit. The
// system database stays open for the life of the process, so the folder outlives every
// repetition of the tests.
class DataDirEnvironment : public ::testing::Environment {
 public:
  // Removal errors go into an ignored error_code, so a folder that cannot be fully removed never
  // throws from the destructor at program exit; nothing is removed when SetUp never created a
  // folder.
  ~DataDirEnvironment() override {
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }
  // gtest calls SetUp once per repetition, and the early return keeps one folder and the same
  // PROGRAMDATA across all of them, matching the system database that stays open.
  void SetUp() override {
    if (!root_.empty()) return;
    // mkdtemp replaces the trailing six X characters in place, which is why the pattern is a
    // mutable string passed through data().
    std::string pattern = (std::filesystem::temp_directory_path() / "harbrix-warden-XXXXXX").string();
    // On failure the assertion returns from SetUp before root_ or the variables are set, so a
    // later repetition tries again.
    ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
    root_ = pattern;
    ::setenv("PROGRAMDATA", root_.c_str(), 1);
    ::setenv("WARDEN_PRODUCT_UUID", kUuid, 1);
  }

 private:
  // Stays empty until a folder has been created; SetUp and the destructor both test for that empty
  // state.
  std::string root_;
};

// Registering during static initialisation hands the environment to gtest, which owns and deletes
// it; the constant exists only to make the call run before main.
const ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new DataDirEnvironment);

// A return of 0 from stat means the path exists, whatever its kind; any failure, permission errors
// included, reads as absent.
bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// Leaves the process-wide state as a fresh process has it.
void resetAgent() {
  // The singletons outlive single tests, so each is put back by hand; SS_UNKNOWN with a null
  // PObject in both slots is the state the stored-connection test later expects to find untouched.
  ServiceState& state = ServiceState::getInstance();
  state.setStopFlag(false);
  state.setStatus(STATUS_SLOT_BOTH, SS_UNKNOWN, PObject());
  state.setToken("");
  EventList::getInstance().clear();
  ConnectionHolder::getInstance().clear();
}

class WardenTest : public ::testing::Test {
 protected:
  // Resetting both before and after keeps a test from seeing events, tokens or connections left by
  // another, even one that stopped at a failed assertion.
  void SetUp() override { resetAgent(); }
  void TearDown() override { resetAgent(); }

  // What start would have opened before the start-up authentication.
  void openStores() {
    // The folder may not exist yet, since only start creates it; the system database must open
    // before DeviceInfo is initialised from it.
    std::filesystem::create_directories(dataDir());
    ASSERT_EQ(0, SystemDB::instance().init(dataDir() + "/system-db.sqlite"));
    ASSERT_EQ(0, DeviceInfo::getInstance().init(SystemDB::instance()));
  }
  static std::string dataDir() { return platform::DataDirectory(); }
};

TEST_F(WardenTest, StartOnAFreshMachineWaitsForAConnection) {
  // Start runs once per process: a second one would migrate the databases that stay open.
  static bool started = false;
  // The static flag survives repetitions of the test, so later runs skip instead of starting the
  // service object a second time.
  if (started) GTEST_SKIP() << "the service object starts once per process";
  started = true;
  Warden warden;
  ASSERT_EQ(0, warden.start());
  // start is expected to create the log file and both SQLite databases in the data directory.
  for (const char* file : {"log.txt", "system-db.sqlite", "log-db.sqlite"}) {
    EXPECT_TRUE(exists(dataDir() + "/" + file)) << file;
  }
  int code = -1;
  PObject content;
  // With no stored connection on a fresh machine, the agent slot holds SS_AUTH_IDLE with null
  // content, and no authentication event is queued.
  ServiceState::getInstance().getStatus(STATUS_SLOT_AGENT, code, content);
  EXPECT_EQ(SS_AUTH_IDLE, code);
  EXPECT_TRUE(content.isNull());
  EXPECT_EQ(0u, EventList::getInstance().pendingCount());
  EXPECT_EQ(kUuid, ServiceState::getInstance().getDeviceUuid());
  EXPECT_EQ(dataDir(), ServiceState::getInstance().getDataDir());

  // The same status read back through the request handler: get_status answers with the numeric
  // status under "status".
  PObject request;
  request["action"] = "get_status";
  PObject answer;
  EXPECT_EQ(0, warden.handle(request, answer));
  EXPECT_EQ(static_cast<uint64_t>(SS_AUTH_IDLE), answer["status"].asInteger());

  EXPECT_EQ(0, warden.stop());
  EXPECT_TRUE(ServiceState::getInstance().isStopping());
  // The log database is closed; the system database stays open.
  std::vector<LogData> logs;
  // getLogs failing after stop shows that stop closed the log database, while the successful
  // system write shows that database still accepts changes.
  EXPECT_NE(0, LogDB::instance().getLogs(0, &logs));
  EXPECT_EQ(0, SystemDB::instance().setSystemValue("probe", "1"));
}

TEST_F(WardenTest, AStoredConnectionQueuesTheStartUpAuthentication) {
  // The stores are opened by hand and a connection with a proxy is stored, so queueStartupAuth
  // finds one without running start.
  openStores();
  ConnectionSetting stored;
  stored.server_name = "backup.example:5510";
  stored.server_ip = "192.0.2.7";
  stored.server_port = 5510;
  stored.username = "alice";
  stored.token = "tok-123";
  stored.cb_id = "cb-9";
  ProxySetting proxy;
  proxy.use_proxy = true;
  proxy.proxy_ip = "192.0.2.8";
  ASSERT_EQ(0, SystemDB::instance().addConnection(stored, proxy));

  Warden warden;
  ASSERT_EQ(0, warden.queueStartupAuth());
  ASSERT_EQ(1u, EventList::getInstance().pendingCount());
  Event event;
  ASSERT_TRUE(EventList::getInstance().pop(event));
  EXPECT_EQ("auth", event.action);
  EXPECT_TRUE(event.retry);
  EXPECT_FALSE(event.unique);
  EXPECT_EQ(0u, event.event_id);
  // The params carry the server name as the address rather than the IP, the port as an integer,
  // and a password member that is present but empty.
  EXPECT_EQ("auth", event.params["subaction"].asString());
  EXPECT_EQ("backup.example:5510", event.params["address"].asString());
  EXPECT_TRUE(event.params["port"].isInteger());
  EXPECT_EQ(5510u, event.params["port"].asInteger());
  EXPECT_EQ("alice", event.params["username"].asString());
  EXPECT_EQ("tok-123", event.params["token"].asString());
  EXPECT_TRUE(event.params.hasMember("password"));
  EXPECT_EQ("", event.params["password"].asString());

  // Besides queueing the event, the stored token is copied into ServiceState; the agent status
  // stays at the SS_UNKNOWN that resetAgent left.
  EXPECT_EQ("tok-123", ServiceState::getInstance().getToken());
  EXPECT_EQ(kUuid, ServiceState::getInstance().getDeviceUuid());
  int code = -1;
  PObject content;
  ServiceState::getInstance().getStatus(STATUS_SLOT_AGENT, code, content);
  EXPECT_EQ(SS_UNKNOWN, code);

  ConnectionSetting held;
  ProxySetting held_proxy;
  TunnelSetting tunnel;
  // The holder now has the stored settings with the tunnel off, and can hand out both a plain and
  // an encrypted copy of the connection.
  ASSERT_EQ(0, ConnectionHolder::getInstance().getSettings(held, held_proxy, tunnel));
  EXPECT_EQ("backup.example:5510", held.server_name);
  EXPECT_EQ("192.0.2.7", held.server_ip);
  EXPECT_TRUE(held_proxy.use_proxy);
  EXPECT_FALSE(tunnel.enabled);
  Connection plain;
  Connection encrypted;
  ASSERT_TRUE(ConnectionHolder::getInstance().copyPlain(plain));
  ASSERT_TRUE(ConnectionHolder::getInstance().copyEncrypted(encrypted));
  EXPECT_FALSE(plain.isEncrypted());
  EXPECT_TRUE(encrypted.isEncrypted());

  // Removes the stored connection so later tests and repetitions start without one.
  EXPECT_EQ(0, SystemDB::instance().removeConnection());
}

TEST_F(WardenTest, WithoutAStoredConnectionTheStatusIsAuthIdle) {
  openStores();
  // Clears any connection an earlier test left, so the outcome does not depend on the order of the
  // tests.
  ASSERT_EQ(0, SystemDB::instance().removeConnection());
  Warden warden;
  ASSERT_EQ(0, warden.queueStartupAuth());
  int code = -1;
  PObject content;
  ServiceState::getInstance().getStatus(STATUS_SLOT_AGENT, code, content);
  EXPECT_EQ(SS_AUTH_IDLE, code);
  EXPECT_EQ(0u, EventList::getInstance().pendingCount());
  ConnectionSetting held;
  ProxySetting held_proxy;
  TunnelSetting tunnel;
  // getSettings fails because nothing was loaded into the holder when no connection was stored.
  EXPECT_NE(0, ConnectionHolder::getInstance().getSettings(held, held_proxy, tunnel));
}

// Uses CommonDataFolder directly, so no fixture is needed; the data folder's copy is chosen once
// it exists, and the program folder's path is the fallback even when that file is missing.
TEST(WardenLevelFile, TheDataDirectoryCopyWins) {
  const std::string root = platform::CommonDataFolder() + "/level";
  const std::string data = root + "/data";
  const std::string program = root + "/program";
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(program);
  // Neither exists: the program folder's name is still given.
  EXPECT_EQ(program + "/service.debug", Warden::levelFilePath(data, program));
  std::ofstream(program + "/service.debug") << "default_component=7\n";
  EXPECT_EQ(program + "/service.debug", Warden::levelFilePath(data, program));
  std::ofstream(data + "/service.debug") << "default_component=6\n";
  EXPECT_EQ(data + "/service.debug", Warden::levelFilePath(data, program));
  // Removes the folder so a repeated run starts with neither file present.
  std::filesystem::remove_all(root);
}

}  // namespace
