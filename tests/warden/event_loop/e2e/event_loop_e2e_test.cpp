// The event loop of the real warden program: enrolled through the loopback client against a test
// server in this process, which then hands it events, tasks and running tasks, and goes away
// for a while.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <set>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/process_report.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/service_process_fixture.h"
#include "tests/warden/support/tcp_middlebox.h"
#include "tests/warden/support/test_servers.h"
#include "testserver/core/event_loop_backend.h"
#include "testserver/core/test_server.h"

namespace {

using warden_test::listOf;
using warden_test::serverTask;

constexpr const char kUuid[] = "6F1D2E3B-4C5D-4E6F-8071-8293A4B5C6D7";
constexpr int kStatusIdle = 0x2000;
constexpr int kStatusError = 0xF000;
constexpr auto kStatusPoll = std::chrono::milliseconds(500);
constexpr uint32_t kHoldMs = 200;
// Covers a heartbeat pause after a failure and the reconnection on a slow machine.
constexpr auto kWait = std::chrono::seconds(60);
// Enrolment completes without a confirmation; the agent starts its loops at once.
const char kScript[] = R"({"cb_id": "cb-loop-e2e", "actions": {"account": {"answer": {"auth_type": 5}}}})";

class EventLoopE2E : public warden_test::ServiceProcessTest {
 protected:
  EventLoopE2E() : ServiceProcessTest("event-loop", kUuid) {}

  void SetUp() override {
    ServiceProcessTest::SetUp();
    backend_ = std::make_shared<testserver::EventLoopBackend>();
    backend_->setLongPollHoldMs(kHoldMs);
    startServer(0);
  }
  void stopPeers() override {
    if (backend_) backend_->stop();
    if (server_) server_->stop();
  }

  void startServer(uint16_t port) {
    server_ = warden_test::newTestServer(warden_test::sharedCertificate(), port);
    server_->setScript(warden_test::scriptFrom(kScript));
    testserver::EventLoopBackend::addTo(backend_, *server_);
    ASSERT_EQ(0, server_->start()) << server_->lastError();
  }

  size_t requestCount(const std::string& action) const {
    const std::vector<testserver::RequestRecord> records = server_->requests();
    return static_cast<size_t>(std::count_if(records.begin(), records.end(),
                                             [&](const testserver::RequestRecord& r) { return r.action == action; }));
  }
  void enrolAt(uint16_t port) {
    sendUntilTaken(R"({"action": "redirect", "synchronization": 1, "content": {"type": "auth", "subaction": "auth", )"
                   R"("address": "127.0.0.1:)" + std::to_string(port) + R"(", "username": "alice", "password": "secret"}})",
                   [&] { return requestCount("auth") > 0; });
  }
  // Lines of the agent's log that hold the text.
  size_t logLines(const std::string& text) const {
    const std::string log = testsupport::readFile(data_ + "/log.txt");
    size_t count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++count;
    return count;
  }
  bool waitForRequest(const std::string& action, std::chrono::milliseconds limit = kWait) {
    return backend_->waitUntil([&] { return requestCount(action) > 0; }, limit);
  }
  // Every id of the done-event reports, each report ascending.
  std::vector<uint64_t> doneIds() const {
    std::vector<uint64_t> ids;
    for (const std::vector<uint64_t>& report : backend_->doneEventReports()) {
      EXPECT_TRUE(std::is_sorted(report.begin(), report.end()));
      ids.insert(ids.end(), report.begin(), report.end());
    }
    return ids;
  }
  bool waitForDone(uint64_t id) {
    return backend_->waitUntil(
        [&] {
          const std::vector<uint64_t> ids = doneIds();
          return std::find(ids.begin(), ids.end(), id) != ids.end();
        },
        kWait);
  }

