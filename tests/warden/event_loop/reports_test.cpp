// The activity-log and done-event reports against the test server.
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <cmath>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/warden/event_loop/event_loop_fixture.h"
#include "warden/control/activity_log.h"
#include "warden/control/control_clock.h"
#include "warden/db/log_report_queue.h"
#include "warden/events/done_event_report_handler.h"
#include "warden/events/log_report_batches.h"
#include "warden/events/log_report_handler.h"
#include "warden/state/event_list.h"
#include "warden/state/growing_wait.h"
#include "warden/state/worker_signals.h"

namespace event_loop_test {
namespace {

constexpr int64_t kNow = 1704103200;  // Monday 2024-01-01 10:00:00 UTC

class ReportsTest : public EventLoopTest {
 protected:
  void SetUp() override {
    EventLoopTest::SetUp();
    setControlClock([] { return kNow; });
  }
  void TearDown() override {
    setControlClock(CalendarClock());
    EventLoopTest::TearDown();
  }

  static void runLogReport() {
    LogReportHandler handler;
    EXPECT_EQ(0, handler.handle(Event()));
  }
  static void runDoneReport() {
    DoneEventReportHandler handler;
    EXPECT_EQ(0, handler.handle(Event()));
  }

  static std::vector<LogData> takeQueue() {
    std::vector<LogData> entries;
    LogReportQueue::instance().takeAll(&entries);
    return entries;
  }

  // Server events the agent finished, as the event workers leave them.
  static void finishServerEvents(const std::vector<uint64_t>& ids) {
    EventList& events = EventList::getInstance();
    for (uint64_t id : ids) {
      Event event;
      event.event_id = id;
      event.action = "update_task";
      events.push(event);
    }
    drainEvents();
  }

