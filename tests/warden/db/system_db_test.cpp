/*
 * Exercises SystemDB against a real SQLite file in a temporary data directory: the connection with
 * its proxy, tasks, snapshots with the values stored beside them, the write check and system
 * values. Each test reads back both through SystemDB and through db_test::query and execSql on the
 * same path, so a value is checked as SystemDB returns it and as the row holds it. Texts that look
 * like SQL or format strings go through every string column. Triggers added with execSql make one
 * insert abort, so the tests can see that a failed write leaves nothing behind and the connection
 * stays usable.
 */
#include "warden/db/system_db.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "db_test_support.h"
#include "warden/connection/settings/proxy_password.h"

using db_test::TempDataDir;

namespace {

// Texts that must be stored as data and never read as SQL.
const char* const kHostileTexts[] = {
    "' OR '1'='1", "o'brien", "\"double\" and 'single'", "x'); DROP TABLE task_table; --",
    "%q %s %d", "name with ; semicolon", "\xe4\xb8\xad\xe6\x96\x87 \xd0\xb8\xd0\xbc\xd1\x8f", "",
};

// Members are built in declaration order, dir_ then path_ from it then db_, and SetUp opens db_ at
// path_, so every test body starts with the database already initialised in its own directory.
class SystemDbTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(0, db_.init(path_)); }

  TempDataDir dir_;
  std::string path_ = dir_.file("system-db.sqlite");
  SystemDB db_;
};

// Every string field carries `text`, while the port and password are fixed; the password's text is
// what UpdateAndRemoveConnection searches for in the raw row.
ConnectionSetting connectionNamed(const std::string& text) {
  ConnectionSetting c;
  c.server_name = text + ":5510";
  c.server_ip = "192.0.2.1";
  c.server_port = 5510;
  c.username = text;
  c.password = "never stored";
  c.cb_id = text + "-cb";
  c.token = text + "-token";
  return c;
}

// Text fields carry `text`, and enabled follows the id's parity (even ids enabled), so one list
// exercises both values of the flag. schedule_content puts `text` between quotes unescaped; the
// round trip only expects it back unchanged.
TaskInfo taskNumbered(uint64_t id, const std::string& text) {
  TaskInfo t;
  t.id = id;
  t.name = text;
  t.task_uuid = text + "-uuid";
  t.enabled = id % 2 == 0;
  t.source_type = velmhbx::SYSVOL;
  t.custom_volume = {"C:\\", text};
  t.trigger_type = 1;
  t.compression = true;
  t.app_aware_bkp = true;
  t.schedule_content = "{\"name\": \"" + text + "\"}";
  return t;
}

}  // namespace

TEST_F(SystemDbTest, ConnectionRoundTripsOutsideValues) {
  ConnectionSetting conn;
  ProxySetting proxy;
  // An empty table answers -2 rather than 0, so a caller can tell no connection from a stored one.
  EXPECT_EQ(-2, db_.getConnection(&conn, &proxy)) << "nothing stored";
  for (const char* text : kHostileTexts) {
    ConnectionSetting stored = connectionNamed(text);
    ProxySetting stored_proxy;
    stored_proxy.use_proxy = true;
    stored_proxy.proxy_ip = text;
    stored_proxy.proxy_port = 50000;
    stored_proxy.user_name = text;
    stored_proxy.password = std::string(text) + "pw";
    ASSERT_EQ(0, db_.addConnection(stored, stored_proxy));
    ConnectionSetting read;
    // connection_table has no column for the password, so getConnection must leave this preset
    // value untouched.
    read.password = "kept";
    ProxySetting read_proxy;
    ASSERT_EQ(0, db_.getConnection(&read, &read_proxy));
    EXPECT_EQ(stored.server_name, read.server_name);
    EXPECT_EQ(stored.username, read.username);
    EXPECT_EQ(stored.cb_id, read.cb_id);
    EXPECT_EQ(stored.token, read.token);
    EXPECT_EQ(5510, read.server_port);
    EXPECT_EQ("kept", read.password) << "fields without a column are left alone";
    // The whole ProxySetting is compared with operator==, so every proxy field, including the
    // password made from `text`, must come back unchanged.
    EXPECT_EQ(stored_proxy, read_proxy) << text;
  }
  // Storing a connection replaces the one before it.
  EXPECT_EQ((std::vector<std::string>{"1"}),
            db_test::query(path_, "SELECT count(*) FROM connection_table"));
  // Each pass of the loop stored a new connection, yet only one row remains. The proxy settings
  // are kept as text in the single proxy_info column, which is why the port number shows up in it.
  EXPECT_TRUE(db_test::query(path_, "SELECT proxy_info FROM connection_table")[0].find("50000") !=
              std::string::npos);
}

