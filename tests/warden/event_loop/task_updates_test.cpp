// The task and running-task updates against the test server and the real system database.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/paths/data_directory.h"
#include "tests/warden/event_loop/event_loop_fixture.h"
#include "tests/warden/support/test_servers.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup/shadow_copy_storage.h"
#include "warden/engine/backup/shadow_storage_gate.h"
#include "warden/events/update_running_task_handler.h"
#include "warden/events/update_task_handler.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace event_loop_test {
namespace {

using warden_test::listOf;

PObject serverTask(uint64_t id, const std::string& uuid, const std::string& name) {
  PObject task;
  task["id"] = static_cast<unsigned long long>(id);
  task["task_uuid"] = uuid;
  task["name"] = name;
  task["sched_content"] = "{}";
  return task;
}

PObject serverRunningTask(uint64_t id, int status, const std::string& task_name = "nightly") {
  PObject task;
  task["id"] = static_cast<unsigned long long>(id);
  task["type"] = RUNNING_TASK_BACKUP;
  task["status"] = status;
  task["backup_task"]["task_name"] = task_name;
  task["backup_task"]["running_task_id"] = static_cast<unsigned long long>(id);
  return task;
}

RunningTask agentTask(uint64_t id, int status) {
  RunningTask task;
  task.id = id;
  task.status = status;
  return task;
}

std::vector<TaskInfo> storedTasks() {
  std::vector<TaskInfo> tasks;
  EXPECT_EQ(0, SystemDB::instance().getTaskList(&tasks));
  return tasks;
}

std::vector<SnapshotRecord> storedSnapshots() {
  std::vector<SnapshotRecord> snapshots;
  EXPECT_EQ(0, SystemDB::instance().getSnapshotList("", &snapshots));
  return snapshots;
}

class TaskUpdatesTest : public EventLoopTest {
 protected:
  void SetUp() override {
    EventLoopTest::SetUp();
    backend().setTaskList(listOf({serverTask(12, "U12", "nightly")}));
  }

