// The ends of finished runs kept in the system database until the server takes them, on a real
// SQLite file: what is kept reads back whole after the database is opened again, and a version 3
// database made before the table existed gains it at its next open, its rows kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "db_test_support.h"
#include "warden/db/system_db.h"
#include "warden/db/system_db_schema.h"

namespace run_end_store_test {

using db_test::TempDataDir;

// A run id past 2^63 is stored bit for bit like the others.
constexpr uint64_t kHighRun = (1ull << 63) + 5;

KeptRunEnd runEnd(uint64_t id, const std::string& end, const std::string& done = "") {
  KeptRunEnd kept;
  kept.running_task_id = id;
  kept.end_report = end;
  kept.done_ids = done;
  return kept;
}

// "id|end|done" of each kept end, sorted.
std::vector<std::string> keptEnds(SystemDB& db) {
  std::vector<KeptRunEnd> ends{runEnd(99, "left over")};
  EXPECT_EQ(0, db.getRunEnds(&ends));
  std::vector<std::string> rows;
  for (const KeptRunEnd& e : ends) {
    rows.push_back(std::to_string(e.running_task_id) + "|" + e.end_report + "|" + e.done_ids);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

TEST(RunEndStore, WhatIsKeptReadsBackWholeAfterAReopenUntilRemoved) {
  TempDataDir dir;
  const std::string path = dir.file("system-db.sqlite");
  {
    SystemDB db;
    ASSERT_EQ(0, db.init(path));
    EXPECT_TRUE(keptEnds(db).empty()) << "a list is emptied before it is filled";
    ASSERT_EQ(0, db.keepRunEnd(runEnd(41, "{\"status\": \"first\"}", "{\"done_ids\": [1]}")));
    // The same run again replaces its end: its done ids were taken meanwhile.
    ASSERT_EQ(0, db.keepRunEnd(runEnd(41, "{\"status\": \"complete\"}")));
    ASSERT_EQ(0, db.keepRunEnd(runEnd(kHighRun, "x'); DROP TABLE run_end_table; --", "%q %s")));
    ASSERT_EQ(0, db.keepRunEnd(runEnd(7, "{}")));
    ASSERT_EQ(0, db.removeRunEnd(7));
    EXPECT_EQ(0, db.removeRunEnd(8)) << "removing what is not there is no error";
  }
  SystemDB reopened;
  ASSERT_EQ(0, reopened.init(path));
  EXPECT_EQ((std::vector<std::string>{"41|{\"status\": \"complete\"}|",
                                      std::to_string(kHighRun) + "|x'); DROP TABLE run_end_table; --|%q %s"}),
            keptEnds(reopened));
  ASSERT_EQ(0, reopened.removeRunEnd(kHighRun));
  EXPECT_EQ((std::vector<std::string>{"41|{\"status\": \"complete\"}|"}), keptEnds(reopened));
}

TEST(RunEndStore, AClosedDatabaseFailsEveryOperation) {
  SystemDB db;
  std::vector<KeptRunEnd> ends;
  EXPECT_EQ(-1, db.keepRunEnd(runEnd(1, "{}")));
  EXPECT_EQ(-1, db.getRunEnds(&ends));
  EXPECT_EQ(-1, db.removeRunEnd(1));
}

// The schema of version 3 as agents made it before runs' ends were kept, with a connection and a
// task stored.
void makeDatabaseWithoutRunEnds(const std::string& path) {
  using system_db_schema::createTable;
  db_test::execSql(path, createTable("", "connection_table", system_db_schema::kConnectionTableColumns) +
                             createTable("", "task_table", system_db_schema::kTaskTableColumns) +
                             createTable("", "snapshot_table", system_db_schema::kSnapshotTableColumns) +
                             createTable("", "cbt_table", system_db_schema::kCbtTableColumns) +
                             createTable("", "system_table", system_db_schema::kSystemTableColumns) +
                             "INSERT INTO system_table (key, value) VALUES ('release_version', '3');"
                             "INSERT INTO connection_table (server_name, server_ip, server_port, username, cb_id, "
                             "token) VALUES ('nas.example', '192.0.2.7', 5510, 'alice', 'cb-1', 'tok-1');"
                             "INSERT INTO task_table VALUES (9, 'nightly', 'uuid-9', 1, 1, '[]', 0, 1, 0, '', 0);");
}

TEST(RunEndStore, AVersionThreeDatabaseFromBeforeGainsTheTableAtItsOpenAndKeepsItsRows) {
  TempDataDir dir;
  const std::string path = dir.file("system-db.sqlite");
  makeDatabaseWithoutRunEnds(path);
  ASSERT_TRUE(db_test::query(path, "SELECT name FROM sqlite_master WHERE name = 'run_end_table'").empty());
  {
    SystemDB db;
    ASSERT_EQ(0, db.init(path));
    ConnectionSetting connection;
    ProxySetting proxy;
    ASSERT_EQ(0, db.getConnection(&connection, &proxy));
    EXPECT_EQ("cb-1", connection.cb_id);
    ASSERT_EQ(0, db.keepRunEnd(runEnd(41, "{\"subaction\": \"check_complete\"}")));
  }
  EXPECT_EQ(db_test::normalisedStatements(db_test::fixture("expected_system_schema.sql")),
            db_test::normalisedStatements(db_test::sqliteCli(path, ".schema")));
  EXPECT_EQ("ok\n", db_test::sqliteCli(path, "PRAGMA integrity_check;"));
  EXPECT_EQ((std::vector<std::string>{"3"}),
            db_test::query(path, "SELECT value FROM system_table WHERE key = 'release_version'"));
  EXPECT_EQ((std::vector<std::string>{"9|nightly|uuid-9"}),
            db_test::query(path, "SELECT id, name, task_uuid FROM task_table"));
  EXPECT_EQ((std::vector<std::string>{"41|{\"subaction\": \"check_complete\"}|"}),
            db_test::query(path, "SELECT * FROM run_end_table"));
}

}  // namespace run_end_store_test