TEST_F(SystemDbTest, UpdateAndRemoveConnection) {
  ConnectionSetting conn = connectionNamed("first");
  ASSERT_EQ(0, db_.addConnection(conn, ProxySetting()));
  conn.token = "renewed";
  // updateConnection rewrites the stored row in place; only the token changed here.
  ASSERT_EQ(0, db_.updateConnection(conn, ProxySetting()));
  ConnectionSetting read;
  ProxySetting proxy;
  ASSERT_EQ(0, db_.getConnection(&read, &proxy));
  EXPECT_EQ("renewed", read.token);
  // The fixed password text must appear in no column of the raw row.
  EXPECT_TRUE(db_test::query(path_, "SELECT * FROM connection_table")[0].find("never stored") ==
              std::string::npos)
      << "the account password is never stored";
  ASSERT_EQ(0, db_.removeConnection());
  // After removal the answer is -2 again, the same as before anything was stored.
  EXPECT_EQ(-2, db_.getConnection(&read, &proxy));
}

TEST_F(SystemDbTest, UnreadableProxyTextKeepsTheProxyAsItWas) {
  ASSERT_EQ(0, db_.addConnection(connectionNamed("a"), ProxySetting()));
  // Text that cannot be parsed as proxy settings is not an error: getConnection still returns 0
  // with the connection fields filled and leaves the caller's ProxySetting as passed in.
  db_test::execSql(path_, "UPDATE connection_table SET proxy_info = '{broken';");
  ConnectionSetting conn;
  ProxySetting proxy;
  proxy.proxy_ip = "unchanged";
  EXPECT_EQ(0, db_.getConnection(&conn, &proxy));
  EXPECT_EQ("unchanged", proxy.proxy_ip);
  EXPECT_EQ("a", conn.username);
}

