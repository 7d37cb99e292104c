#include "warden/events/update_task_handler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "warden/connection/server_requester.h"
#include "warden/control/connection_store.h"
#include "warden/control/snapshot_cleanup.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup/shadow_copy_storage.h"
#include "warden/log/log.h"
#include "warden/records/task_info.h"
#include "warden/state/service_state.h"

namespace {

constexpr const char kComponent[] = "default_component";

// The server's task list, read whole before anything local changes: which tasks' snapshots go
// is decided by the tasks the list leaves out, so a list that is not an array, or a task that
// cannot be told by its uuid, decides nothing (one ERROR line, false).
bool readTaskList(const PObject& answer, std::vector<TaskInfo>* tasks) {
  const PObject& list = answer["task_list"];
  if (!list.isArray()) {
    WLOG_ERROR(kComponent,
               "get task answered without a task list (\"task_list\" is missing or not an array): no task or "
               "snapshot is changed\n");
    return false;
  }
  for (const PObject& element : list.asArray()) {
    TaskInfo task;
    task.fromPObject(element);
    if (task.task_uuid.empty()) {
      WLOG_ERROR(kComponent,
                 "get task answered task %zu of %zu without its \"task_uuid\": no task or snapshot is changed\n",
                 tasks->size() + 1, list.asArray().size());
      return false;
    }
    tasks->push_back(std::move(task));
  }
  return true;
}

}  // namespace

int UpdateTaskHandler::handle(const Event& /*event*/) {
  WLOG_INFO(kComponent, "AsyncWorker (%d): UpdateTaskHandler\n", workerId());
  PObject request;
  request["action"] = "get_task";
  PObject answer;
  if (ServerRequester::requestWithTimeout(request, answer, kRequestTimeoutSeconds) != 0) return -1;
  const PObject& got = answer;
  if (got.isMap() && got.hasMember("error")) {
    const PObject& code = got["error"]["code"];
    WLOG_ERROR(kComponent, "get task failed (%d: '%s')\n", code.isInteger() ? static_cast<int>(code.asInteger()) : 0,
               got["error"]["reason"].asString().c_str());
    return -1;
  }
  std::vector<TaskInfo> tasks;
  if (!readTaskList(got, &tasks)) return -1;

  SystemDB& db = SystemDB::instance();
  std::vector<SnapshotRecord> snapshots;
  if (db.getSnapshotList("", &snapshots) != 0) {
    WLOG_ERROR(kComponent, "getSnapshotList failed\n");
    return -1;
  }
  std::string cb_id;
  if (GetCbID(cb_id) != 0) {
    WLOG_ERROR(kComponent, "GetCbID failed\n");
    return -1;
  }
  for (const SnapshotRecord& snapshot : snapshots) {
    if (!snapshot.task_uuid.empty() || snapshot.cb_id != cb_id) continue;
    auto task = std::find_if(tasks.begin(), tasks.end(),
                             [&snapshot](const TaskInfo& t) { return t.id == snapshot.task_id; });
    if (task == tasks.end()) continue;
    if (db.updateTask(task->id, cb_id, *task) != 0) {
      // Left without its uuid, the row would be taken for one no task owns, and the cleanup would
      // delete it and its copy: nothing changes at this update, which is tried again.
      WLOG_ERROR(kComponent,
                 "update task uuid in snapshot failed, task original id: %llu, cb_id: %s, task uuid: %s: no task "
                 "or snapshot is changed, and the task update is tried again\n",
                 static_cast<unsigned long long>(task->id), cb_id.c_str(), task->task_uuid.c_str());
      return -1;
    }
    WLOG_INFO(kComponent, "update task uuid into snapshot, task uuid: %s, snapshot id: %llu",
              task->task_uuid.c_str(), static_cast<unsigned long long>(snapshot.id));
  }
  if (db.updateAllTasks(tasks) != 0) {
    WLOG_ERROR(kComponent, "Failed to update task_info into db\n");
    return -1;
  }
  cleanupSnapshots();
  // The next scheduled run is found again from the new schedules.
  ServiceState::getInstance().setNextBackupTime(0);
  return 0;
}

int UpdateTaskHandler::cleanupSnapshots() {
  SystemDB& db = SystemDB::instance();
  std::vector<SnapshotRecord> snapshots;
  if (db.getSnapshotList("", &snapshots) != 0) {
    WLOG_ERROR(kComponent, "getSnapshotList failed\n");
    return -1;
  }
  std::vector<TaskInfo> tasks;
  if (db.getTaskList(&tasks) != 0) {
    WLOG_ERROR(kComponent, "getTaskList failed\n");
    return -1;
  }
  for (const SnapshotRecord& snapshot : snapshots) {
    const bool owned = std::any_of(tasks.begin(), tasks.end(),
                                   [&snapshot](const TaskInfo& t) { return t.task_uuid == snapshot.task_uuid; });
    if (owned) continue;
    WLOG_INFO(kComponent, "Cleanup Snapshot %llu\n", static_cast<unsigned long long>(snapshot.id));
    cleanupSnapshotRecord(snapshot);
    // The storage each copy was made on is kept beside the row, and goes with it.
    if (db.removeSnapshot(snapshot.id) == 0) forgetStorageOfRecord(db, snapshot);
  }
  return 0;
}
