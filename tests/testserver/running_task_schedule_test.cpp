// Tasks and running tasks the server lists on its own, and what uploads do to the list.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "testserver/core/test_server.h"
#include "tests/testserver/testserver_test_support.h"
#include "tests/testserver/upload_objects.h"

using testserver::Script;
using testserver::TestServer;
using testserver_test::action;
using testserver_test::Client;
using testserver_test::kMiB;
using testserver_test::skipRecord;

namespace {

// Upper bound for waiting on changes the server makes on its own threads.
constexpr std::chrono::seconds kScheduleWait{10};

// Makes one request on a fresh connection. Any connect or request failure returns the string
// "failed", which is not a map, so callers' map checks fail.
PObject call(uint16_t port, const PObject& request) {
  Client client;
  PObject answer;
  if (!client.connect(port) || client.request(request, answer) != 0) answer = "failed";
  return answer;
}

PObject backup(const std::string& subaction, uint64_t id) {
  PObject request = action("backup");
  request["subaction"] = subaction;
  request["running_task_id"] = static_cast<unsigned long long>(id);
  return request;
}

// Ids come back in the order of running_task_list.
std::vector<uint64_t> listedIds(uint16_t port) {
  std::vector<uint64_t> ids;
  const PObject answer = call(port, action("get_running_task"));
  for (const PObject& task : answer["running_task_list"].asArray()) {
    ids.push_back(task["id"].asInteger());
  }
  return ids;
}

// Counts only update_running_task events in one pull_event answer.
size_t updateEvents(uint16_t port) {
  size_t count = 0;
  const PObject answer = call(port, action("pull_event"));
  for (const PObject& event : answer["event_list"].asArray()) {
    count += event["action"].asString() == "update_running_task" ? 1 : 0;
  }
  return count;
}

// A failed ASSERT here returns from this helper only, and the calling test goes on with a server
// that may not have started.
void startWith(TestServer& server, const std::string& json) {
  Script script;
  std::string error;
  ASSERT_TRUE(Script::fromText(json, script, error)) << error;
  server.setScript(script);
  ASSERT_EQ(server.start(), 0) << server.lastError();
}

// The first entry after the first heart_beat, the second after the first's check_complete.
TEST(RunningTaskSchedule, ListedAfterTheHeartBeatThenAfterEachCheckComplete) {
  TestServer server;
  // The first running task has no after_ms and waits for a heart_beat. The second has "after_ms":
  // 0 and follows the first one's check_complete.
  startWith(server, R"({
      "tasks": [{"id": 1, "task_uuid": "u-1", "name": "daily", "compression": 1}],
      "running_tasks": [
        {"task": {"id": 11, "type": 0, "status": 1, "backup_task": {"task_uuid": "u-1", "version_id": 1}}},
        {"task": {"id": 12, "type": 1, "status": 1, "file_restore_task": {"destination": "C:\\r"}}, "after_ms": 0}]})");
  const uint16_t port = server.port();
  const PObject tasks = call(port, action("get_task"))["task_list"];
  ASSERT_EQ(tasks.asArray().size(), 1u);
  EXPECT_EQ(tasks[0]["task_uuid"].asString(), "u-1");

  // Nothing is listed before any heart_beat, even though the script names two running tasks.
  EXPECT_TRUE(listedIds(port).empty());
  EXPECT_TRUE(call(port, action("heart_beat")).isMap());
  EXPECT_EQ(listedIds(port), std::vector<uint64_t>{11});
  EXPECT_EQ(updateEvents(port), 1u);

  PObject done = backup("check_complete", 11);
  done["status"] = "partial";
  EXPECT_TRUE(call(port, done).isMap());
  EXPECT_EQ(listedIds(port), std::vector<uint64_t>{12});
  EXPECT_EQ(updateEvents(port), 2u);  // the first is not acknowledged yet
  const auto completions = server.eventLoop().completions();
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].status, "partial");

  // A test's own task list wins over the script's.
  PObject own;
  // Called only to make own an empty array rather than a null value, so get_task answers with an
  // empty list.
  own.asArray();
  server.eventLoop().setTaskList(own);
  EXPECT_TRUE(call(port, action("get_task"))["task_list"].asArray().empty());
}

