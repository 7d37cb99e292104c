/*
 * Tests addActivityLog against the LogDB store and the LogReportQueue, using the AgentTest
 * fixture's clock and data directory. Each entry is stored with the fixture's clock time, and
 * entries flagged for reporting are also queued in call order. A storage failure still returns 0
 * and the entry is still queued.
 */
#include "warden/control/activity_log.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/activity/log_type.h"
#include "tests/warden/support/agent_fixture.h"
#include "warden/db/log_db.h"
#include "warden/db/log_report_queue.h"

namespace {

class AddActivityLogTest : public agent_test::AgentTest {
 protected:
  static std::vector<LogData> storedLogs() {
    std::vector<LogData> logs;
    EXPECT_EQ(0, LogDB::instance().getLogs(0, &logs));
    return logs;
  }
  // A second takeAll is discarded, leaving the queue empty for any later check in the same test.
  static std::vector<LogData> queued() {
    std::vector<LogData> entries;
    LogReportQueue::instance().takeAll(&entries);
    std::vector<LogData> none;
    LogReportQueue::instance().takeAll(&none);
    return entries;
  }
};

TEST_F(AddActivityLogTest, StoresTheEntryWithTheClockTime) {
  setNow(agent_test::kMonday10am + 42);
  // With the report flag false, the entry is stored but not queued, and nothing is left pending.
  EXPECT_EQ(0, addActivityLog(velmhbx::DEVICE_CONNECT, "{\"a\": 1}", false));
  const std::vector<LogData> logs = storedLogs();
  ASSERT_EQ(1u, logs.size());
  EXPECT_GT(logs[0].id, 0);
  EXPECT_EQ(static_cast<uint64_t>(agent_test::kMonday10am + 42), logs[0].time);
  EXPECT_EQ(velmhbx::DEVICE_CONNECT, logs[0].type);
  EXPECT_EQ("{\"a\": 1}", logs[0].event);
  EXPECT_TRUE(queued().empty());
  EXPECT_FALSE(LogReportQueue::instance().pending());
}

TEST_F(AddActivityLogTest, ReportableEntriesAreQueuedInOrder) {
  EXPECT_EQ(0, addActivityLog(velmhbx::DEVICE_CONNECT, "{\"n\": 1}", true));
  EXPECT_EQ(0, addActivityLog(velmhbx::DEVICE_CONNECT, "{\"n\": 2}", false));
  EXPECT_EQ(0, addActivityLog(velmhbx::INTERNAL_ERROR, "{\"n\": 3}", true));
  EXPECT_EQ(3u, storedLogs().size());
  const std::vector<LogData> entries = queued();
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ("{\"n\": 1}", entries[0].event);
  EXPECT_EQ("{\"n\": 3}", entries[1].event);
  EXPECT_EQ(velmhbx::INTERNAL_ERROR, entries[1].type);
  // Without setNow, entries carry the fixture's starting time, kMonday10am.
  EXPECT_EQ(static_cast<uint64_t>(agent_test::kMonday10am), entries[1].time);
}

TEST_F(AddActivityLogTest, StoreFailureIsNotPassedOn) {
  // With the database shut down, storing fails, yet the call returns 0 and the entry is still
  // queued; after re-initialising, the store is empty.
  LogDB::instance().deinit();
  EXPECT_EQ(0, addActivityLog(velmhbx::DEVICE_CONNECT, "{}", true));
  ASSERT_EQ(0, LogDB::instance().init(dataDir() + "/log-db.sqlite"));
  EXPECT_TRUE(storedLogs().empty());
  EXPECT_EQ(1u, queued().size());
}

}  // namespace
