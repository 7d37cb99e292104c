// A backup the server offers while its task list cannot be had or is malformed, with the real
// warden program: the run goes ahead on the task stored before (the list changed nothing) and the
// server hears it end, the cause is said once, and a server that answers every poll at once
// (saying events wait, saying none, or without "has_event") is not flooded meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/test_servers.h"

namespace backup_e2e {
namespace bad_task_list_e2e {

constexpr const char* kEventsWait = R"({"has_event": 1})";

struct BadListCase {
  const char* name;
  const char* answer;  // get_task's answer; nullptr: an error answer
  const char* said;    // what the ERROR line says
  // long_poll's answer from the offer on, given at once: events wait, or none (a server or proxy
  // that does not hold the poll), or no integer "has_event" (a null one reads as a missing one).
  const char* poll = kEventsWait;
};

void PrintTo(const BadListCase& c, std::ostream* out) { *out << c.name; }

const BadListCase kCases[] = {
    {"NullList", R"({"task_list": null})", "get task answered without a task list"},
    {"TaskWithoutUuid", R"({"task_list": [{"id": 9, "name": "nightly"}]})",
     "get task answered task 1 of 1 without its \"task_uuid\""},
    {"ErrorAnswer", nullptr, "get task failed (12288: 'busy')"},
    {"PollAnsweredAtOnce", nullptr, "get task failed (12288: 'busy')", R"({"has_event": 0})"},
    {"PollWithoutHasEvent", nullptr, "get task failed (12288: 'busy')", R"({"has_event": null})"},
};

// The requests of the agent's event loop, counted at most this many a second: the backup's own
// (its channels and uploads, many and short) are not counted.
constexpr double kMostPerSecond = 5;
// Over and above that rate in the stretch from the offer: the offer's own exchanges, at once (its
// event pulled, the task list asked up to three times, the running tasks, the event done, the
// run's reports, a heartbeat that falls due). A quick run leaves too short a stretch to spread
// them over; a flood still goes past them within a second.
constexpr size_t kOfferBurst = 10;
constexpr const char* kEventLoopActions[] = {"heart_beat", "update_device_info", "query_server_info",
                                             "long_poll",  "pull_event",         "get_task",
                                             "get_running_task", "log_report", "done_event"};

bool isEventLoopAction(const std::string& action) {
  for (const char* loop : kEventLoopActions) {
    if (action == loop) return true;
  }
  return false;
}
// The stretch after the run over which the agent's requests are counted.
constexpr std::chrono::milliseconds kAfterTheRun{3000};

class BadTaskList : public BackupE2E, public ::testing::WithParamInterface<BadListCase> {
 protected:
  static uint64_t nowMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
  }
  // The event loop's requests received from `from` to `to` (Unix ms).
  size_t requestsBetween(uint64_t from, uint64_t to) const {
    size_t count = 0;
    for (const testserver::RequestRecord& record : server_->requests()) {
      count += isEventLoopAction(record.action) && record.time_ms >= from && record.time_ms <= to;
    }
    return count;
  }
  static size_t most(uint64_t from, uint64_t to) {
    const double seconds = static_cast<double>(to - from) / 1000.0;
    return static_cast<size_t>(kMostPerSecond * (seconds < 1.0 ? 1.0 : seconds));
  }
  // Whether the agent has pulled an event since `from` (Unix ms).
  bool pulledSince(uint64_t from) const {
    for (const testserver::RequestRecord& record : server_->requests()) {
      if (record.action == "pull_event" && record.time_ms >= from) return true;
    }
    return false;
  }
  // The actions of those requests, for the failure message.
  std::string actionsBetween(uint64_t from, uint64_t to) const {
    std::map<std::string, size_t> counts;
    for (const testserver::RequestRecord& record : server_->requests()) {
      if (isEventLoopAction(record.action) && record.time_ms >= from && record.time_ms <= to) ++counts[record.action];
    }
    std::string out;
    for (const auto& [action, count] : counts) out += " " + action + " " + std::to_string(count);
    return out;
  }
  testserver::ActionRule badList(const BadListCase& c) const {
    if (c.answer != nullptr) return warden_test::answerRule(c.answer);
    testserver::ActionRule refuse;
    PObject error;
    error["code"] = 12288;
    error["reason"] = "busy";
    refuse.error = error;
    return refuse;
  }
};

TEST_P(BadTaskList, TheOfferedRunEndsAndTheServerIsNotFlooded) {
  const BadListCase& c = GetParam();
  startWith(TaskFlags(true, false));
  ASSERT_TRUE(warden_test::waitUntil(
      [&] { return systemValue("SELECT group_concat(task_uuid) FROM task_table") == kTaskUuid; }, kWait, kStep));

  server_->setAction("get_task", badList(c));
  const uint64_t offered = nowMs();
  listBackup(41, 1, 0);
  if (c.poll != nullptr) {
    // The offer is pulled first: a poll answered by the rule below would never bring it.
    ASSERT_TRUE(warden_test::waitUntil([&] { return pulledSince(offered); }, kWait, kStep))
        << "the offer was never pulled\n" << dataLog();
  }
  // From now on a server that answers every poll at once: saying events wait, as one does while an
  // event waits for the agent's retries, or saying none or nothing a poll can use.
  server_->setAction("long_poll", warden_test::answerRule(c.poll));
  server_->eventLoop().setLongPollHoldMs(0);
  // Within two minutes the server hears it end (or what kept it, when it fails).
  const bool ended = warden_test::waitUntil([&] { return !backupRequests("check_complete").empty(); }, kWait, kStep);
  EXPECT_TRUE(ended) << "the server never heard the offered run end\n" << dataLog();
  if (ended) {
    EXPECT_EQ("complete", completionStatuses().back());
  }

  // From the offer to a little after the run, while the list stays bad and the server still says
  // events wait: the whole stretch, with room for the offer's own burst, and the stretch after the
  // run, where a flood went on for as long as the list stayed bad.
  const uint64_t after = nowMs();
  const uint64_t until = after + static_cast<uint64_t>(kAfterTheRun.count());
  warden_test::waitUntil([&] { return requestsBetween(after, until) > most(after, until) || nowMs() > until; },
                         kAfterTheRun + kAfterTheRun, kStep);
  EXPECT_LE(requestsBetween(offered, until), most(offered, until) + kOfferBurst)
      << "requests in the " << until - offered << " ms from the offer:" << actionsBetween(offered, until);
  EXPECT_LE(requestsBetween(after, until), most(after, until))
      << "requests in the " << kAfterTheRun.count() << " ms after the run:" << actionsBetween(after, until);
  // Said once, however often the list was asked for again.
  EXPECT_EQ(1u, errorLines(c.said)) << dataLog();
  if (ended) {
    EXPECT_EQ(std::vector<int>{1}, snapshotVersions());
  }
  finish();
}

std::string caseName(const ::testing::TestParamInfo<BadListCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, BadTaskList, ::testing::ValuesIn(kCases), caseName);

}  // namespace bad_task_list_e2e
}  // namespace backup_e2e