TEST_F(SystemDbTest, TasksRoundTripOutsideValues) {
  std::vector<TaskInfo> tasks;
  uint64_t id = 1;
  for (const char* text : kHostileTexts) tasks.push_back(taskNumbered(id++, text));
  // These ids sit just above the signed 32-bit range and at the top of the unsigned 64-bit range;
  // each must be found again by its exact id and compare equal.
  tasks.push_back(taskNumbered(0x8000'0000ULL, "above int32"));
  tasks.push_back(taskNumbered(std::numeric_limits<uint64_t>::max(), "largest"));
  ASSERT_EQ(0, db_.updateAllTasks(tasks));
  std::vector<TaskInfo> read;
  ASSERT_EQ(0, db_.getTaskList(&read));
  ASSERT_EQ(tasks.size(), read.size());
  for (const TaskInfo& task : tasks) {
    TaskInfo found;
    ASSERT_EQ(0, db_.getTaskInfo(task.id, &found)) << task.id;
    EXPECT_EQ(task, found) << task.name;
  }
  TaskInfo missing;
  // An id never stored answers -1.
  EXPECT_EQ(-1, db_.getTaskInfo(424242, &missing));

  // A second write of the same id replaces the row.
  TaskInfo renamed = tasks[0];
  renamed.name = "renamed";
  // updateTask with an id that is already stored changes that row, so the list keeps its size.
  ASSERT_EQ(0, db_.updateTask(renamed));
  ASSERT_EQ(0, db_.getTaskList(&read));
  EXPECT_EQ(tasks.size(), read.size());
  TaskInfo found;
  ASSERT_EQ(0, db_.getTaskInfo(renamed.id, &found));
  EXPECT_EQ("renamed", found.name);

  // An empty list removes every row and still succeeds.
  ASSERT_EQ(0, db_.updateAllTasks({}));
  ASSERT_EQ(0, db_.getTaskList(&read));
  EXPECT_TRUE(read.empty());
}

TEST_F(SystemDbTest, ReplacingAllTasksIsOneTransaction) {
  ASSERT_EQ(0, db_.updateAllTasks({taskNumbered(1, "old one"), taskNumbered(2, "old two")}));
  // The trigger aborts only the insert of a task named 'refused'. In the replacement below, the
  // task with id 3 goes in before it, so the old rows can only survive if the delete and both
  // inserts roll back together.
  db_test::execSql(path_,
                   "CREATE TRIGGER refuse BEFORE INSERT ON task_table WHEN NEW.name = 'refused' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  EXPECT_EQ(-1, db_.updateAllTasks({taskNumbered(3, "new"), taskNumbered(4, "refused")}));
  std::vector<TaskInfo> read;
  ASSERT_EQ(0, db_.getTaskList(&read));
  ASSERT_EQ(2u, read.size()) << "a failed replacement keeps the old rows";
  EXPECT_EQ("old one", read[0].name);
  EXPECT_EQ("old two", read[1].name);
  // The connection is usable afterwards: no transaction was left open.
  EXPECT_EQ(0, db_.updateAllTasks({taskNumbered(5, "fine")}));
  ASSERT_EQ(0, db_.getTaskList(&read));
  ASSERT_EQ(1u, read.size());
}

TEST_F(SystemDbTest, SnapshotsSelectExactlyTheirOwnRows) {
  uint64_t task_id = 1;
  for (const char* text : kHostileTexts) {
    SnapshotRecord r;
    r.task_uuid = text;
    r.task_id = task_id++;
    r.cb_id = text;
    r.version_id = std::numeric_limits<uint64_t>::max();
    // version_id is the largest uint64_t and base_version_id is 2^32 (4294967296), one past the
    // 32-bit unsigned range; error is negative. All three must come back exactly.
    r.base_version_id = 0x1'0000'0000ULL;
    r.create_time = 1700000000;
    r.error = -5;
    DiskImage image;
    image.image_name = text;
    SnapshotInterval interval;
    interval.volume_name = text;
    interval.disk_end = std::numeric_limits<uint64_t>::max();
    image.intervals.push_back(interval);
    r.disk_images.push_back(image);
    ASSERT_EQ(0, db_.addSnapshot(r));
  }
  // total is the number of entries in kHostileTexts, one snapshot per text.
  const size_t total = sizeof kHostileTexts / sizeof kHostileTexts[0];
  std::vector<SnapshotRecord> all;
  ASSERT_EQ(0, db_.getSnapshotList("", &all));
  ASSERT_EQ(total, all.size()) << "an empty uuid selects every row";
  for (size_t i = 0; i < total; ++i) {
    // Snapshot i was added as the (i+1)th row, so ids start at 1 and rise in insertion order.
    EXPECT_EQ(i + 1, all[i].id) << "ascending id order";
    EXPECT_EQ(kHostileTexts[i], all[i].task_uuid);
    EXPECT_EQ(std::numeric_limits<uint64_t>::max(), all[i].version_id);
    EXPECT_EQ(0x1'0000'0000ULL, all[i].base_version_id);
    EXPECT_EQ(-5, all[i].error);
    ASSERT_EQ(1u, all[i].disk_images.size());
    EXPECT_EQ(kHostileTexts[i], all[i].disk_images[0].intervals[0].volume_name);
  }
  for (size_t i = 0; i + 1 < total; ++i) {  // the last text is empty: that selects all
    std::vector<SnapshotRecord> mine;
    // Three default records are put in first, so a size of exactly one proves getSnapshotList
    // clears the vector before filling it.
    mine.resize(3);  // emptied first
    ASSERT_EQ(0, db_.getSnapshotList(kHostileTexts[i], &mine));
    ASSERT_EQ(1u, mine.size()) << kHostileTexts[i];
    EXPECT_EQ(i + 1, mine[0].id);
  }
  std::vector<SnapshotRecord> none;
  // A uuid that looks like SQL matches no row instead of every row.
  ASSERT_EQ(0, db_.getSnapshotList("' OR '1'='1' --", &none));
  EXPECT_TRUE(none.empty());

  // The uuid of one task under one server is rewritten; the rest stay.
  TaskInfo task;
  task.task_uuid = "new ' uuid";
  // Snapshot ids and task ids both run from 1, and task_id i+1 was stored with cb_id
  // kHostileTexts[i]. So task 2 under kHostileTexts[1] matches one snapshot, while task 3 under
  // "another server" matches none, because that snapshot's cb_id is kHostileTexts[2].
  ASSERT_EQ(0, db_.updateTask(2, kHostileTexts[1], task));
  ASSERT_EQ(0, db_.updateTask(3, "another server", task));
  ASSERT_EQ(0, db_.getSnapshotList("new ' uuid", &none));
  ASSERT_EQ(1u, none.size());
  EXPECT_EQ(2u, none[0].task_id);

  // removeSnapshot takes the snapshot's id; one row goes, so total - 1 remain.
  ASSERT_EQ(0, db_.removeSnapshot(2));
  ASSERT_EQ(0, db_.getSnapshotList("", &all));
  EXPECT_EQ(total - 1, all.size());
}

// A snapshot row and the values stored with it (the storage of each of its copies) are one
// transaction: a value refused leaves no row, a row refused leaves no value, and the connection
// goes on afterwards.
TEST_F(SystemDbTest, ASnapshotRowAndItsValuesAreOneTransaction) {
  SnapshotRecord record;
  record.task_uuid = "uuid-one";
  record.task_id = 1;
  record.cb_id = "cb";
  record.version_id = 1;
  // Both values land in system_table under their keys, in the same transaction as the snapshot
  // row.
  const std::map<std::string, std::string> values{{"copy:a", "mark-a"}, {"copy:b", "mark-b"}};
  struct Refusal {
    const char* what;
    const char* trigger;
  };
  // The first trigger refuses only 'copy:b', so 'copy:a' may already be inserted when it fires and
  // must be rolled back. The second refuses the snapshot row itself.
  const Refusal refusals[] = {
      {"a value", "CREATE TRIGGER refuse BEFORE INSERT ON system_table WHEN NEW.key = 'copy:b' "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END;"},
      {"the row", "CREATE TRIGGER refuse BEFORE INSERT ON snapshot_table BEGIN SELECT RAISE(ABORT, 'refused'); END;"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    db_test::execSql(path_, refusal.trigger);
    EXPECT_EQ(-1, db_.addSnapshot(record, nullptr, values));
    EXPECT_TRUE(db_test::query(path_, "SELECT id FROM snapshot_table").empty());
    EXPECT_TRUE(db_test::query(path_, "SELECT key FROM system_table WHERE key LIKE 'copy:%'").empty());
    // Dropping the trigger lets the next case and the final successful call start with no refusal
    // in place.
    db_test::execSql(path_, "DROP TRIGGER refuse;");
  }
  // With no trigger left, one row and both values are written; ordering by key gives mark-a then
  // mark-b.
  ASSERT_EQ(0, db_.addSnapshot(record, nullptr, values));
  EXPECT_EQ(1u, db_test::query(path_, "SELECT id FROM snapshot_table").size());
  EXPECT_EQ((std::vector<std::string>{"mark-a", "mark-b"}),
            db_test::query(path_, "SELECT value FROM system_table WHERE key LIKE 'copy:%' ORDER BY key"));
}

// The write check at a run's start commits its value, and a refused write is said with the
// database's file and SQLite's cause; the connection goes on afterwards.
TEST_F(SystemDbTest, AWriteCheckNamesTheFileAndTheCause) {
  std::string why;
  // checkWritable commits `value` under `key` in system_table and leaves the reason in `why` when
  // it fails.
  ASSERT_EQ(0, db_.checkWritable("run_check", "41", &why)) << why;
  EXPECT_EQ((std::vector<std::string>{"41"}),
            db_test::query(path_, "SELECT value FROM system_table WHERE key = 'run_check'"));
  db_test::execSql(path_, "CREATE TRIGGER refuse BEFORE INSERT ON system_table "
                          "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");
  EXPECT_EQ(-1, db_.checkWritable("run_check", "42", &why));
  EXPECT_NE(std::string::npos, why.find("the system database '" + path_ + "' cannot be written: ")) << why;
  EXPECT_NE(std::string::npos, why.find("refused by the test")) << why;
  db_test::execSql(path_, "DROP TRIGGER refuse;");
  // Success after the refused write shows that the failed check left no transaction open.
  EXPECT_EQ(0, db_.checkWritable("run_check", "43", &why)) << why;
}

TEST_F(SystemDbTest, SystemValuesAreReplaced) {
  // Writing the same key twice leaves one row holding the later value, even when that value looks
  // like SQL.
  ASSERT_EQ(0, db_.setSystemValue("device_uuid", "first"));
  ASSERT_EQ(0, db_.setSystemValue("device_uuid", "' OR '1'='1"));
  EXPECT_EQ((std::vector<std::string>{"' OR '1'='1"}),
            db_test::query(path_, "SELECT value FROM system_table WHERE key = 'device_uuid'"));
}
