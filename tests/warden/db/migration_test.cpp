/*
 * Runs runDatabaseMigration end to end in temporary data directories. Version 1 and 2 fixtures
 * must reach version 3 with every row, and current databases must pass through untouched. A
 * failing start must leave both files as they were, so a later start can finish. After a
 * successful run the results are opened with SystemDB and LogDB to show the service can keep
 * writing, and a second run must change nothing.
 */
#include "warden/db/database_migration.h"

#include <gtest/gtest.h>

#include "db_test_support.h"
#include "migration_checks.h"
#include "tests/support/file_text.h"
#include "tests/support/scoped_env.h"
#include "warden/db/log_db.h"
#include "warden/db/system_db.h"

// Its own namespace, so the using-directives below stay in this source (the sources of a
// program share translation units).
namespace migration_test {

using db_test::TempDataDir;
using namespace migration_checks;

TEST(Migration, OldVersionsReachTheCurrentSchemaWithTheirRows) {
  struct Case {
    const char* system;
    const char* log;
    const char* app_aware_first;  // version 1 had no such column: it comes out 0
  };
  const Case cases[] = {{"v1_system.sql", "v1_log.sql", "0"}, {"v2_system.sql", "v2_log.sql", "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    TempDataDir dir;
    makeDatabases(dir, c.system, c.log);
    ASSERT_EQ(0, runDatabaseMigration());
    EXPECT_EQ("running", testsupport::readFile(dir.file("service-status")));
    EXPECT_TRUE(noCopiesLeft(dir));
    // Unlike the .bak copies, temp.sqlite is left in place after a successful run.
    EXPECT_TRUE(db_test::exists(dir.file("temp.sqlite"))) << "the scratch database stays";
    expectMigratedRows(dir, c.app_aware_first);

    // The service opens the result and keeps working on it; ids go on from the old ones.
    SystemDB system_db;
    ASSERT_EQ(0, system_db.init(dir.file("system-db.sqlite")));
    SnapshotRecord added;
    added.task_uuid = "new";
    ASSERT_EQ(0, system_db.addSnapshot(added));
    std::vector<SnapshotRecord> list;
    ASSERT_EQ(0, system_db.getSnapshotList("new", &list));
    ASSERT_EQ(1u, list.size());
    // The fixture snapshots have ids 5 and 6, so 7 shows the id sequence survived the migration.
    EXPECT_EQ(7u, list[0].id);
    LogDB log_db;
    ASSERT_EQ(0, log_db.init(dir.file("log-db.sqlite")));
    ASSERT_EQ(0, log_db.insertLog(LogData()));
    std::vector<LogData> logs;
    ASSERT_EQ(0, log_db.getLogs(0, &logs));
    ASSERT_EQ(3u, logs.size());
    // Three entries: the two old log rows plus the new one, which comes back first with id 3.
    EXPECT_EQ(3, logs[0].id);

    // A second start has nothing to do and changes nothing.
    log_db.deinit();
    ASSERT_EQ(0, runDatabaseMigration());
    // Still 3 rows, so the second run neither rebuilt the log database nor touched its rows.
    EXPECT_EQ((std::vector<std::string>{"3"}),
              rows(dir, "log-db.sqlite", "SELECT count(*) FROM log_table"));
  }
}

TEST(Migration, CurrentDatabasesPassUnchanged) {
  TempDataDir dir;
  {
    SystemDB system_db;
    LogDB log_db;
    ASSERT_EQ(0, system_db.init(dir.file("system-db.sqlite")));
    ASSERT_EQ(0, log_db.init(dir.file("log-db.sqlite")));
    ASSERT_EQ(0, system_db.setSystemValue("device_uuid", "X"));
    LogData entry;
    entry.event = "kept";
    ASSERT_EQ(0, log_db.insertLog(entry));
  }
  // The level file beside the databases is the one the migration's log follows.
  FILE* levels = fopen(dir.file("service.debug").c_str(), "w");
  ASSERT_NE(nullptr, levels);
  fputs("updater = 7\n", levels);
  fclose(levels);
  // A leftover copy from an earlier run is replaced, never used.
  db_test::execSql(dir.file("system-db.sqlite.bak"), "CREATE TABLE stale (x);");
  ASSERT_EQ(0, runDatabaseMigration());
  EXPECT_EQ("running", testsupport::readFile(dir.file("service-status")));
  EXPECT_TRUE(noCopiesLeft(dir));
  EXPECT_EQ((std::vector<std::string>{"X"}),
            rows(dir, "system-db.sqlite", "SELECT value FROM system_table WHERE key='device_uuid'"));
  EXPECT_EQ((std::vector<std::string>{"kept"}), rows(dir, "log-db.sqlite", "SELECT event FROM log_table"));
  EXPECT_TRUE(rows(dir, "system-db.sqlite", "SELECT name FROM sqlite_master WHERE name='stale'").empty());
  // Passing through unchanged still leaves the system file at mode 0600.
  EXPECT_EQ(0600u, db_test::modeOf(dir.file("system-db.sqlite")));
  std::string log = testsupport::readFile(dir.file("log.txt"));
  EXPECT_NE(std::string::npos, log.find("do nothing")) << log;
}

TEST(Migration, FailuresLeaveTheDatabasesAsTheyWere) {
  struct Case {
    const char* name;
    const char* log_fixture;
    const char* tweak;        // SQL run on the log database after the fixture
  };
  const Case cases[] = {
      {"version 0", "v1_log.sql", "UPDATE config_table SET value = '0';"},
      {"no version", "v1_log.sql", "DELETE FROM config_table;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDataDir dir;
    makeDatabases(dir, "v1_system.sql", c.log_fixture);
    // Both cases here set a tweak; the check only lets a case skip it.
    if (*c.tweak != '\0') db_test::execSql(dir.file("log-db.sqlite"), c.tweak);
    std::string before = db_test::sqliteCli(dir.file("system-db.sqlite"), ".dump");
    EXPECT_EQ(-1, runDatabaseMigration());
    EXPECT_EQ("update_error", testsupport::readFile(dir.file("service-status")));
    EXPECT_TRUE(noCopiesLeft(dir));
    // The .dump is compared as text, so any change to the system database's schema or rows fails
    // the case: a log version of 0, or none, is refused before anything is written.
    EXPECT_EQ(before, db_test::sqliteCli(dir.file("system-db.sqlite"), ".dump"));
  }
}

TEST(Migration, FailedStepChangesNothingAndIsNotHalfDone) {
  TempDataDir dir;
  makeDatabases(dir, "v1_system.sql", "v1_log.sql");
  // The second step cannot rename the task table out of the way.
  db_test::execSql(dir.file("system-db.sqlite"), "CREATE TABLE task_table_old (x);");
  std::string before = db_test::sqliteCli(dir.file("system-db.sqlite"), ".dump");
  EXPECT_EQ(-1, runDatabaseMigration());
  EXPECT_EQ("update_error", testsupport::readFile(dir.file("service-status")));
  EXPECT_EQ(before, db_test::sqliteCli(dir.file("system-db.sqlite"), ".dump"));
  // The log version still at 1 and the unchanged dump show the steps before the failing one were
  // undone as well.
  EXPECT_EQ("1", version(dir, "log-db.sqlite"));
  EXPECT_TRUE(noCopiesLeft(dir));
  db_test::execSql(dir.file("system-db.sqlite"), "DROP TABLE task_table_old;");
  // With the obstacle dropped the same files migrate fully, so the failed run left nothing that
  // blocks a retry.
  ASSERT_EQ(0, runDatabaseMigration());
  expectMigratedRows(dir, "0");
}

TEST(Migration, PathsWithQuotesAreAttached) {
  // "-it's" is passed to TempDataDir, and the migration must still succeed with a single quote in
  // the path.
  TempDataDir dir("-it's");
  makeDatabases(dir, "v2_system.sql", "v2_log.sql");
  ASSERT_EQ(0, runDatabaseMigration());
  expectMigratedRows(dir, "1");
}

TEST(Migration, NoDataDirectoryMeansNothingToDo) {
  TempDataDir dir;
  // The parent of the temporary directory, so PROGRAMDATA points at a sibling folder that does not
  // exist.
  std::string parent = dir.path().substr(0, dir.path().rfind('/'));
  testsupport::ScopedEnv absent("PROGRAMDATA", parent + "/absent");
  // A missing data directory counts as success, not as an error.
  EXPECT_EQ(0, runDatabaseMigration());
}

}  // namespace migration_test
