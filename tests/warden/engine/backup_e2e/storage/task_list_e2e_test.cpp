// A task list from the server that cannot tell which tasks are gone (not an array, a task
// without its uuid, two tasks with one id, a uuid that is a number) changes nothing with the real
// warden program: no task row, snapshot row or shadow copy goes, it is said as an ERROR, and the
// next incremental of each listed task reads over its base.
#include <gtest/gtest.h>
#include <json/json.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/test_servers.h"

namespace backup_e2e {
namespace task_list_e2e {

struct MalformedCase {
  const char* name;
  const char* answer;  // get_task's answer
  const char* said;    // what the ERROR line says
};

void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }

const MalformedCase kCases[] = {
    {"NotAnArray", R"({"task_list": "x"})", "get task answered without a task list"},
    {"TasksWithoutUuid", R"({"task_list": [{"id": 9, "name": "nightly"}, {"id": 10, "name": "other"}]})",
     "get task answered task 1 of 2 without its \"task_uuid\""},
    {"AnEmptyUuid", R"({"task_list": [{"id": 9, "task_uuid": "", "name": "nightly"}]})",
     "get task answered task 1 of 1 without its \"task_uuid\""},
};

class MalformedTaskList : public BackupE2E, public ::testing::WithParamInterface<MalformedCase> {
 protected:
  size_t linesWith(const std::string& text) const {
    const std::string log = dataLog();
    size_t count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }
  std::vector<std::string> shadowFiles() const { return testsupport::folderNames(data_ + "/shadow"); }
  std::string taskRows() const { return systemValue("SELECT group_concat(task_uuid) FROM task_table"); }
};

TEST_P(MalformedTaskList, ChangesNothingAndTheNextIncrementalReadsItsBase) {
  const MalformedCase& c = GetParam();
  startWith(TaskFlags(true, false));
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const std::vector<std::string> copies = shadowFiles();
  ASSERT_FALSE(copies.empty()) << "the full made no shadow copy";
  const std::string tasks = taskRows();
  ASSERT_EQ(kTaskUuid, tasks);

  server_->setAction("get_task", warden_test::answerRule(c.answer));
  const size_t before = linesWith(c.said);
  server_->eventLoop().queueEvent("change_task");
  // Until the list is refused, or something of the task goes for it.
  ASSERT_TRUE(warden_test::waitUntil(
      [&] { return linesWith(c.said) > before || snapshotVersions() != std::vector<int>{1} || taskRows() != tasks; },
      kWait, kStep))
      << dataLog();

  // (The update is tried again while the list stays malformed: each try says it once more.)
  EXPECT_GT(linesWith(c.said), before) << dataLog();
  EXPECT_EQ(std::vector<int>{1}, snapshotVersions());
  EXPECT_EQ(copies, shadowFiles());
  EXPECT_EQ(tasks, taskRows());
  EXPECT_EQ(std::string::npos, dataLog().find("Cleanup Snapshot")) << dataLog();

  // The server's list mended: the incremental over version 1 reads only what changed.
  server_->clearAction("get_task");
  ASSERT_TRUE(source_->put(0, "readme.txt", "Harbrix end-to-end backup, after a malformed task list\n"));
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  EXPECT_TRUE(activityOf(velmhbx::TASK_WARNING).empty()) << "the incremental read every block";
  const auto incremental = server_->images()->report(kTaskUuid, 2);
  ASSERT_EQ(1u, incremental.size());
  EXPECT_GT(incremental[0].unchanged_bytes, 0u) << "the incremental did not read over its base";
  EXPECT_EQ((std::vector<int>{1, 2}), snapshotVersions());
  finish();
}

std::string caseName(const ::testing::TestParamInfo<MalformedCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, MalformedTaskList, ::testing::ValuesIn(kCases), caseName);

// Two tasks, each with a full; the list names both, and yet cannot tell them apart.
constexpr char kSecondTask[] = "5f0c6a1e-e2e0-4b7d-9c21-second";

std::string listedTask(const std::string& id, const std::string& uuid) {
  return R"({"id": )" + id + R"(, "task_uuid": )" + uuid + R"(, "name": "nightly", "compression": 1})";
}

const MalformedCase kTwoTaskCases[] = {
    // The second row would replace the first's (the table keeps one row per id), and the first
    // task's full would go with it.
    {"DuplicateIds", "", "get task answered task 2 of 2 with the \"id\" 9 of task 1"},
    // Read as the text "123", the second task's uuid would name none of its rows.
    {"ANumericUuid", "", "get task answered task 2 of 2 whose \"task_uuid\" is not a text"},
};

class MalformedTwoTaskList : public MalformedTaskList {
 protected:
  static std::string listFor(const std::string& name) {
    const std::string first = listedTask("9", std::string("\"") + kTaskUuid + "\"");
    if (name == "DuplicateIds") return first + ", " + listedTask("9", std::string("\"") + kSecondTask + "\"");
    return first + ", " + listedTask("10", "123");
  }
  // The incremental of a task over its full (version 1) read only what changed.
  void expectReadOverItsBase(const std::string& task_uuid) {
    for (const Json::Value& entry : activityOf(velmhbx::TASK_WARNING)) {
      EXPECT_NE(task_uuid, entry["task_uuid"].asString()) << "the incremental read every block: " << entry.toStyledString();
    }
    const auto incremental = server_->images()->report(task_uuid, 2);
    ASSERT_EQ(1u, incremental.size()) << task_uuid;
    EXPECT_GT(incremental[0].unchanged_bytes, 0u) << task_uuid << ": the incremental did not read over its base";
  }
};

TEST_P(MalformedTwoTaskList, ChangesNothingAndEachTasksNextIncrementalReadsItsBase) {
  const MalformedCase& c = GetParam();
  TaskFlags flags(true, false);
  flags.more_tasks = {kSecondTask};
  startWith(flags);
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  ASSERT_EQ("complete", completion(51, 1, 0, kSecondTask));
  const std::vector<std::string> copies = shadowFiles();
  const std::string tasks = taskRows();
  ASSERT_EQ(std::vector<int>{1}, versionsOf(kSecondTask));

  server_->setAction("get_task", warden_test::answerRule(R"({"task_list": [)" + listFor(c.name) + "]}"));
  server_->eventLoop().queueEvent("change_task");
  ASSERT_TRUE(warden_test::waitUntil(
      [&] { return linesWith(c.said) > 0 || versionsOf(kSecondTask) != std::vector<int>{1} || taskRows() != tasks; },
      kWait, kStep))
      << dataLog();
  EXPECT_EQ(1u, linesWith(c.said)) << dataLog();
  EXPECT_EQ(std::vector<int>{1}, snapshotVersions());
  EXPECT_EQ(std::vector<int>{1}, versionsOf(kSecondTask));
  EXPECT_EQ(copies, shadowFiles());
  EXPECT_EQ(tasks, taskRows());
  EXPECT_FALSE(logHas("Cleanup Snapshot")) << dataLog();

  server_->clearAction("get_task");
  ASSERT_TRUE(source_->put(0, "readme.txt", "Harbrix end-to-end backup, after a task list of two malformed\n"));
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  EXPECT_EQ("complete", completion(52, 2, 1, kSecondTask));
  expectReadOverItsBase(kTaskUuid);
  expectReadOverItsBase(kSecondTask);
  finish();
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedTwoTaskList, ::testing::ValuesIn(kTwoTaskCases), caseName);

}  // namespace task_list_e2e
}  // namespace backup_e2e
