/*
 * Checks how SystemDB and LogDB lay out a fresh data directory and what their init does with
 * existing or unusable files. A migration with no databases writes only service-status. The
 * database files appear at the first init, at mode 0600, and must match the expected schema
 * fixtures statement for statement, with version 3 recorded in both.
 */
#include <gtest/gtest.h>

#include "db_test_support.h"
#include "tests/support/file_text.h"
#include "warden/db/database_migration.h"
#include "warden/db/log_db.h"
#include "warden/db/system_db.h"

using db_test::TempDataDir;

TEST(Schema, NewDataDirectoryGetsTheCurrentSchemas) {
  TempDataDir dir;
  ASSERT_EQ(0, runDatabaseMigration()) << "nothing to migrate";
  EXPECT_EQ("running", testsupport::readFile(dir.file("service-status")));
  EXPECT_EQ(0644u, db_test::modeOf(dir.file("service-status")));
  // The folder listing shows the migration made neither database nor any copy when there was
  // nothing to migrate.
  EXPECT_EQ((std::vector<std::string>{"service-status"}), db_test::listFolder(dir.path()));

  const std::string system_path = dir.file("system-db.sqlite");
  const std::string log_path = dir.file("log-db.sqlite");
  {
    SystemDB system_db;
    LogDB log_db;
    ASSERT_EQ(0, system_db.init(system_path));
    ASSERT_EQ(0, log_db.init(log_path));
    // Checked inside the scope, while log_db is open and its -wal file exists.
    EXPECT_EQ(0600u, db_test::modeOf(log_path + "-wal")) << "companions stay private";
  }
  EXPECT_EQ(0600u, db_test::modeOf(system_path));
  EXPECT_EQ(0600u, db_test::modeOf(log_path));

  // Pinning the fixtures' statement counts keeps an empty or cut-short fixture from letting the
  // schema comparisons below pass with nothing to compare.
  ASSERT_EQ(7u, db_test::normalisedStatements(db_test::fixture("expected_system_schema.sql")).size());
  ASSERT_EQ(3u, db_test::normalisedStatements(db_test::fixture("expected_log_schema.sql")).size());
  EXPECT_EQ(db_test::normalisedStatements(db_test::fixture("expected_system_schema.sql")),
            db_test::normalisedStatements(db_test::sqliteCli(system_path, ".schema")));
  EXPECT_EQ(db_test::normalisedStatements(db_test::fixture("expected_log_schema.sql")),
            db_test::normalisedStatements(db_test::sqliteCli(log_path, ".schema")));
  EXPECT_EQ("ok\n", db_test::sqliteCli(system_path, "PRAGMA integrity_check;"));
  EXPECT_EQ("ok\n", db_test::sqliteCli(log_path, "PRAGMA integrity_check;"));
  EXPECT_EQ("wal\n", db_test::sqliteCli(log_path, "PRAGMA journal_mode;"));
  EXPECT_EQ((std::vector<std::string>{"3"}),
            db_test::query(system_path,
                           "SELECT value FROM system_table WHERE key = 'release_version'"));
  EXPECT_EQ((std::vector<std::string>{"3"}),
            db_test::query(log_path,
                           "SELECT value FROM config_table WHERE key = 'release_version'"));
}

TEST(Schema, ReopeningKeepsTheStoredVersionAndRows) {
  TempDataDir dir;
  const std::string path = dir.file("system-db.sqlite");
  {
    SystemDB db;
    ASSERT_EQ(0, db.init(path));
    EXPECT_EQ(0, db.init(path)) << "a second init is a no-op";
    ASSERT_EQ(0, db.setSystemValue("device_uuid", "A"));
  }
  // Changing release_version from outside shows whether the next init overwrites a stored version.
  db_test::execSql(path, "UPDATE system_table SET value = '7' WHERE key = 'release_version';");
  {
    SystemDB db;
    ASSERT_EQ(0, db.init(path));
  }
  // init kept the stored '7' and the earlier row; it does not reset release_version to 3.
  EXPECT_EQ((std::vector<std::string>{"device_uuid|A", "release_version|7"}),
            db_test::query(path, "SELECT key, value FROM system_table ORDER BY key"));
}

TEST(Schema, OpenFailuresLeaveTheObjectsClosed) {
  TempDataDir dir;
  SystemDB system_db;
  LogDB log_db;
  // The folder does not exist, so both opens fail and both objects must stay closed.
  EXPECT_EQ(-1, system_db.init(dir.file("missing-folder/system-db.sqlite")));
  EXPECT_EQ(-1, log_db.init(dir.file("missing-folder/log-db.sqlite")));
  std::vector<TaskInfo> tasks;
  EXPECT_EQ(-1, system_db.getTaskList(&tasks));
  EXPECT_EQ(-1, system_db.setSystemValue("k", "v"));
  LogData entry;
  EXPECT_EQ(-1, log_db.insertLog(entry));
  log_db.deinit();  // closed: nothing happens

  // A file that is not a database fails the schema script.
  std::string junk = dir.file("junk.sqlite");
  FILE* f = fopen(junk.c_str(), "w");
  ASSERT_NE(nullptr, f);
  fputs("this is not a database file, only text that is long enough to look like a header....",
        f);
  fclose(f);
  // The SystemDB that failed before fails again on the junk file, and removeConnection returning
  // -1 shows a failed init leaves it closed.
  EXPECT_EQ(-1, system_db.init(junk));
  EXPECT_EQ(-1, system_db.removeConnection());
}