  static std::set<uint64_t> doneIds() { return EventList::getInstance().getDoneIds(); }
};

const char kWithTask[] = "{\"running_task_id\": 42, \"task_name\": \"nightly\"}";
const char kWithoutTask[] = "{\"task_name\": \"nightly\"}";
const char kOtherTask[] = "{\"running_task_id\": \"7\", \"size\": 10}";

TEST_F(ReportsTest, EntriesOfARunningTaskReachTheServer) {
  addActivityLog(velmhbx::TASK_START, kWithTask, true);
  addActivityLog(velmhbx::TASK_START, kWithoutTask, true);
  addActivityLog(velmhbx::TASK_FINISH, "not json", true);
  addActivityLog(velmhbx::TASK_FINISH, kOtherTask, true);
  addActivityLog(velmhbx::TASK_ERROR, kWithTask, false);  // stored only

  Background loop(runLogReport);
  ASSERT_TRUE(backend().waitUntil([&] { return backend().reportedLogs().size() >= 2; }, std::chrono::seconds(30)));
  // The answer is in once a later take finds the queue empty; a stop before that would end
  // the exchange and keep the batch.
  ASSERT_TRUE(waitFor([] { return !LogReportQueue::instance().pending(); }));
  raiseStopFlag();
  loop.join();

  const std::vector<PObject> requests = requestsOf("log_report");
  ASSERT_EQ(1u, requests.size());
  const PObject& logs = requests[0]["logs"];
  ASSERT_EQ(2u, logs.asArray().size());
  EXPECT_EQ(42u, logs[0]["running_task_id"].asInteger());
  EXPECT_EQ(static_cast<unsigned>(velmhbx::TASK_START), logs[0]["log_type"].asInteger());
  EXPECT_EQ(static_cast<uint64_t>(kNow), logs[0]["log_time"].asInteger());
  EXPECT_EQ(kWithTask, logs[0]["other_params"].asString());
  // A member that is no number reads as 0.
  EXPECT_EQ(0u, logs[1]["running_task_id"].asInteger());
  EXPECT_EQ(kOtherTask, logs[1]["other_params"].asString());
  const std::vector<LogData> left = takeQueue();
  for (const LogData& entry : left) ADD_FAILURE() << entry.type << " " << entry.event;
}

// A failed exchange keeps the entries and the loop: it sends them again after pauses that grow
// as a busy server's do, said once, until the server is back.
TEST_F(ReportsTest, EntriesAreSentAgainAfterAnOutage) {
  stopServer();
  addActivityLog(velmhbx::TASK_START, kWithTask, true);
  addActivityLog(velmhbx::TASK_START, kWithoutTask, true);
  const uint64_t last = LogReportQueue::instance().appended();
  std::mutex lock;
  std::vector<std::chrono::milliseconds> pauses;  // guarded by lock
  const auto pausesSoFar = [&] {
    std::lock_guard<std::mutex> guard(lock);
    return pauses.size();
  };
  LogReportHandler handler([&](std::chrono::milliseconds pause) {
    {
      std::lock_guard<std::mutex> guard(lock);
      pauses.push_back(pause);
    }
    WorkerSignals::getInstance().pauseLogReport(pause);
  });
  Background loop([&] { EXPECT_EQ(0, handler.handle(Event())); });
  ASSERT_TRUE(waitFor([&] { return pausesSoFar() >= 2; }));
  EXPECT_FALSE(loop.done());
  EXPECT_TRUE(LogReportQueue::instance().pending());
  EXPECT_FALSE(LogReportQueue::instance().heard(last)) << "not heard while kept";

  restartServer();
  addActivityLog(velmhbx::TASK_FINISH, kOtherTask, true);
  ASSERT_TRUE(backend().waitUntil([&] { return backend().reportedLogs().size() >= 2; }, std::chrono::seconds(30)));
  // The answer is in once a later take finds the queue empty; a stop before that would end
  // the exchange and keep the batch.
  ASSERT_TRUE(waitFor([] { return !LogReportQueue::instance().pending(); }));
  EXPECT_TRUE(LogReportQueue::instance().heard(last)) << "heard once the server answered";
  raiseStopFlag();
  loop.join();
  const std::vector<PObject> logs = backend().reportedLogs();
  ASSERT_EQ(2u, logs.size());
  EXPECT_EQ(kWithTask, logs[0]["other_params"].asString());
  EXPECT_EQ(kOtherTask, logs[1]["other_params"].asString());
  std::lock_guard<std::mutex> guard(lock);
  ASSERT_GE(pauses.size(), 2u);
  EXPECT_GT(pauses[1], pauses[0]);
  EXPECT_EQ(1, countLogLines("log_report failed"));
}

TEST_F(ReportsTest, AFailedReportPutsItsBatchBehindNewEntries) {
  testserver::ActionRule slow_drop;
  slow_drop.delay_ms = 300;
  slow_drop.drop = true;
  server().setAction("log_report", slow_drop);
  addActivityLog(velmhbx::TASK_START, kWithTask, true);
  addActivityLog(velmhbx::TASK_START, kWithoutTask, true);
  addActivityLog(velmhbx::TASK_FINISH, kOtherTask, true);

  // The loop is stopped in its pause after the failure, before it sends the batch again.
  LogReportHandler handler([](std::chrono::milliseconds) { raiseStopFlag(); });
  Background loop([&] { EXPECT_EQ(0, handler.handle(Event())); });
  ASSERT_TRUE(waitFor([&] { return requestsOf("log_report").size() == 1; }));
  addActivityLog(velmhbx::TASK_ERROR, kWithTask, true);
  ASSERT_TRUE(waitFor([&] { return loop.done(); }));
  EXPECT_EQ(1u, requestsOf("log_report").size());

  const std::vector<LogData> queued = takeQueue();
  ASSERT_EQ(4u, queued.size());
  EXPECT_EQ(velmhbx::TASK_ERROR, queued[0].type);
  EXPECT_EQ(kWithTask, queued[1].event);
  EXPECT_EQ(kWithoutTask, queued[2].event);
  EXPECT_EQ(kOtherTask, queued[3].event);
}

// An answer whose error says the server is busy does not deliver the batch: it is sent again
// after pauses that grow from a second by 1.6 each (a fifth either way); any other error answer
// delivers it, as an answer without one does.
struct ReportAnswer {
  const char* name;
  unsigned long long code;
  const char* reason;
  bool sent_again;
};

void PrintTo(const ReportAnswer& c, std::ostream* out) { *out << c.name; }

const ReportAnswer kReportAnswers[] = {
    {"InternalServerError", 500, "", true},
    {"ServiceUnavailable", 503, "", true},
    {"LastServerError", 599, "", true},
    {"ReasonSaysBusy", 12288, "Server Busy, try later", true},
    {"RefusedUser", 4096, "no such user", false},
    {"BelowTheServerErrors", 499, "", false},
    {"PastTheServerErrors", 600, "", false},
};

// Busy answers before the server takes the batch.
constexpr size_t kBusyAnswers = 3;

class ReportAnswers : public ReportsTest, public ::testing::WithParamInterface<ReportAnswer> {};

TEST_P(ReportAnswers, OnlyABusyServerHearsTheBatchAgain) {
  const ReportAnswer& c = GetParam();
  testserver::ActionRule refuse;
  PObject error;
  error["code"] = c.code;
  error["reason"] = c.reason;
  refuse.error = error;
  server().setAction("log_report", refuse);
  addActivityLog(velmhbx::TASK_START, kWithTask, true);

  std::mutex lock;
  std::vector<std::chrono::milliseconds> pauses;  // guarded by lock
  LogReportHandler handler([&](std::chrono::milliseconds pause) {
    std::lock_guard<std::mutex> guard(lock);
    pauses.push_back(pause);
    if (pauses.size() == kBusyAnswers) server().clearAction("log_report");
  });
  Background loop([&] { EXPECT_EQ(0, handler.handle(Event())); });
  const size_t expected = c.sent_again ? kBusyAnswers + 1 : 1;
  ASSERT_TRUE(waitFor(
      [&] { return requestsOf("log_report").size() >= expected && !LogReportQueue::instance().pending(); }));
  raiseStopFlag();
  loop.join();

  const std::vector<PObject> requests = requestsOf("log_report");
  ASSERT_EQ(expected, requests.size());
  for (const PObject& request : requests) {
    ASSERT_EQ(1u, request["logs"].asArray().size());
    EXPECT_EQ(kWithTask, request["logs"][0]["other_params"].asString());
  }
  std::lock_guard<std::mutex> guard(lock);
  ASSERT_EQ(c.sent_again ? kBusyAnswers : 0u, pauses.size());
  double grown = 1000.0 * LogReportHandler::kFirstPauseSeconds;
  for (const std::chrono::milliseconds pause : pauses) {
    EXPECT_GE(pause.count(), std::floor(grown * (1.0 - growing_wait::kSpread)));
    EXPECT_LE(pause.count(), std::ceil(grown * (1.0 + growing_wait::kSpread)));
    grown *= growing_wait::kFactor;
  }
  EXPECT_TRUE(takeQueue().empty());
}

std::string reportAnswerName(const ::testing::TestParamInfo<ReportAnswer>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Answers, ReportAnswers, ::testing::ValuesIn(kReportAnswers), reportAnswerName);

// A server that answers 500 to every report holding one entry: the others still reach it, in
// batches of a bounded size, and that entry is dropped and said once.
TEST_F(ReportsTest, AnEntryTheServerAlwaysRefusesHoldsNoOther) {
  constexpr int kEntries = 150;
  constexpr int kRefused = 120;
  const auto eventOf = [](int n) {
    return "{\"running_task_id\": 42, \"task_name\": \"nightly\", \"n\": " + std::to_string(n) + "}";
  };
  const std::string refused_event = eventOf(kRefused);
  server().addHandler("log_report", [refused_event](testserver::ActionContext& ctx) {
    for (const PObject& log : ctx.request["logs"].asArray()) {
      if (log["other_params"].asString() != refused_event) continue;
      ctx.answer["error"]["code"] = 500;
      ctx.answer["error"]["reason"] = "";
    }
    return testserver::HandlerResult::kAnswer;
  });
  for (int n = 1; n <= kEntries; ++n) addActivityLog(velmhbx::TASK_START, eventOf(n), true);

  LogReportHandler handler([](std::chrono::milliseconds) {});
  Background loop([&] { EXPECT_EQ(0, handler.handle(Event())); });
  ASSERT_TRUE(waitFor([&] { return countLogLines("log_report: the server refuses the activity entry") > 0; }));
  ASSERT_TRUE(waitFor([] { return !LogReportQueue::instance().pending(); }));
  raiseStopFlag();
  loop.join();

  std::vector<std::string> taken;
  size_t largest = 0;
  for (const PObject& request : requestsOf("log_report")) {
    const auto& logs = request["logs"].asArray();
    largest = std::max(largest, logs.size());
    bool refused = false;
    for (const PObject& log : logs) refused = refused || log["other_params"].asString() == refused_event;
    if (refused) continue;
    for (const PObject& log : logs) taken.push_back(log["other_params"].asString());
  }
  EXPECT_EQ(LogReportBatches::kMostEntries, largest) << "the backlog goes out in bounded batches";
  ASSERT_EQ(static_cast<size_t>(kEntries - 1), taken.size());
  EXPECT_EQ(taken.size(), std::set<std::string>(taken.begin(), taken.end()).size()) << "each taken once";
  EXPECT_EQ(1, countLogLines("log_report: the server refuses the activity entry"));
}

TEST_F(ReportsTest, DoneEventsGoOutAscendingOnceEach) {
  finishServerEvents({12, 3});
  Background loop(runDoneReport);
  ASSERT_TRUE(backend().waitUntil([&] { return backend().doneEventReports().size() == 1; }, std::chrono::seconds(30)));
  ASSERT_TRUE(waitFor([] { return doneIds().empty(); }));
  // These finish one by one while the loop runs, so they may leave in one report or several.
  finishServerEvents({9, 1, 5});
  auto reportedAfterFirst = [&] {
    std::vector<uint64_t> ids;
    const std::vector<std::vector<uint64_t>> reports = backend().doneEventReports();
    for (size_t i = 1; i < reports.size(); ++i) ids.insert(ids.end(), reports[i].begin(), reports[i].end());
    return ids;
  };
  ASSERT_TRUE(backend().waitUntil([&] { return reportedAfterFirst().size() >= 3; }, std::chrono::seconds(30)));
  ASSERT_TRUE(waitFor([] { return doneIds().empty(); }));
  // With nothing to send the loop stays, asking the server nothing: one more finished event
  // leaves alone in exactly one more report.
  const size_t report_count = backend().doneEventReports().size();
  finishServerEvents({20});
  ASSERT_TRUE(backend().waitUntil([&] { return backend().doneEventReports().size() > report_count; },
                                  std::chrono::seconds(30)));
  ASSERT_TRUE(waitFor([] { return doneIds().empty(); }));
  raiseStopFlag();
  loop.join();

  const std::vector<std::vector<uint64_t>> reports = backend().doneEventReports();
  ASSERT_EQ(report_count + 1, reports.size());
  EXPECT_EQ((std::vector<uint64_t>{3, 12}), reports[0]);
  EXPECT_EQ((std::vector<uint64_t>{20}), reports.back());
  for (const std::vector<uint64_t>& report : reports) {
    EXPECT_FALSE(report.empty());
    EXPECT_TRUE(std::is_sorted(report.begin(), report.end()));
  }
  std::vector<uint64_t> later = reportedAfterFirst();
  std::sort(later.begin(), later.end());
  EXPECT_EQ((std::vector<uint64_t>{1, 5, 9, 20}), later);  // each once
  // Acknowledged ids are forgotten: the server may use them again.
  Event again;
  again.event_id = 3;
  again.action = "update_task";
  EventList::getInstance().push(again);
  EXPECT_NE(0u, again.seq);
}

TEST_F(ReportsTest, ARefusedOrFailedDoneReportKeepsTheIds) {
  PObject error;
  error["code"] = 12288;
  testserver::ActionRule refuse;
  refuse.error = error;
  testserver::ActionRule drop;
  drop.drop = true;
  finishServerEvents({12, 3});
  for (const testserver::ActionRule& rule : {refuse, drop}) {
    server().setAction("done_event", rule);
    runDoneReport();  // ends by itself
    EXPECT_EQ((std::set<uint64_t>{3, 12}), doneIds());
  }
  EXPECT_EQ(2u, requestsOf("done_event").size());
  Event again;
  again.event_id = 3;
  again.action = "update_task";
  EventList::getInstance().push(again);
  EXPECT_EQ(0u, again.seq);
}

TEST_F(ReportsTest, StopEndsBothIdleLoops) {
  Background logs(runLogReport);
  Background done(runDoneReport);
  // Both loops idle, with nothing to send.
  ASSERT_TRUE(waitFor([&] {
    return countLogLines("Start LogReportHandler") == 1 && countLogLines("Start DoneEventReportHandler") == 1;
  }));
  raiseStopFlag();
  logs.join();
  done.join();
  EXPECT_EQ(0u, server().requestCount());
  EXPECT_EQ(1, countLogLines("Stop LogReportHandler"));
  EXPECT_EQ(1, countLogLines("Stop DoneEventReportHandler"));
}

}  // namespace
}  // namespace event_loop_test
