// The real warden program upgrading an installation of schema version 2 whose log database (the
// other holder of the schema version) a crash left damaged or took away: each start brings the
// service up, takes the version from the system database, and migrates it with its rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <string>

#include "platform/service/service_manager.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/warden/db/damaged_database.h"
#include "tests/warden/support/service_process_fixture.h"

namespace upgrade_log_lost_e2e {

using warden_test::RunResult;

// The machine's identity: the one the version 2 installation recorded.
constexpr const char kUuid[] = "11111111-2222-3333-4444-555555555555";
constexpr auto kWait = std::chrono::seconds(30);
constexpr auto kStep = std::chrono::milliseconds(50);
// The agent's status while it has no connection to a server.
constexpr int kStatusNotEnrolled = 4097;

// An installation of schema version 2 as the update steps take it: its tables and rows from the
// fixture of the database tests, without a connection (so the started agent reaches for no
// server).
constexpr const char kVersion2System[] = "/tests/warden/db/v2_system.sql";
constexpr const char kNoConnection[] = "DELETE FROM connection_table;";

using Damage = db_test::DatabaseDamage;

struct LostCase {
  const char* name;
  Damage damage;
};

void PrintTo(const LostCase& c, std::ostream* out) { *out << c.name; }

const LostCase kCases[] = {
    {"LogZeroBytes", Damage::kZeroBytes},
    {"LogNoTables", Damage::kNoTables},
    {"LogGarbage", Damage::kGarbage},
    {"LogMissing", Damage::kMissing},
};

class UpgradeWithLogLost : public warden_test::ServiceProcessTest, public ::testing::WithParamInterface<LostCase> {
 protected:
  UpgradeWithLogLost() : ServiceProcessTest("uplog", kUuid) {}

  std::string path(const std::string& file) const { return data_ + "/" + file; }
  void run(const std::string& action) {
    const RunResult result = warden(action);
    ASSERT_EQ(0, result.exit_status) << action << ":\n" << result.output;
  }
  // The databases of a version 2 installation, the log database damaged as the case says.
  void layDown(Damage damage) {
    const std::string system_db = path("system-db.sqlite");
    const std::string log_db = path("log-db.sqlite");
    db_test::removeDatabase(system_db);
    db_test::removeDatabase(log_db);
    const std::string schema = testsupport::readFile(std::string(testsupport::kSourceDir) + kVersion2System);
    ASSERT_FALSE(schema.empty());
    ASSERT_TRUE(db_test::runSql(system_db, schema + kNoConnection));
    ASSERT_TRUE(db_test::damageDatabase(log_db, damage));
  }
};

TEST_P(UpgradeWithLogLost, TheServiceStartsAndMigratesWithItsRows) {
  ASSERT_NO_FATAL_FAILURE(run("install"));
  ASSERT_NO_FATAL_FAILURE(run("start"));
  ASSERT_NO_FATAL_FAILURE(run("stop"));
  ASSERT_NO_FATAL_FAILURE(layDown(GetParam().damage));

  ASSERT_NO_FATAL_FAILURE(run("start"));
  ASSERT_EQ(platform::ServiceState::kRunning, query().state);
  EXPECT_TRUE(waitForStatus(kStatusNotEnrolled, kWait, kStep)) << dataLog();
  EXPECT_EQ("running", testsupport::readFile(path("service-status")));
  const std::string log = dataLog();
  EXPECT_NE(std::string::npos, log.find("it is made again at schema version 2")) << log;
  EXPECT_EQ(std::string::npos, log.find("Failed to upgrade")) << log;
  ASSERT_NO_FATAL_FAILURE(run("stop"));

  EXPECT_EQ("3", systemValue("SELECT value FROM system_table WHERE key = 'release_version'"));
  EXPECT_EQ("2", systemValue("SELECT count(*) FROM task_table WHERE task_uuid = ''"));
  EXPECT_EQ("system 'C'|1", systemValue("SELECT name || '|' || app_aware_bkp FROM task_table WHERE id = 1"));
  EXPECT_EQ("5,6", systemValue("SELECT group_concat(id) FROM (SELECT id FROM snapshot_table ORDER BY id)"));
  EXPECT_EQ("11111111-2222-3333-4444-555555555555",
            systemValue("SELECT value FROM system_table WHERE key = 'device_uuid'"));

  // The next start has nothing more to do.
  ASSERT_NO_FATAL_FAILURE(run("start"));
  ASSERT_NO_FATAL_FAILURE(run("stop"));
  EXPECT_EQ("3", systemValue("SELECT value FROM system_table WHERE key = 'release_version'"));
}

std::string caseName(const ::testing::TestParamInfo<LostCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, UpgradeWithLogLost, ::testing::ValuesIn(kCases), caseName);

}  // namespace upgrade_log_lost_e2e
