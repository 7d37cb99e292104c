// A server that answers the agent's conversation badly around a backup it offers, with the real
// warden program: the agent is never left deaf (a heartbeat error it does not act on, then a poll
// reset), never floods the server (polls answered at once, running tasks that cannot be had for a
// while, a completion report that does not arrive whole or is answered with a server error), is
// never held by an answer that drips, never runs a backup again for an upload cut at its close,
// and never drops a run on a running-task answer that is no list. Each case offers one backup and
// watches the requests from the offer on.
#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace backup_e2e {
namespace server_conversation_e2e {

constexpr uint64_t kRun = 41;
// The agent's requests over any minute, at most this many a second; the backup's uploads aside.
constexpr uint64_t kMostPerSecond = 5;
constexpr uint64_t kMinuteMs = 60000;
// How long the requests are watched from the offer: long enough for a flood to show, short
// enough for a case of about a minute.
constexpr std::chrono::seconds kWatched{45};
// How long the failing action of a case fails from the offer.
constexpr std::chrono::seconds kFailingFor{40};
// Within this of the offer the server hears the run end, or what kept it.
constexpr std::chrono::seconds kHeardWithin{120};

uint64_t nowMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// A script rule from its JSON text.
testserver::ActionRule ruleOf(const std::string& json) {
  Json::Value value;
  testserver::ActionRule rule;
  std::string error;
  EXPECT_TRUE(Json::Reader().parse(json, value) && testserver::ActionRule::fromJson(value, rule, error))
      << json << ": " << error;
  return rule;
}

struct ConversationCase {
  const char* name;
  // Rules in force from before the offer, as "action": rule members of the script.
  const char* before;
  // Rules set right after the offer: {action, rule JSON}.
  std::vector<std::pair<const char*, const char*>> after;
  // What the run's end must show besides being heard once: the ERROR line the agent says, if any.
  const char* said;
  // An action that fails from before the offer for kFailingFor, then answers again, and how many
  // of its requests that stretch may see at most (one at a time, each after its back-off).
  const char* failing = nullptr;
  size_t most_while_failing = 0;
  // Script members besides the actions ("upload_steps"...), if any.
  const char* script = nullptr;
  // How many check_completes the server hears in all, when the case counts them.
  size_t check_completes = 0;
};

void PrintTo(const ConversationCase& c, std::ostream* out) { *out << c.name; }

const ConversationCase kCases[] = {
    // One heartbeat answered with an error the agent does not act on, then a poll reset: the
    // heartbeat and the poll go on, so a backup offered half a minute later is heard and run.
    {"HeartbeatErrorThenPollReset", R"("heart_beat": {"error": {"code": 500}, "times": 1},
                                       "long_poll": {"drop": true, "times": 1})",
     {}, "Heartbeat failed (500: '')"},
    // A server or proxy that answers every poll at once, without events or without "has_event".
    {"PollsAnsweredAtOnce", "", {{"long_poll", R"({"answer": {"has_event": 0}})"}}, nullptr},
    {"PollsWithoutHasEvent", "", {{"long_poll", R"({"answer": {"has_event": null}})"}}, nullptr},
    // The running tasks cannot be had for a while: one fetch at a time, each after its back-off
    // (3 s, growing 1.6 times), however many good heartbeats and server events ask for them.
    {"RunningTasksFailing", R"("get_running_task": {"drop": true})", {}, nullptr, "get_running_task", 10},
    // The completion report answered with a body cut short, three times: sent again alone.
    {"CompletionCutShort", R"("backup/check_complete": {"truncate": true, "times": 3})", {},
     "The server did not take the run's 'check_complete'"},
    // The completion report answered with a server error, three times: not taken, so sent again
    // alone, never by running the backup again.
    {"CompletionServerError", R"("backup/check_complete": {"error": {"code": 503}, "times": 3})", {},
     "The server did not take the run's 'check_complete' (it answered", nullptr, 0, nullptr, 4},
    // The upload's connection cut at its close, all its data sent: the run is not sent again;
    // after its pause the next attempt only asks the server whether it has the run.
    {"UploadCutAtTheClose", "", {}, "lost its connection before the server heard its end", nullptr, 0,
     R"("upload_steps": [{"close_drop": true}])", 1},
    // The task list dripping a byte every two seconds: the exchange ends at its deadline and the
    // run goes ahead on the task stored before.
    {"TaskListDrips", "", {{"get_task", R"({"drip_ms": 2000})"}}, "The answer did not arrive whole"},
};

class Conversation : public BackupE2E, public ::testing::WithParamInterface<ConversationCase> {
 protected:
  // The agent's requests (not the uploads' further messages) from `from` on, by time.
  std::vector<uint64_t> requestTimes(uint64_t from) const {
    std::vector<uint64_t> times;
    for (const testserver::RequestRecord& record : server_->requests()) {
      if (!record.action.empty() && record.time_ms >= from) times.push_back(record.time_ms);
    }
    return times;
  }
  // The most requests in any minute from `from` on.
  size_t mostInAMinute(uint64_t from) const {
    const std::vector<uint64_t> times = requestTimes(from);
    size_t most = 0;
    size_t first = 0;
    for (size_t last = 0; last < times.size(); ++last) {
      while (times[last] - times[first] >= kMinuteMs) ++first;
      most = std::max(most, last - first + 1);
    }
    return most;
  }
  std::string actionsFrom(uint64_t from) const {
    std::map<std::string, size_t> counts;
    for (const testserver::RequestRecord& record : server_->requests()) {
      if (!record.action.empty() && record.time_ms >= from) ++counts[record.action];
    }
    std::string out;
    for (const auto& [action, count] : counts) out += " " + action + " " + std::to_string(count);
    return out;
  }
  size_t requestsOf(const std::string& action, uint64_t from) const {
    size_t count = 0;
    for (const testserver::RequestRecord& record : server_->requests()) {
      count += record.action == action && record.time_ms >= from;
    }
    return count;
  }
};