  static SnapshotRecord snapshot(uint64_t task_id, const std::string& cb_id, const std::string& uuid,
                                 const std::string& file = std::string()) {
    SnapshotRecord record;
    record.task_id = task_id;
    record.cb_id = cb_id;
    record.task_uuid = uuid;
    record.version_id = task_id;
    if (!file.empty()) {
      SnapshotInterval interval;
      interval.type = SnapshotInterval::kFileCopy;
      interval.path = file;
      DiskImage image;
      image.intervals.push_back(interval);
      record.disk_images.push_back(image);
    }
    return record;
  }
};

struct RunningCase {
  const char* name;
  std::vector<RunningTask> agent;
  std::vector<PObject> server;
  bool changed;
};

TEST_F(TaskUpdatesTest, TheRunningListIsReplacedWhenItsFirstEntryChanged) {
  const RunningCase cases[] = {
      {"both empty", {}, {}, false},
      {"a task added behind the first", {agentTask(5, 1)}, {serverRunningTask(5, 1), serverRunningTask(6, 1)}, false},
      {"the first task's state", {agentTask(5, 1)}, {serverRunningTask(5, 3)}, true},
      {"another first task", {agentTask(5, 1)}, {serverRunningTask(6, 1)}, true},
      {"the first task arrives", {}, {serverRunningTask(5, 1)}, true},
      {"the last task is gone", {agentTask(5, 1)}, {}, true},
  };
  for (const RunningCase& c : cases) {
    SCOPED_TRACE(c.name);
    SystemDB::instance().removeAllTasks();
    server().clearRequests();
    RunningTaskList::getInstance().replaceAll(c.agent);
    backend().setRunningTaskList(listOf(c.server));

    UpdateRunningTaskHandler handler;
    EXPECT_EQ(0, handler.handle(Event()));

    const std::vector<RunningTask> now = RunningTaskList::getInstance().snapshot();
    EXPECT_EQ(c.changed ? 1u : 0u, requestsOf("get_task").size());
    EXPECT_EQ(c.changed ? 1u : 0u, storedTasks().size());
    const size_t expected_size = c.changed ? c.server.size() : c.agent.size();
    ASSERT_EQ(expected_size, now.size());
    if (c.changed && !now.empty()) {
      EXPECT_EQ(c.server[0]["id"].asInteger(), now[0].id);
      EXPECT_EQ(static_cast<int>(c.server[0]["status"].asInteger()), now[0].status);
      EXPECT_EQ("nightly", now[0].backup_task.task_name);
    }
  }
}

// A task list that cannot be had changes no stored task, so the run the server offers goes ahead
// on the tasks stored: it never waits untold for a good list. The list is asked for again by an
// update_task event of its own, and each cause is said once while it repeats.
TEST_F(TaskUpdatesTest, TheRunningListIsTakenWhenTheTaskUpdateFails) {
  // A good update first, which clears whatever an earlier test left said.
  backend().setRunningTaskList(listOf({serverRunningTask(4, 1)}));
  UpdateRunningTaskHandler good;
  ASSERT_EQ(0, good.handle(Event()));
  ASSERT_EQ(1u, storedTasks().size());
  drainEvents();

  PObject error;
  error["code"] = 12288;
  error["reason"] = "busy";
  testserver::ActionRule refuse;
  refuse.error = error;
  server().setAction("get_task", refuse);
  for (uint64_t offered : {6u, 7u}) {
    SCOPED_TRACE(offered);
    backend().setRunningTaskList(listOf({serverRunningTask(offered, 1)}));
    UpdateRunningTaskHandler handler;
    EXPECT_EQ(0, handler.handle(Event()));
    ASSERT_EQ(1u, RunningTaskList::getInstance().snapshot().size());
    EXPECT_EQ(offered, RunningTaskList::getInstance().snapshot()[0].id);
  }
  const std::vector<TaskInfo> tasks = storedTasks();
  ASSERT_EQ(1u, tasks.size());
  EXPECT_EQ("U12", tasks[0].task_uuid);
  EXPECT_EQ(1, countLogLines("get task failed (12288: 'busy')"));
  EXPECT_EQ(1, countLogLines("Failed to update task"));
  // One event asks for the list again, however many updates failed.
  const std::vector<Event> queued = drainEvents();
  ASSERT_EQ(std::vector<std::string>{"update_task"}, actionsOf(queued));
  EXPECT_TRUE(queued[0].retry);
  EXPECT_TRUE(queued[0].unique);

  server().setAction("get_running_task", refuse);
  for (int attempt = 0; attempt < 2; ++attempt) {
    UpdateRunningTaskHandler refused;
    EXPECT_EQ(-1, refused.handle(Event()));
  }
  EXPECT_EQ(1, countLogLines("pullRunningTaskList failed"));
  EXPECT_EQ(7u, RunningTaskList::getInstance().snapshot()[0].id);
}

TEST_F(TaskUpdatesTest, TaskIdentifiersReachSnapshotsAndOrphansAreCleanedUp) {
  const std::string data_dir = platform::DataDirectory();
  const std::string orphan_file = data_dir + "/orphan.vol";
  std::ofstream(orphan_file) << "image";
  SystemDB& db = SystemDB::instance();
  ASSERT_EQ(0, db.addSnapshot(snapshot(12, kCbId, "")));
  ASSERT_EQ(0, db.addSnapshot(snapshot(12, "cb-other-server", "")));
  ASSERT_EQ(0, db.addSnapshot(snapshot(99, kCbId, "U99", orphan_file)));
  ASSERT_EQ(0, db.addSnapshot(snapshot(13, kCbId, "U13")));
  backend().setTaskList(listOf({serverTask(12, "U12", "nightly"), serverTask(13, "U13", "weekly")}));
  ServiceState::getInstance().setNextBackupTime(1234);

  UpdateTaskHandler handler;
  EXPECT_EQ(0, handler.handle(Event()));

  const std::vector<TaskInfo> tasks = storedTasks();
  ASSERT_EQ(2u, tasks.size());
  EXPECT_EQ("U12", tasks[0].task_uuid);
  EXPECT_EQ("weekly", tasks[1].name);
  const std::vector<SnapshotRecord> snapshots = storedSnapshots();
  ASSERT_EQ(2u, snapshots.size());
  EXPECT_EQ(12u, snapshots[0].task_id);
  EXPECT_EQ(std::string(kCbId), snapshots[0].cb_id);
  EXPECT_EQ("U12", snapshots[0].task_uuid);
  EXPECT_EQ("U13", snapshots[1].task_uuid);
  struct stat st;
  EXPECT_NE(0, ::stat(orphan_file.c_str(), &st));
  EXPECT_EQ(2, countLogLines("Cleanup Snapshot"));
  EXPECT_EQ(0, ServiceState::getInstance().getNextBackupTime());

  // The task goes on the server: its snapshots go here.
  backend().setTaskList(listOf({serverTask(13, "U13", "weekly")}));
  UpdateTaskHandler again;
  EXPECT_EQ(0, again.handle(Event()));
  ASSERT_EQ(1u, storedSnapshots().size());
  EXPECT_EQ("U13", storedSnapshots()[0].task_uuid);
  ASSERT_EQ(1u, storedTasks().size());
}

// Runs `sql` on the system database through a connection of its own, as another program would.
void runOnSystemDatabase(const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(SystemDB::instance().path().c_str(), &db));
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(SQLITE_OK, rc) << (error != nullptr ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// A row from before task uuids that SQLite refuses to give its uuid is not taken for a row no
// task owns: the update changes nothing and says it is tried again; once the write goes
// through, the row is the task's and only the dropped task's row goes.
TEST_F(TaskUpdatesTest, ARowThatCannotBeGivenItsUuidStopsTheCleanup) {
  const std::string copy_file = platform::DataDirectory() + "/older.vol";
  std::ofstream(copy_file) << "image";
  SystemDB& db = SystemDB::instance();
  ASSERT_EQ(0, db.addSnapshot(snapshot(12, kCbId, "", copy_file)));
  ASSERT_EQ(0, db.addSnapshot(snapshot(99, kCbId, "U99")));
  ASSERT_NO_FATAL_FAILURE(runOnSystemDatabase(
      "CREATE TRIGGER refuse_uuid BEFORE UPDATE OF task_uuid ON snapshot_table "
      "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;"));
  backend().setTaskList(listOf({serverTask(12, "U12", "nightly")}));

  UpdateTaskHandler refused;
  EXPECT_EQ(-1, refused.handle(Event()));
  std::vector<SnapshotRecord> snapshots = storedSnapshots();
  ASSERT_EQ(2u, snapshots.size());
  EXPECT_EQ("", snapshots[0].task_uuid);
  struct stat st;
  EXPECT_EQ(0, ::stat(copy_file.c_str(), &st)) << "the older row's copy went";
  EXPECT_EQ(0, countLogLines("Cleanup Snapshot"));
  EXPECT_EQ(0, countLogLines("update task uuid into snapshot"));
  EXPECT_EQ(1, countLogLines("the task update is tried again"));

  ASSERT_NO_FATAL_FAILURE(runOnSystemDatabase("DROP TRIGGER refuse_uuid;"));
  UpdateTaskHandler again;
  EXPECT_EQ(0, again.handle(Event()));
  snapshots = storedSnapshots();
  ASSERT_EQ(1u, snapshots.size());
  EXPECT_EQ("U12", snapshots[0].task_uuid);
  EXPECT_EQ(0, ::stat(copy_file.c_str(), &st));
}

TEST_F(TaskUpdatesTest, TheStorageKeptForADroppedTasksCopiesGoesWithItsRows) {
  // Two rows, each naming one shadow copy whose storage is kept beside it.
  SystemDB& db = SystemDB::instance();
  const char* const copies[] = {"{0d2c0a8e-51f7-4c61-9a1b-7f0e2d3c4b5a}", "{6b1e9f30-2a4d-4e8c-b7d5-0c3f1a2e9d84}"};
  const char* const uuids[] = {"U12", "U13"};
  for (int i = 0; i < 2; ++i) {
    SnapshotRecord record = snapshot(12 + i, kCbId, uuids[i]);
    SnapshotInterval interval;
    interval.type = SnapshotInterval::kShadowCopy;
    interval.snapshot_id = copies[i];
    DiskImage image;
    image.intervals.push_back(interval);
    record.disk_images.push_back(image);
    ASSERT_EQ(0, db.addSnapshot(record));
    ASSERT_TRUE(keepStorageOfShadowCopy(db, shadowCopiesOf(record).front(), "storage-of-both"));
  }
  backend().setTaskList(listOf({serverTask(13, "U13", "weekly")}));

  UpdateTaskHandler handler;
  EXPECT_EQ(0, handler.handle(Event()));

  ASSERT_EQ(1u, storedSnapshots().size());
  EXPECT_EQ("U13", storedSnapshots()[0].task_uuid);
  // Left behind, the dropped copy's value would stay in the system table for good.
  EXPECT_EQ("", storageOfShadowCopy(db, "0d2c0a8e-51f7-4c61-9a1b-7f0e2d3c4b5a"));
  EXPECT_EQ("storage-of-both", storageOfShadowCopy(db, "6b1e9f30-2a4d-4e8c-b7d5-0c3f1a2e9d84"));
}

TEST_F(TaskUpdatesTest, NothingChangesWithoutTheServersList) {
  SystemDB& db = SystemDB::instance();
  backend().setTaskList(listOf({serverTask(12, "U12", "nightly")}));
  UpdateTaskHandler first;
  ASSERT_EQ(0, first.handle(Event()));
  ASSERT_EQ(0, db.addSnapshot(snapshot(12, kCbId, "U12")));
  ServiceState::getInstance().setNextBackupTime(1234);

  PObject error;
  error["code"] = 12288;
  testserver::ActionRule refuse;
  refuse.error = error;
  testserver::ActionRule drop;
  drop.drop = true;
  for (const testserver::ActionRule& rule : {refuse, drop}) {
    server().setAction("get_task", rule);
    UpdateTaskHandler handler;
    EXPECT_EQ(-1, handler.handle(Event()));
  }

  EXPECT_EQ(1u, storedTasks().size());
  EXPECT_EQ(1u, storedSnapshots().size());
  EXPECT_EQ(1234, ServiceState::getInstance().getNextBackupTime());
}

// Which tasks' snapshots go is decided by the tasks the server's list leaves out: a list that is
// missing or not an array, a task without its uuid as a non-empty text or its id as an integer,
// or two tasks with one id or one uuid, decides nothing. It is said with the tasks' places in the list, and no task row,
// snapshot row or image file goes: a second task with the first's id would replace its row, and a
// uuid that is a number would be taken as a text that names none of the task's snapshots.
TEST_F(TaskUpdatesTest, AListThatCannotTellTheTasksChangesNothing) {
  struct Case {
    const char* name;
    const char* answer;  // "" for an answer without a list
    const char* said;
  };
  const Case cases[] = {
      {"missing", "", "without a task list"},
      {"not an array", R"({"task_list": "x"})", "without a task list"},
      {"a map", R"({"task_list": {"id": 12, "task_uuid": "U12"}})", "without a task list"},
      {"no uuid", R"({"task_list": [{"id": 12, "name": "nightly"}]})", "task 1 of 1 without its \"task_uuid\""},
      {"an empty uuid", R"({"task_list": [{"id": 13, "task_uuid": "U13"}, {"id": 12, "task_uuid": ""}]})",
       "task 2 of 2 without its \"task_uuid\""},
      {"not a map", R"({"task_list": [{"id": 13, "task_uuid": "U13"}, 7]})", "task 2 of 2 without its \"task_uuid\""},
      {"two tasks with one id", R"({"task_list": [{"id": 12, "task_uuid": "U12"}, {"id": 12, "task_uuid": "U13"}]})",
       "task 2 of 2 with the \"id\" 12 of task 1"},
      {"two tasks with one uuid",
       R"({"task_list": [{"id": 13, "task_uuid": "U12"}, {"id": 14, "task_uuid": "U14"}, {"id": 12, "task_uuid": "U12"}]})",
       "task 3 of 3 with the \"task_uuid\" 'U12' of task 1"},
      {"a numeric uuid", R"({"task_list": [{"id": 13, "task_uuid": "U13"}, {"id": 12, "task_uuid": 12}]})",
       "task 2 of 2 whose \"task_uuid\" is not a text"},
      {"a uuid in a map", R"({"task_list": [{"id": 12, "task_uuid": {"uuid": "U12"}}]})",
       "task 1 of 1 whose \"task_uuid\" is not a text"},
      {"no id", R"({"task_list": [{"id": 13, "task_uuid": "U13"}, {"task_uuid": "U12", "name": "nightly"}]})",
       "task 2 of 2 without its \"id\""},
      {"a null id", R"({"task_list": [{"id": null, "task_uuid": "U12"}]})", "task 1 of 1 without its \"id\""},
      {"a text id", R"({"task_list": [{"id": "12", "task_uuid": "U12"}]})",
       "task 1 of 1 whose \"id\" is not an integer"},
      {"an id in a map", R"({"task_list": [{"id": {"id": 12}, "task_uuid": "U12"}]})",
       "task 1 of 1 whose \"id\" is not an integer"},
      {"an id in a list", R"({"task_list": [{"id": [12], "task_uuid": "U12"}]})",
       "task 1 of 1 whose \"id\" is not an integer"},
  };
  // Between two cases the good list again: a cause said once stays unsaid while it repeats.
  const testserver::ActionRule good =
      warden_test::answerRule(R"({"task_list": [{"id": 12, "task_uuid": "U12", "name": "nightly"}]})");
  const std::string image = platform::DataDirectory() + "/task12.vol";
  std::ofstream(image) << "image";
  backend().setTaskList(listOf({serverTask(12, "U12", "nightly")}));
  UpdateTaskHandler first;
  ASSERT_EQ(0, first.handle(Event()));
  ASSERT_EQ(0, SystemDB::instance().addSnapshot(snapshot(12, kCbId, "U12", image)));
  ServiceState::getInstance().setNextBackupTime(1234);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server().setAction("get_task", good);
    UpdateTaskHandler mended;
    ASSERT_EQ(0, mended.handle(Event()));
    ServiceState::getInstance().setNextBackupTime(1234);
    server().clearAction("get_task");
    if (*c.answer == '\0') {
      server().addHandler("get_task", [](testserver::ActionContext&) { return testserver::HandlerResult::kAnswer; });
    } else {
      server().setAction("get_task", warden_test::answerRule(c.answer));
    }
    const int said = countLogLines(c.said);
    for (int attempt = 0; attempt < 2; ++attempt) {
      UpdateTaskHandler handler;
      EXPECT_EQ(-1, handler.handle(Event()));
    }
    EXPECT_EQ(said + 1, countLogLines(c.said));
    const std::vector<TaskInfo> tasks = storedTasks();
    ASSERT_EQ(1u, tasks.size());
    EXPECT_EQ("U12", tasks[0].task_uuid);
    ASSERT_EQ(1u, storedSnapshots().size());
    struct stat st;
    EXPECT_EQ(0, ::stat(image.c_str(), &st));
    EXPECT_EQ(1234, ServiceState::getInstance().getNextBackupTime());
  }
  EXPECT_EQ(0, countLogLines("Cleanup Snapshot"));
}

// The running tasks answered without a list ({}, or a map where the list goes) are malformed: read
// as an empty list they would stop a run the server still counts on, without a word. Nothing
// changes, it is said, and the event is tried again.
TEST_F(TaskUpdatesTest, ARunningTaskAnswerWithoutAListChangesNothing) {
  for (const char* members : {"", R"("running_task_list": {})"}) {
    SCOPED_TRACE(members);
    RunningTaskList::getInstance().replaceAll({agentTask(5, 1)});
    const std::string answer = std::string("{") + members + "}";
    server().addHandler("get_running_task", [answer](testserver::ActionContext& ctx) {
      ctx.answer = warden_test::answerRule(answer).answer.value();
      return testserver::HandlerResult::kAnswer;
    });
    UpdateRunningTaskHandler handler;
    EXPECT_EQ(-1, handler.handle(Event()));
    ASSERT_EQ(1u, RunningTaskList::getInstance().snapshot().size());
    EXPECT_EQ(5u, RunningTaskList::getInstance().snapshot()[0].id);
    EXPECT_TRUE(requestsOf("get_task").empty());
  }
  EXPECT_EQ(1, countLogLines("get running task answered without a running task list"));
}

TEST_F(TaskUpdatesTest, WithoutAConnectionTheTableIsNotRewritten) {
  ConnectionHolder::getInstance().clear();
  UpdateTaskHandler handler;
  EXPECT_EQ(-1, handler.handle(Event()));
  EXPECT_TRUE(storedTasks().empty());
}

}  // namespace
}  // namespace event_loop_test
