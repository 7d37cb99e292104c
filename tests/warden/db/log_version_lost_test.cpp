// An old system database whose log database (the other holder of the schema version) a crash
// left damaged or took away: the version is read from the system database alone, the log
// database is made again at it, and the upgrade goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "damaged_database.h"
#include "db_test_support.h"
#include "migration_checks.h"
#include "tests/support/file_text.h"
#include "warden/db/database_migration.h"
#include "warden/db/log_db.h"

namespace log_version_lost_test {

using db_test::DatabaseDamage;
using db_test::TempDataDir;
using namespace migration_checks;

using Damage = DatabaseDamage;

struct LostCase {
  const char* name;
  Damage damage;
  const char* system_fixture;
  const char* log_fixture;
  const char* version;          // the system database's version, as the log line says it
  const char* app_aware_first;  // as expectMigratedRows reads it
};

void PrintTo(const LostCase& c, std::ostream* out) { *out << c.name; }

const LostCase kCases[] = {
    {"V2LogZeroBytes", Damage::kZeroBytes, "v2_system.sql", "v2_log.sql", "2", "1"},
    {"V2LogNoTables", Damage::kNoTables, "v2_system.sql", "v2_log.sql", "2", "1"},
    {"V2LogGarbage", Damage::kGarbage, "v2_system.sql", "v2_log.sql", "2", "1"},
    {"V2LogMissing", Damage::kMissing, "v2_system.sql", "", "2", "1"},
    // Version 1 recorded no version in the system database: its task table tells.
    {"V1LogGarbage", Damage::kGarbage, "v1_system.sql", "v1_log.sql", "1", "0"},
    {"V1LogMissing", Damage::kMissing, "v1_system.sql", "", "1", "0"},
};

// The tables that the database file holds by itself, without a WAL beside it.
std::vector<std::string> tablesOfFileAlone(const TempDataDir& dir, const std::string& path) {
  const std::string alone = dir.file("alone.sqlite");
  std::filesystem::copy_file(path, alone, std::filesystem::copy_options::overwrite_existing);
  const std::vector<std::string> tables =
      db_test::query(alone, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  std::filesystem::remove(alone);
  return tables;
}

class LogVersionLost : public ::testing::TestWithParam<LostCase> {};

TEST_P(LogVersionLost, TheSystemDatabaseGivesTheVersionAndTheUpgradeGoesOn) {
  const LostCase& c = GetParam();
  TempDataDir dir;
  makeDatabases(dir, c.system_fixture, c.log_fixture);
  const std::string log_db = dir.file("log-db.sqlite");
  ASSERT_TRUE(db_test::damageDatabase(log_db, c.damage));
  const std::string before = db_test::exists(log_db) ? testsupport::readFile(log_db) : "";

  ASSERT_EQ(0, runDatabaseMigration()) << testsupport::readFile(dir.file("log.txt"));
  EXPECT_EQ("running", testsupport::readFile(dir.file("service-status")));
  EXPECT_TRUE(noCopiesLeft(dir));
  expectMigratedSystemRows(dir, c.app_aware_first);
  EXPECT_EQ("3", version(dir, "log-db.sqlite"));
  EXPECT_EQ((std::vector<std::string>{"0"}), rows(dir, "log-db.sqlite", "SELECT count(*) FROM log_table"));
  EXPECT_EQ(0600u, db_test::modeOf(log_db));
  // Made durably: its schema is in the database file itself.
  EXPECT_EQ((std::vector<std::string>{"config_table", "log_table", "sqlite_sequence"}), tablesOfFileAlone(dir, log_db));

  const std::string log = testsupport::readFile(dir.file("log.txt"));
  EXPECT_NE(std::string::npos, log.find("it is made again at schema version " + std::string(c.version) +
                                        ", the version the system database '" + dir.file("system-db.sqlite") +
                                        "' records"))
      << log;
  if (c.damage != Damage::kMissing) {
    bool kept = false;
    for (const std::string& name : db_test::listFolder(dir.path())) {
      kept = kept || (name.rfind("log-db.sqlite.damaged-", 0) == 0 && testsupport::readFile(dir.file(name)) == before);
    }
    EXPECT_TRUE(kept) << "the damaged log database was not kept";
  }

  // The service opens both and works on; the next start has nothing to do.
  LogDB opened;
  ASSERT_EQ(0, opened.init(log_db));
  ASSERT_EQ(0, opened.insertLog(LogData()));
  opened.deinit();
  ASSERT_EQ(0, runDatabaseMigration());
  EXPECT_EQ((std::vector<std::string>{"1"}), rows(dir, "log-db.sqlite", "SELECT count(*) FROM log_table"));
}

std::string caseName(const ::testing::TestParamInfo<LostCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, LogVersionLost, ::testing::ValuesIn(kCases), caseName);

// A system database that records no version and has no task table tells nothing: the upgrade
// fails saying so, and neither database is made or changed.
TEST(LogVersionLostUntold, ASystemDatabaseThatTellsNoVersionFailsInWords) {
  TempDataDir dir;
  const std::string system_db = dir.file("system-db.sqlite");
  db_test::execSql(system_db,
                   "CREATE TABLE connection_table (id INTEGER PRIMARY KEY);"
                   "CREATE TABLE system_table (key VARCHAR PRIMARY KEY, value VARCHAR);");
  const std::string before = db_test::sqliteCli(system_db, ".dump");
  EXPECT_EQ(-1, runDatabaseMigration());
  EXPECT_EQ("update_error", testsupport::readFile(dir.file("service-status")));
  EXPECT_EQ(before, db_test::sqliteCli(system_db, ".dump"));
  EXPECT_FALSE(db_test::exists(dir.file("log-db.sqlite")));
  const std::string log = testsupport::readFile(dir.file("log.txt"));
  EXPECT_NE(std::string::npos,
            log.find("The system database '" + system_db + "' records no schema version and has no task table"))
      << log;
}

// A system database whose recorded version is not a plain decimal number, its log database
// missing: the start fails in words (the file, the value, what to do) and makes no log database;
// once the value is set right, the upgrade goes on.
TEST(LogVersionLostUntold, AVersionThatIsNotANumberIsRefusedWithTheRemedy) {
  const char* const kNotVersions[] = {"two", "", "2.5", "-2", " 2", "99999999"};
  for (const char* value : kNotVersions) {
    SCOPED_TRACE(std::string("release_version '") + value + "'");
    TempDataDir dir;
    makeDatabases(dir, "v2_system.sql", "");
    const std::string system_db = dir.file("system-db.sqlite");
    db_test::execSql(system_db, std::string("UPDATE system_table SET value = '") + value +
                                    "' WHERE key = 'release_version';");
    EXPECT_EQ(-1, runDatabaseMigration());
    EXPECT_FALSE(db_test::exists(dir.file("log-db.sqlite"))) << "a log database was made";
    const std::string log = testsupport::readFile(dir.file("log.txt"));
    EXPECT_NE(std::string::npos, log.find("The system database '" + system_db + "' records the schema version '" +
                                          value + "', which is not a number"))
        << log;
    EXPECT_NE(std::string::npos, log.find("Set it to the version the database has")) << log;

    db_test::execSql(system_db, "UPDATE system_table SET value = '2' WHERE key = 'release_version';");
    ASSERT_EQ(0, runDatabaseMigration()) << testsupport::readFile(dir.file("log.txt"));
    EXPECT_EQ("3", version(dir, "log-db.sqlite"));
    expectMigratedSystemRows(dir, "1");
  }
}

}  // namespace log_version_lost_test