TEST_P(Conversation, TheOfferedRunIsHeardOnceAndTheServerIsNotFlooded) {
  const ConversationCase& c = GetParam();
  startWith(TaskFlags(true, false), c.before, c.script != nullptr ? c.script : "");
  ASSERT_TRUE(warden_test::waitUntil(
      [&] { return systemValue("SELECT group_concat(task_uuid) FROM task_table") == kTaskUuid; }, kWait, kStep));
  if (std::string(c.name) == "HeartbeatErrorThenPollReset") {
    // Offered half a minute after the error and the reset.
    const uint64_t quiet_until = nowMs() + 30000;
    warden_test::waitUntil([&] { return nowMs() >= quiet_until; }, std::chrono::seconds(35), kStep);
  }

  const uint64_t offered = nowMs();
  listBackup(kRun, 1, 0);
  for (const auto& [action, json] : c.after) {
    server_->setAction(action, ruleOf(json));
    // Answered at once: a server or proxy that does not hold the poll.
    if (std::string(action) == "long_poll") server_->eventLoop().setLongPollHoldMs(0);
  }
  if (c.failing != nullptr) {
    const uint64_t failing_until = offered + static_cast<uint64_t>(std::chrono::milliseconds(kFailingFor).count());
    warden_test::waitUntil([&] { return nowMs() >= failing_until; }, kFailingFor + kFailingFor, kStep);
    EXPECT_LE(requestsOf(c.failing, offered), c.most_while_failing) << actionsFrom(offered);
    server_->clearAction(c.failing);
  }

  const bool heard = warden_test::waitUntil([&] { return !backupRequests("check_complete").empty(); },
                                            kHeardWithin, kStep);
  ASSERT_TRUE(heard) << "the server never heard the offered run end; requests since the offer:"
                     << actionsFrom(offered) << "\n"
                     << dataLog();
  EXPECT_EQ("complete", completionStatuses().back());
  const uint64_t watched_until = offered + static_cast<uint64_t>(std::chrono::milliseconds(kWatched).count());
  warden_test::waitUntil([&] { return nowMs() >= watched_until; }, kWatched + kWatched, kStep);

  // Run once: one device description, one image.
  EXPECT_EQ(1u, backupRequests("update_device_spec").size());
  if (c.check_completes > 0) {
    EXPECT_EQ(c.check_completes, backupRequests("check_complete").size());
  }
  EXPECT_EQ(std::vector<int>{1}, snapshotVersions());
  EXPECT_LE(mostInAMinute(offered), kMostPerSecond * kMinuteMs / 1000)
      << "requests since the offer:" << actionsFrom(offered);
  // Never deaf: the heartbeat and the poll go on after the watch (a poll after its pause).
  const uint64_t after_watch = nowMs();
  EXPECT_TRUE(warden_test::waitUntil([&] { return requestsOf("heart_beat", after_watch) > 0; }, kWait, kStep));
  EXPECT_TRUE(warden_test::waitUntil([&] { return requestsOf("long_poll", after_watch) > 0; }, kWait, kStep))
      << actionsFrom(offered);
  if (c.said != nullptr) {
    EXPECT_TRUE(logHas(c.said)) << c.said << "\n" << dataLog();
  }
  finish();
}

std::string caseName(const ::testing::TestParamInfo<ConversationCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, Conversation, ::testing::ValuesIn(kCases), caseName);

// The running tasks answered without a list while a backup uploads: the run neither stops nor is
// dropped without a word; it ends with its completion report.
TEST_F(BackupE2E, ARunningTaskAnswerWithoutAListChangesNothing) {
  // The description waits a few seconds, so the run is under way when the list is asked for.
  startWith(TaskFlags(true, false), R"("backup/update_device_spec": {"delay_ms": 4000})");
  ASSERT_TRUE(warden_test::waitUntil(
      [&] { return systemValue("SELECT group_concat(task_uuid) FROM task_table") == kTaskUuid; }, kWait, kStep));
  listBackup(kRun, 1, 0);
  ASSERT_TRUE(warden_test::waitUntil([&] { return !backupRequests("update_device_spec").empty(); }, kWait, kStep));
  server_->setAction("get_running_task", ruleOf(R"({"answer": {"running_task_list": {}}})"));
  server_->eventLoop().queueEvent("update_running_task");
  ASSERT_TRUE(waitForCompletions(1)) << dataLog();
  EXPECT_EQ("complete", completionStatuses().back());
  EXPECT_TRUE(logHas("get running task answered without a running task list")) << dataLog();
  finish();
}

}  // namespace server_conversation_e2e
}  // namespace backup_e2e