  std::shared_ptr<testserver::EventLoopBackend> backend_;
  std::unique_ptr<testserver::TestServer> server_;
};

TEST_F(EventLoopE2E, EventsTasksAndAnOutage) {
  backend_->setTaskList(listOf({serverTask(12, "U12")}));
  ASSERT_EQ(0, warden("install").exit_status);
  const warden_test::RunResult started = warden("start");
  ASSERT_EQ(0, started.exit_status) << started.output;

  const uint16_t port = server_->port();
  enrolAt(port);
  ASSERT_TRUE(waitForRequest("get_task"));
  ASSERT_TRUE(waitForRequest("long_poll"));
  ASSERT_TRUE(backend_->waitUntil([&] { return backend_->reportedHostNames().size() == 1; }, kWait));

  // A changed task list and a running task, each announced by a server event.
  backend_->setTaskList(listOf({serverTask(12, "U12"), serverTask(13, "U13")}));
  const uint64_t change = backend_->queueEvent("change_task");
  ASSERT_TRUE(waitForDone(change));
  PObject waiting;
  waiting["id"] = 5;
  waiting["type"] = 0;
  waiting["status"] = 2;  // a state the agent does not run
  backend_->setRunningTaskList(listOf({waiting}));
  const uint64_t update = backend_->queueEvent("update_running_task");
  ASSERT_TRUE(waitForDone(update));

  // The server goes away until the agent shows the lost connection, then comes back on the
  // same address.
  server_->stop();
  ASSERT_TRUE(waitForStatus(kStatusError, kWait, kStatusPoll));
  startServer(port);
  const uint64_t after = backend_->queueEvent("change_task");
  ASSERT_TRUE(waitForDone(after));
  // The poll goes on by itself after the outage and may bring the event before the first good
  // heartbeat checks the server again and shows the agent idle.
  EXPECT_TRUE(waitForRequest("query_server_info"));
  EXPECT_TRUE(waitForStatus(kStatusIdle, kWait, kStatusPoll));
  EXPECT_EQ(1u, requestCount("query_server_info"));

  // A report whose answer the outage cut off stays with the agent and is sent again once the
  // server is back, so the last one before the outage may reach the server twice.
  const std::vector<uint64_t> done = doneIds();
  EXPECT_EQ((std::set<uint64_t>{change, update, after}), std::set<uint64_t>(done.begin(), done.end()));
  EXPECT_EQ(1, std::count(done.begin(), done.end(), change));
  EXPECT_EQ(1, std::count(done.begin(), done.end(), after));
  EXPECT_EQ(0u, backend_->openEventCount());

  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ(0, warden("uninstall").exit_status);
  EXPECT_EQ("2", systemValue("SELECT count(*) FROM task_table;"));
  EXPECT_EQ("U13", systemValue("SELECT task_uuid FROM task_table WHERE id = 13;"));
  EXPECT_EQ(std::string::npos, testsupport::readFile(data_ + "/log.txt").find("secret"));
}

// A link that goes silent, no reset and no answer (a NAT mapping or a link lost), and comes
// back: the poll in flight would wait for its own deadline, minutes away, and miss every run
// offered meanwhile. The agent polls again within two minutes of the lift and takes the next
// event.
TEST_F(EventLoopE2E, AfterASilentLinkTheAgentPollsAgainAndTakesTheNextEvent) {
  constexpr uint32_t kHoldEveryPollMs = 300000;  // a poll is always in flight
  constexpr auto kWithinTwoMinutes = std::chrono::seconds(120);
  backend_->setLongPollHoldMs(kHoldEveryPollMs);
  warden_test::TcpMiddlebox link(server_->port());
  ASSERT_TRUE(link.start());
  ASSERT_EQ(0, warden("install").exit_status);
  const warden_test::RunResult started = warden("start");
  ASSERT_EQ(0, started.exit_status) << started.output;
  enrolAt(link.port());
  ASSERT_TRUE(waitForRequest("long_poll"));

  link.goSilent();
  ASSERT_TRUE(waitForStatus(kStatusError, kWait, kStatusPoll));
  const size_t polls = requestCount("long_poll");
  link.restore();
  const uint64_t offered = backend_->queueEvent("change_task");
  EXPECT_TRUE(backend_->waitUntil([&] { return requestCount("long_poll") > polls; }, kWithinTwoMinutes));
  EXPECT_TRUE(waitForDone(offered));

  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

// Behind a middlebox that forgets idle connections sooner than the heartbeat's pause, every
// heartbeat finds its kept channel cut meanwhile: it goes again on a new one. After an outage
// the heartbeats come back within two minutes and go on without a failure.
TEST_F(EventLoopE2E, BehindAnIdleCutHeartbeatsResumeAfterAnOutageAndKeepGoing) {
  constexpr auto kIdleCut = std::chrono::milliseconds(1500);  // under the shortest pause, 2.4 s
  constexpr auto kWithinTwoMinutes = std::chrono::seconds(120);
  constexpr size_t kHeartbeats = 4;
  const char kFailed[] = "Failed to send heartbeat";
  constexpr int kKeptSeconds = 60;
  constexpr uint32_t kHoldEveryPollMs = 300000;  // the poll keeps its channel busy
  backend_->setLongPollHoldMs(kHoldEveryPollMs);
  testserver::Script script = server_->script();
  script.default_rule.alive = PObject(kKeptSeconds);
  server_->setScript(script);
  warden_test::TcpMiddlebox link(server_->port());
  ASSERT_TRUE(link.start());
  link.setIdleCut(kIdleCut);
  ASSERT_EQ(0, warden("install").exit_status);
  const warden_test::RunResult started = warden("start");
  ASSERT_EQ(0, started.exit_status) << started.output;
  enrolAt(link.port());
  // The first poll follows the first good heartbeat. On a starved machine a handshake that
  // stalls past the idle cut is cut and fails, and the heartbeat's paced retries (3 s, 6 s, 9 s,
  // ...) may take more than a minute to come through.
  ASSERT_TRUE(waitForRequest("long_poll", kWithinTwoMinutes));

  link.refuse();
  ASSERT_TRUE(waitForStatus(kStatusError, kWait, kStatusPoll));
  link.restore();
  const size_t heard = requestCount("heart_beat");
  ASSERT_TRUE(backend_->waitUntil([&] { return requestCount("heart_beat") > heard; }, kWithinTwoMinutes));
  EXPECT_TRUE(waitForStatus(kStatusIdle, kWait, kStatusPoll));
  const size_t failed = logLines(kFailed);
  const size_t resumed = requestCount("heart_beat");
  ASSERT_TRUE(backend_->waitUntil([&] { return requestCount("heart_beat") >= resumed + kHeartbeats; }, kWait));
  EXPECT_EQ(failed, logLines(kFailed));
  EXPECT_GE(link.idleCuts(), kHeartbeats);

  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

// A server's answer far larger than any the agent takes, to the poll and to the heartbeat: the
// exchange ends with the size said, the agent goes on asking, and the answer costs it bounded
// memory, given back soon after.
class EventLoopOversizedAnswerE2E : public EventLoopE2E, public ::testing::WithParamInterface<const char*> {};

TEST_P(EventLoopOversizedAnswerE2E, EndsItsExchangeWithTheSizeSaidAndCostsBoundedMemory) {
  constexpr uint32_t kAnswerBytes = 100u << 20;
  constexpr long kPeakKiB = 128 << 10;
  constexpr long kAfterKiB = 64 << 10;
  constexpr auto kWithinTwoMinutes = std::chrono::seconds(120);
  const char kSaid[] = "The answer is refused: a message of more than 4194304 bytes";
  const std::string action = GetParam();
  ASSERT_EQ(0, warden("install").exit_status);
  const warden_test::RunResult started = warden("start");
  ASSERT_EQ(0, started.exit_status) << started.output;
  enrolAt(server_->port());
  ASSERT_TRUE(waitForRequest("long_poll"));

  testserver::ActionRule huge;
  huge.pad_bytes = kAnswerBytes;
  huge.times = 1;
  server_->setAction(action, huge);
  ASSERT_TRUE(backend_->waitUntil([&] { return logLines(kSaid) > 0; }, kWithinTwoMinutes)) << dataLog();
  const size_t asked = requestCount(action);
  EXPECT_TRUE(backend_->waitUntil([&] { return requestCount(action) > asked; }, kWithinTwoMinutes))
      << "the agent asks again";
  const pid_t pid = servicePid();
  const long peak = testsupport::processMemoryKiB(pid, "VmHWM");
  EXPECT_GT(peak, 0);
  EXPECT_LT(peak, kPeakKiB);
  long held = -1;
  EXPECT_TRUE(warden_test::waitUntil(
      [&] {
        held = testsupport::processMemoryKiB(pid, "VmRSS");
        return held > 0 && held < kAfterKiB;
      },
      kWait, kStatusPoll))
      << "still held: " << held << " KiB";
  EXPECT_EQ(1u, logLines(kSaid));

  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

INSTANTIATE_TEST_SUITE_P(Actions, EventLoopOversizedAnswerE2E, ::testing::Values("long_poll", "heart_beat"));

}  // namespace
