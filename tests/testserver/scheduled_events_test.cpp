// Server events that the script schedules a set time after the agent's first heart_beat.
#include <gtest/gtest.h>

#include <chrono>

#include "testserver/core/test_server.h"
#include "tests/testserver/testserver_test_support.h"

using testserver::Script;
using testserver::TestServer;
using testserver_test::action;
using testserver_test::Client;

namespace {

// Matches the after_ms of the act_client event scripted in
// QueuedAfterTheFirstHeartBeatAndOnlyOnce, so the time elapsed before that event is delivered can
// be checked against it.
constexpr uint32_t kLateMs = 300;

// Fields that are left out keep their empty values: the second event has no after_ms and reads as
// 0, and it has no webapi_task and stays null, while id is set only when the event gives one.
TEST(ScheduledEvents, ScriptKeysAreRead) {
  Script script;
  std::string error;
  ASSERT_TRUE(Script::fromText(R"({"events": [
      {"action": "act_client", "webapi_task": {"subaction": "list_nodes", "node_path": "C:"}, "after_ms": 1500},
      {"action": "update_running_task", "id": 40}]})",
                               script, error))
      << error;
  ASSERT_EQ(script.events.size(), 2u);
  EXPECT_EQ(script.events[0].action, "act_client");
  EXPECT_EQ(script.events[0].after_ms, 1500u);
  EXPECT_EQ(script.events[0].webapi_task["node_path"].asString(), "C:");
  EXPECT_FALSE(script.events[0].id.has_value());
  EXPECT_EQ(script.events[1].after_ms, 0u);
  EXPECT_TRUE(script.events[1].webapi_task.isNull());
  EXPECT_EQ(*script.events[1].id, 40u);
}

// Each text breaks exactly one rule: events is not an array, an entry is not a map, action is
// missing, empty or not a string, after_ms is -1 or 3600001, id is negative, webapi_task holds a
// non-integer number, or the entry has an unknown key. Each refusal must also fill error.
TEST(ScheduledEvents, BadEventsAreRefusedWithAReason) {
  const char* cases[] = {
      R"({"events": {}})",
      R"({"events": [1]})",
      R"({"events": [{}]})",
      R"({"events": [{"action": ""}]})",
      R"({"events": [{"action": 5}]})",
      R"({"events": [{"action": "a", "after_ms": -1}]})",
      R"({"events": [{"action": "a", "after_ms": 3600001}]})",
      R"({"events": [{"action": "a", "id": -2}]})",
      R"({"events": [{"action": "a", "webapi_task": {"x": 0.5}}]})",
      R"({"events": [{"action": "a", "when": 1}]})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    Script script;
    std::string error;
    EXPECT_FALSE(Script::fromText(text, script, error));
    EXPECT_FALSE(error.empty());
  }
}

// Returns only the event_list member of the pull_event answer; callers treat it as an array of
// event maps.
PObject pull(Client& client) { return client.call("pull_event")["event_list"]; }

// The answer becomes the string "failed" when the request itself fails, so the caller still gets a
// value back and its has_event check fails instead of reading a stale answer.
PObject longPoll(Client& client) {
  PObject message = action("long_poll");
  message["timeout"] = 10;
  PObject answer;
  if (client.request(message, answer) != 0) answer = "failed";
  return answer;
}

// The event with after_ms 0 is due as soon as the first heart_beat arrives, and the act_client
// event is due 300 ms later. The scripted event keeps id 40, and the event without an id is
// expected to get 41.
TEST(ScheduledEvents, QueuedAfterTheFirstHeartBeatAndOnlyOnce) {
  Script script;
  std::string error;
  ASSERT_TRUE(Script::fromText(R"({"default": {"alive": 30}, "events": [
      {"action": "act_client", "webapi_task": {"subaction": "list_nodes", "node_path": "C:\\"}, "after_ms": 300},
      {"action": "update_running_task", "id": 40}]})",
                               script, error))
      << error;
  TestServer server;
  server.setScript(script);
  ASSERT_EQ(server.start(), 0) << server.lastError();
  Client client;
  ASSERT_TRUE(client.connect(server.port()));

  // Before any heart_beat the clock has not started.
  EXPECT_EQ(pull(client).asArray().size(), 0u);

  // Taken before the heart_beat is sent, so the elapsed time measured later is never shorter than
  // the time since the server's clock started.
  const auto heart_beat_sent = std::chrono::steady_clock::now();
  EXPECT_TRUE(client.call("heart_beat").isMap());
  // Only the zero-delay event is due at this point, so the first long poll already reports
  // has_event 1.
  EXPECT_EQ(longPoll(client)["has_event"].asInteger(), 1u);
  PObject events = pull(client);
  ASSERT_EQ(events.asArray().size(), 1u);
  EXPECT_EQ(events[0]["id"].asInteger(), 40u);
  EXPECT_EQ(events[0]["action"].asString(), "update_running_task");
  // A scripted event that has no webapi_task is sent without that member at all, not with a null
  // value.
  EXPECT_FALSE(static_cast<const PObject&>(events[0]).hasMember("webapi_task"));

  // The later one wakes a held long poll when its time comes, not before.
  for (int polls = 0; polls < 20 && longPoll(client)["has_event"].asInteger() == 0; ++polls) {
  }
  // The loop before this line repeats the long poll, up to 20 times, until one reports an event.
  // An elapsed time of at least kLateMs shows that the act_client event did not arrive early.
  EXPECT_GE(std::chrono::steady_clock::now() - heart_beat_sent, std::chrono::milliseconds(kLateMs));
  events = pull(client);
  // pull_event returns every event that has not been acknowledged, so the first event is sent
  // again here, ahead of the new one.
  ASSERT_EQ(events.asArray().size(), 2u);  // 40 is not acknowledged yet
  EXPECT_EQ(events[1]["id"].asInteger(), 41u);
  EXPECT_EQ(events[1]["action"].asString(), "act_client");
  EXPECT_EQ(events[1]["webapi_task"]["subaction"].asString(), "list_nodes");
  EXPECT_EQ(events[1]["webapi_task"]["node_path"].asString(), "C:\\");

  // Acknowledges both ids in a single done_event. With both acknowledged, an empty pull after the
  // second heart_beat shows that the schedule ran only once.
  PObject done = action("done_event");
  done["done_events"].asArray().push_back(PObject(40));
  done["done_events"].asArray().push_back(PObject(41));
  PObject answer;
  ASSERT_EQ(client.request(done, answer), 0);
  // A later heart_beat schedules nothing again.
  EXPECT_TRUE(client.call("heart_beat").isMap());
  EXPECT_EQ(pull(client).asArray().size(), 0u);
}

}  // namespace
