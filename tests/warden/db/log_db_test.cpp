/*
 * Tests how LogDB stores log entries in a temporary database, and the take-and-put-back cycle of
 * LogReportQueue. The fixture opens a fresh database for each test; insert adds entries with
 * rising times and numbered events, and newest reads the entries above an id through getLogs.
 * Together the tests establish that only the newest hundred entries are kept, that ids keep rising
 * after a clear, that events come back byte for byte, that a failed insert does not block later
 * ones, and that a writer racing deinit sees each insert either succeed or fail.
 */
#include "warden/db/log_db.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "db_test_support.h"
#include "warden/db/log_report_queue.h"

using db_test::TempDataDir;

namespace {

class LogDbTest : public ::testing::Test {
 protected:
  // ASSERT in SetUp skips the test body if init fails.
  void SetUp() override { ASSERT_EQ(0, db_.init(path_)); }

  void insert(int n, const std::string& prefix = "e") {
    for (int i = 0; i < n; ++i) {
      LogData entry;
      // The database assigns ids itself, which is why the tests expect 1, 2, 3 and so on.
      entry.id = 999;  // ignored
      entry.type = velmhbx::TASK_START;
      entry.event = "{\"n\": \"" + prefix + std::to_string(i) + "\"}";
      // The i-th entry has time 1700000000 + i, so id 5 (i = 4) has 1700000004, as checked below.
      entry.time = 1700000000ULL + static_cast<uint64_t>(i);
      ASSERT_EQ(0, db_.insertLog(entry));
    }
  }

  // EXPECT is used rather than ASSERT because a fatal assertion cannot appear in a function that
  // returns a value.
  std::vector<LogData> newest(int32_t after = 0) {
    std::vector<LogData> list;
    EXPECT_EQ(0, db_.getLogs(after, &list));
    return list;
  }

  TempDataDir dir_;
  // Initialised after dir_ because it is declared after it.
  std::string path_ = dir_.file("log-db.sqlite");
  LogDB db_;
};

}  // namespace

// 101 inserts get ids 1 to 101 and the oldest is dropped; 150 more get ids 102 to 251, leaving 152
// to 251.
TEST_F(LogDbTest, KeepsTheNewestHundredAndNeverReusesIds) {
  insert(101);
  std::vector<LogData> list = newest();
  ASSERT_EQ(100u, list.size());
  EXPECT_EQ(101, list.front().id) << "newest first";
  EXPECT_EQ(2, list.back().id) << "the oldest id is gone";
  EXPECT_EQ((std::vector<std::string>{"100"}),
            db_test::query(path_, "SELECT count(*) FROM log_table"));
  insert(150, "more");
  list = newest();
  ASSERT_EQ(100u, list.size());
  EXPECT_EQ(251, list.front().id);
  EXPECT_EQ(152, list.back().id);

  ASSERT_EQ(0, db_.clearLogs());
  EXPECT_TRUE(newest().empty());
  insert(1);
  list = newest();
  ASSERT_EQ(1u, list.size());
  // After clearLogs the next id is 252, not 1.
  EXPECT_EQ(252, list[0].id) << "ids keep rising after a clear";
}

TEST_F(LogDbTest, GetLogsReturnsNewerEntriesOnly) {
  insert(5);
  // Only ids above the argument are returned, newest first: 5 gives none, and 3 gives 5 then 4.
  EXPECT_TRUE(newest(5).empty());
  std::vector<LogData> list = newest(3);
  ASSERT_EQ(2u, list.size());
  EXPECT_EQ(5, list[0].id);
  EXPECT_EQ(4, list[1].id);
  EXPECT_EQ(velmhbx::TASK_START, list[0].type);
  EXPECT_EQ(1700000004u, list[0].time);
  std::vector<LogData> appended(1);
  ASSERT_EQ(0, db_.getLogs(4, &appended));
  // getLogs appends to the list: one default entry plus id 5 makes two.
  EXPECT_EQ(2u, appended.size()) << "the list is not emptied first";
}

