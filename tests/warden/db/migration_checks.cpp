/*
 * Builds the old data directories the migration tests start from and holds the checks they share
 * on the result. makeDatabases runs SQL fixtures into the file names the migration looks for. rows
 * and version read values back, and the expectMigrated* checks compare whole rows, schema text and
 * integrity with what version 3 should hold. expectMigratedSystemRows covers only the system
 * database, so a test whose log database was made again can still check the system side.
 */
#include "migration_checks.h"

#include <gtest/gtest.h>

using db_test::TempDataDir;

namespace migration_checks {

// Lays down old databases from the SQL fixtures.
void makeDatabases(const TempDataDir& dir, const std::string& system_fixture,
                   const std::string& log_fixture) {
  db_test::execSql(dir.file("system-db.sqlite"), db_test::fixture(system_fixture));
  // An empty log_fixture leaves no log database at all, which is how a lost log file is laid down.
  if (!log_fixture.empty()) db_test::execSql(dir.file("log-db.sqlite"), db_test::fixture(log_fixture));
}

std::vector<std::string> rows(const TempDataDir& dir, const char* db, const std::string& sql) {
  return db_test::query(dir.file(db), sql);
}

std::string version(const TempDataDir& dir, const char* db) {
  // The two databases keep release_version in different tables; any name other than
  // "log-db.sqlite" is read as a system database.
  std::string table = std::string(db) == "log-db.sqlite" ? "config_table" : "system_table";
  auto found = rows(dir, db, "SELECT value FROM " + table + " WHERE key = 'release_version'");
  return found.empty() ? "(none)" : found[0];
}

bool noCopiesLeft(const TempDataDir& dir) {
  for (const std::string& name : db_test::listFolder(dir.path())) {
    // Any name containing ".bak", wherever it falls, counts as a leftover copy.
    if (name.find(".bak") != std::string::npos) return false;
  }
  return true;
}

// Everything a version 1 or 2 fixture holds, as version 3 shows it.
void expectMigratedRows(const TempDataDir& dir, const char* app_aware_first) {
  expectMigratedSystemRows(dir, app_aware_first);
  EXPECT_EQ("3", version(dir, "log-db.sqlite"));
  // Exact rows with ids 1 and 2, so the migration must keep the old log ids and every column,
  // quotes inside the JSON included.
  EXPECT_EQ((std::vector<std::string>{"1|1101|{\"task_name\": \"system 'C'\"}|1700000000",
                                      "2|1102|{\"task_name\": \"x\"}|1700000100"}),
            rows(dir, "log-db.sqlite", "SELECT * FROM log_table ORDER BY id"));
  EXPECT_EQ("ok\n", db_test::sqliteCli(dir.file("log-db.sqlite"), "PRAGMA integrity_check;"));
}

void expectMigratedSystemRows(const TempDataDir& dir, const char* app_aware_first) {
  EXPECT_EQ("3", version(dir, "system-db.sqlite"));
  EXPECT_EQ((std::vector<std::string>{"nas.example|192.0.2.7|5510|o'brien|cb-1|tok-1"}),
            rows(dir, "system-db.sqlite",
                 "SELECT server_name, server_ip, server_port, username, cb_id, token "
                 "FROM connection_table"));
  // app_aware_first is spliced in as task 1's last column, the one value that depends on the
  // starting version.
  EXPECT_EQ((std::vector<std::string>{
                std::string("1|system 'C'||1|1|[ \"C:\\\\\" ]|0|1|0|{\"hour\": 1}|") +
                    app_aware_first,
                "4294967297|' OR '1'='1||0|3|[]|2|0|1||0"}),
            rows(dir, "system-db.sqlite", "SELECT * FROM task_table ORDER BY id"));
  EXPECT_EQ((std::vector<std::string>{"5|1|cb-1||10|0|1700000000|0|{\"disk_images\": null}",
                                      "6|4294967297|cb-1||11|10|1700000100|-3|"}),
            rows(dir, "system-db.sqlite", "SELECT * FROM snapshot_table ORDER BY id"));
  EXPECT_EQ((std::vector<std::string>{"0"}),
            rows(dir, "system-db.sqlite", "SELECT count(*) FROM cbt_table"));
  EXPECT_EQ((std::vector<std::string>{"11111111-2222-3333-4444-555555555555"}),
            rows(dir, "system-db.sqlite",
                 "SELECT value FROM system_table WHERE key = 'device_uuid'"));
  // Both sides pass through normalisedStatements, so statement lists are compared rather than raw
  // text.
  EXPECT_EQ(db_test::normalisedStatements(db_test::fixture("expected_system_schema.sql")),
            db_test::normalisedStatements(
                db_test::sqliteCli(dir.file("system-db.sqlite"), ".schema")));
  EXPECT_EQ("ok\n", db_test::sqliteCli(dir.file("system-db.sqlite"), "PRAGMA integrity_check;"));
}

}  // namespace migration_checks
