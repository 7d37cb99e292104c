/*
 * Tests the handler that fetches the server's activity entries into the local log. It keeps only
 * the newest LogDB::kMaxEntries entries, stores nothing on an error answer or a dropped exchange,
 * and never queues fetched entries for reporting back. Each test calls connect() first; run() then
 * runs one handler on worker 2.
 */
#include "warden/events/get_log_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/warden/queries/query_fixture.h"
#include "warden/db/log_db.h"
#include "warden/db/log_report_queue.h"

namespace {

class GetLogTest : public query_test::QueryTest {
 protected:
  int run() {
    GetLogHandler handler;
    // Worker id 2 produces the "AsyncWorker (2)" log prefix that the first test counts.
    handler.setWorkerId(2);
    return handler.handle(Event());
  }
};

TEST_F(GetLogTest, StoresTheServersEntriesWithoutReportingThem) {
  connect();
  // Three entries cover an integer type, a type given as a string, and no type at all; the last
  // two are expected to be stored with type 0.
  server().setAction("get_log", answerRule(R"({"logs": [{"type": 1102, "event": "{}"},
                                                        {"type": "1104", "event": "{\"task_name\": \"t\"}"},
                                                        {"event": "x"}]})"));
  ASSERT_EQ(0, run());

  const std::vector<LogData> entries = activityEntries();
  ASSERT_EQ(3u, entries.size());
  EXPECT_EQ(1102, entries[0].type);
  EXPECT_EQ("{}", entries[0].event);
  EXPECT_EQ(0, entries[1].type) << "a type that is not an integer reads 0";
  EXPECT_EQ("{\"task_name\": \"t\"}", entries[1].event);
  EXPECT_EQ(0, entries[2].type);
  EXPECT_FALSE(LogReportQueue::instance().pending()) << "fetched entries are never sent back";

  const std::vector<PObject> requests = requestsOf("get_log");
  ASSERT_EQ(1u, requests.size());
  EXPECT_EQ("get_log", requests[0]["action"].asString());
  EXPECT_EQ(1, countLogLines("AsyncWorker (2): GetLogHandler"));
}

TEST_F(GetLogTest, DefaultServerHasNothingToStore) {
  connect();
  ASSERT_EQ(0, run());
  EXPECT_TRUE(activityEntries().empty());
}

TEST_F(GetLogTest, LongListKeepsItsNewestEntries) {
  connect();
  // Sends 50 more entries than the limit. The stored list must start at event "50" (kSent -
  // kMaxEntries) and end at kSent - 1, so the oldest 50 are dropped.
  constexpr int kSent = LogDB::kMaxEntries + 50;
  std::string logs;
  for (int i = 0; i < kSent; ++i) {
    if (!logs.empty()) logs += ",";
    logs += R"({"type": 1102, "event": ")" + std::to_string(i) + R"("})";
  }
  server().setAction("get_log", answerRule(R"({"logs": [)" + logs + "]}"));
  ASSERT_EQ(0, run());
  const std::vector<LogData> entries = activityEntries();
  ASSERT_EQ(static_cast<size_t>(LogDB::kMaxEntries), entries.size());
  EXPECT_EQ(std::to_string(kSent - LogDB::kMaxEntries), entries.front().event);
  EXPECT_EQ(std::to_string(kSent - 1), entries.back().event);
}

TEST_F(GetLogTest, ErrorAnswerStoresNothing) {
  connect();
  testserver::ActionRule rule = answerRule(R"({"logs": [{"type": 1102, "event": "{}"}]})");
  // The error sits beside a valid logs list, and the entries must still be ignored while run()
  // returns -1.
  rule.error = PObject("denied");
  server().setAction("get_log", rule);
  EXPECT_EQ(-1, run());
  EXPECT_TRUE(activityEntries().empty());
  EXPECT_EQ(1, countLogLines("GetLogHandler Failed to update running task result"));
}

TEST_F(GetLogTest, FailedExchangeIsReported) {
  connect();
  testserver::ActionRule drop;
  // drop keeps the server from answering, so the exchange itself fails rather than returning an
  // error.
  drop.drop = true;
  server().setAction("get_log", drop);
  EXPECT_EQ(-1, run());
  EXPECT_EQ(1, countLogLines("GetLogHandler Failed to request '"));
  EXPECT_TRUE(activityEntries().empty());
}

}  // namespace