TEST_F(LogDbTest, EventsRoundTripUnchanged) {
  // Quotes, SQL-like text and printf-style formats show that events are stored as values and not
  // spliced into the SQL text.
  const std::string events[] = {"{\"name\": \"it's ' OR '1'='1\"}", "%q %s", "", "a\"b'c"};
  for (const std::string& event : events) {
    LogData entry;
    entry.type = velmhbx::PC_AUTH_ERROR;
    entry.event = event;
    // The largest uint64 time must come back unchanged.
    entry.time = 0xFFFF'FFFF'FFFF'FFFFULL;
    ASSERT_EQ(0, db_.insertLog(entry));
    std::vector<LogData> list = newest();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(event, list[0].event);
    EXPECT_EQ(0xFFFF'FFFF'FFFF'FFFFULL, list[0].time);
  }
  EXPECT_EQ(4u, newest().size());
}

TEST_F(LogDbTest, FailedInsertLeavesNoOpenTransaction) {
  insert(2);
  // A trigger added over a second connection makes only the "refused" insert fail.
  db_test::execSql(path_,
                   "CREATE TRIGGER refuse BEFORE INSERT ON log_table WHEN NEW.event = 'refused' "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  LogData bad;
  bad.event = "refused";
  EXPECT_EQ(-1, db_.insertLog(bad));
  insert(1, "after");
  std::vector<LogData> list = newest();
  // Two earlier entries plus one after makes three; the refused entry was not stored.
  ASSERT_EQ(3u, list.size());
  EXPECT_EQ("{\"n\": \"after0\"}", list[0].event);
}

TEST_F(LogDbTest, InitTwiceAndReopen) {
  EXPECT_EQ(0, db_.init(path_));
  insert(3);
  db_.deinit();
  std::vector<LogData> list;
  // After deinit, reads fail with -1 until init is called again.
  EXPECT_EQ(-1, db_.getLogs(0, &list));
  ASSERT_EQ(0, db_.init(path_));
  EXPECT_EQ(3u, newest().size());
  // The sqlite3 tool prints the journal mode, expected to be "wal".
  EXPECT_EQ("wal\n", db_test::sqliteCli(path_, "PRAGMA journal_mode;"));
}

// A writer that goes on past the close (the start's sweep held by a drive) finds the database
// either open or closed, never half closed: each of its entries is stored or fails.
TEST_F(LogDbTest, AWriterRacingTheCloseStoresOrFailsEachEntry) {
  std::atomic<bool> closed{false};
  std::atomic<int> failed_after_close{0};
  std::thread writer([&] {
    LogData entry;
    entry.type = velmhbx::TASK_START;
    entry.event = "{}";
    entry.time = 1700000000ULL;
    // The writer stops after the first failure counted after the close, so the count can only
    // reach one.
    while (failed_after_close.load() == 0) {
      const bool was_closed = closed.load();
      const int rc = db_.insertLog(entry);
      EXPECT_TRUE(rc == 0 || rc == -1) << rc;
      // was_closed is read before the insert, so a -1 counted here happened once the close was
      // done; failures during the close are not counted.
      if (rc == -1 && was_closed) ++failed_after_close;
    }
  });
  insert(3);
  db_.deinit();
  closed = true;
  writer.join();
  EXPECT_EQ(1, failed_after_close.load());
  ASSERT_EQ(0, db_.init(path_));
  // The writer's entries stored before the close add to the three, hence at-least.
  EXPECT_LE(3u, newest().size());
}

TEST(LogReportQueue, TakeAndPutBack) {
  LogReportQueue queue;
  EXPECT_FALSE(queue.pending());
  LogData a;
  a.event = "a";
  LogData b;
  b.event = "b";
  queue.append(a);
  EXPECT_TRUE(queue.pending());
  std::vector<LogData> taken;
  queue.takeAll(&taken);
  ASSERT_EQ(1u, taken.size());
  // pending stays true after a take until a later take finds nothing.
  EXPECT_TRUE(queue.pending()) << "a report is in flight";
  queue.append(b);
  queue.putBack(taken);  // the report failed
  std::vector<LogData> again;
  queue.takeAll(&again);
  ASSERT_EQ(2u, again.size());
  // Put-back entries go after the ones appended since the take: b, then a.
  EXPECT_EQ("b", again[0].event);
  EXPECT_EQ("a", again[1].event);
  std::vector<LogData> none;
  queue.takeAll(&none);
  EXPECT_TRUE(none.empty());
  EXPECT_FALSE(queue.pending()) << "a take that finds nothing ends the report";
  // instance returns the same object on every call.
  EXPECT_EQ(&LogReportQueue::instance(), &LogReportQueue::instance());
}