TEST(RunningTaskSchedule, UploadStepsChangeAndRemoveTheRunningTask) {
  TestServer server;
  startWith(server, R"({"upload_steps": [
      {"after_objects": 1, "status": 5, "error_code": 1234},
      {"after_objects": 2, "remove": true}]})");
  PObject task;
  task["id"] = 7;
  task["type"] = 0;
  task["status"] = 1;
  task["backup_task"]["task_uuid"] = "u-7";
  task["backup_task"]["version_id"] = 1;
  PObject list;
  list.asArray().push_back(task);
  server.eventLoop().setRunningTaskList(list);

  PObject spec = backup("update_device_spec", 7);
  // snapshot_info is a JSON string describing one 2 MiB image, so two 1 MiB skip records cover it.
  spec["snapshot_info"] = R"({"device_spec": {"images": [{"image_name": "0.img", "length": "2097152"}]}})";
  ASSERT_FALSE(call(server.port(), spec).hasMember("error"));
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  PObject answer;
  ASSERT_EQ(client.request(backup("upload_block", 7), answer), 0);
  ASSERT_EQ(answer["success"].asInteger(), 1u);
  ASSERT_EQ(client.send(skipRecord("0.img", 0, kMiB, true, false)), 0);
  // Steps run on the server after an object arrives, so the status is polled rather than read at
  // once.
  ASSERT_TRUE(server.eventLoop().waitUntil(
      [&] { return server.eventLoop().runningTask(7)["status"].asInteger() == 5; }, kScheduleWait));
  EXPECT_EQ(server.eventLoop().runningTask(7)["backup_task"]["error_code"].asInteger(), 1234u);
  ASSERT_EQ(client.send(skipRecord("0.img", kMiB, kMiB, true, false)), 0);
  ASSERT_TRUE(server.eventLoop().waitUntil([&] { return server.eventLoop().runningTask(7).isNull(); }, kScheduleWait));
  // Two update_running_task events are expected in the queue by now, one pull after the status
  // change and the removal.
  EXPECT_EQ(updateEvents(server.port()), 2u);
  // The upload itself goes on until the agent closes it.
  PObject close;
  close["close"] = 1;
  ASSERT_EQ(client.request(close, answer), 0);
  EXPECT_TRUE(server.backups().uploads()[0].closed);
}

// The close is kept at once and its answer waits; a server stop ends the wait without one.
TEST(RunningTaskSchedule, ACloseDelayHoldsTheCloseAnswer) {
  TestServer server;
  // 60000 ms is the largest delay accepted; the refused cases show 60001 being rejected.
  startWith(server, R"({"upload_steps": [{"close_delay_ms": 60000}]})");
  PObject task;
  task["id"] = 8;
  task["type"] = 0;
  task["status"] = 1;
  task["backup_task"]["task_uuid"] = "u-8";
  task["backup_task"]["version_id"] = 1;
  PObject list;
  list.asArray().push_back(task);
  server.eventLoop().setRunningTaskList(list);
  PObject spec = backup("update_device_spec", 8);
  // A 1 MiB image, so a single skip record covers all of it.
  spec["snapshot_info"] = R"({"device_spec": {"images": [{"image_name": "0.img", "length": "1048576"}]}})";
  ASSERT_FALSE(call(server.port(), spec).hasMember("error"));
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  PObject answer;
  ASSERT_EQ(client.request(backup("upload_block", 8), answer), 0);
  ASSERT_EQ(client.send(skipRecord("0.img", 0, kMiB, true, false)), 0);
  // Atomics, because the closing thread writes these while the main thread reads them.
  std::atomic<bool> answered{false};
  std::atomic<int> result{1};
  // The close request runs on its own thread because request() blocks until the held answer
  // arrives or the connection ends.
  std::thread closing([&] {
    PObject close;
    close["close"] = 1;
    PObject reply;
    result = client.request(close, reply);
    answered = true;
  });
  // The server marks the upload closed as soon as the close arrives, while its answer is still
  // being held back.
  ASSERT_TRUE(server.backups().waitUntil([&] { return server.backups().uploads()[0].closed; }, kScheduleWait));
  EXPECT_FALSE(answered.load());
  // Stopping the server ends the held wait without an answer, so request() returns a negative
  // value once the thread is joined.
  server.stop();
  closing.join();
  EXPECT_LT(result.load(), 0);
}

TEST(RunningTaskSchedule, BadEntriesAndStepsAreRefused) {
  // Each case must fail and also leave an error message. They cover wrong types, unknown keys or
  // values, steps missing after_objects, conflicting step actions, error_code without status, a
  // delay over 60000, close steps combined with after_objects, close_drop false, and a negative
  // times.
  const char* cases[] = {
      R"({"tasks": {}})",
      R"({"running_tasks": [{}]})",
      R"({"running_tasks": [{"task": 1}]})",
      R"({"running_tasks": [{"task": {}, "after": "lunch"}]})",
      R"({"running_tasks": [{"task": {}, "when": 1}]})",
      R"({"upload_steps": [{"drop": true}]})",
      R"({"upload_steps": [{"after_objects": 1}]})",
      R"({"upload_steps": [{"after_objects": 1, "drop": true, "remove": true}]})",
      R"({"upload_steps": [{"after_objects": 1, "error_code": 5}]})",
      R"({"upload_steps": [{"close_delay_ms": 60001}]})",
      R"({"upload_steps": [{"close_delay_ms": 10, "after_objects": 1}]})",
      R"({"upload_steps": [{"close_drop": false}]})",
      R"({"upload_steps": [{"close_drop": true, "after_objects": 1}]})",
      R"({"actions": {"backup/upload_block": {"times": -1}}})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    Script script;
    std::string error;
    EXPECT_FALSE(Script::fromText(text, script, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
