#include "warden/events/update_task_handler.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "warden/connection/server_requester.h"
#include "warden/control/connection_store.h"
#include "warden/control/snapshot_cleanup.h"
#include "warden/db/busy_wait.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup/shadow_copy_storage.h"
#include "warden/log/log.h"
#include "warden/log/said_on_change.h"
#include "warden/records/task_info.h"
#include "warden/state/service_state.h"

namespace {

constexpr const char kComponent[] = "default_component";

// Each cause a failing task update repeats at every try is said once per change.
SaidOnChange& taskListSaid() {
  static SaidOnChange said;
  return said;
}

// Why one task of the list cannot be told from the others, or "" when it can: its uuid must be
// a non-empty text, its id an integer, and its id and uuid its own. `ids` and `uuids` hold the positions (from 1) of
// the tasks before it.
std::string whyNotItsOwn(const PObject& element, size_t position, std::map<uint64_t, size_t>* ids,
                         std::map<std::string, size_t>* uuids) {
  const PObject& uuid = element["task_uuid"];
  if (uuid.isNull() || (uuid.isString() && uuid.asString().empty())) return "without its \"task_uuid\"";
  if (!uuid.isString()) return "whose \"task_uuid\" is not a text";
  const auto same_uuid = uuids->emplace(uuid.asString(), position);
  if (!same_uuid.second) {
    return "with the \"task_uuid\" '" + uuid.asString() + "' of task " + std::to_string(same_uuid.first->second);
  }
  const PObject& id = element["id"];
  // Read as 0, a missing id would name the row of another task without one.
  if (id.isNull()) return "without its \"id\"";
  if (!id.isInteger()) return "whose \"id\" is not an integer";
  const uint64_t number = static_cast<uint64_t>(id.asInteger());
  const auto same_id = ids->emplace(number, position);
  if (!same_id.second) {
    return "with the \"id\" " + std::to_string(number) + " of task " + std::to_string(same_id.first->second);
  }
  return std::string();
}

// The server's task list, read whole before anything local changes: which tasks' snapshots go
// is decided by the tasks the list leaves out, so a list that is not an array, or a task that
// cannot be told from the others by its uuid and its integer id (the table keeps one row per id), decides
// nothing (one ERROR line, false). A uuid is taken only as the text it was sent as: a number read
// as text would name no row of the task it was meant for.
bool readTaskList(const PObject& answer, std::vector<TaskInfo>* tasks) {
  const PObject& list = answer["task_list"];
  if (!list.isArray()) {
    WLOG_ERROR_ON_CHANGE(taskListSaid(), kComponent,
                         "get task answered without a task list (\"task_list\" is missing or not an array): no "
                         "task or snapshot is changed\n");
    return false;
  }
  std::map<uint64_t, size_t> ids;
  std::map<std::string, size_t> uuids;
  for (const PObject& element : list.asArray()) {
    const size_t position = tasks->size() + 1;
    const std::string why = whyNotItsOwn(element, position, &ids, &uuids);
    if (!why.empty()) {
      WLOG_ERROR_ON_CHANGE(taskListSaid(), kComponent,
                           "get task answered task %zu of %zu %s: no task or snapshot is changed\n", position,
                           list.asArray().size(), why.c_str());
      return false;
    }
    TaskInfo task;
    task.fromPObject(element);
    tasks->push_back(std::move(task));
  }
  taskListSaid().clear();
  return true;
}

std::set<std::string> uuidsOf(const std::vector<TaskInfo>& tasks) {
  std::set<std::string> uuids;
  for (const TaskInfo& task : tasks) uuids.insert(task.task_uuid);
  return uuids;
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
    WLOG_ERROR_ON_CHANGE(taskListSaid(), kComponent, "get task failed (%d: '%s')\n",
                         code.isInteger() ? static_cast<int>(code.asInteger()) : 0,
                         got["error"]["reason"].asString().c_str());
    return -1;
  }
  std::vector<TaskInfo> tasks;
  if (!readTaskList(got, &tasks)) return -1;
  listed_uuids_ = uuidsOf(tasks);

  // A database another program holds locked fails the update soon, to be tried again: the
  // runs offered meanwhile go ahead on the tasks stored, and say their own wait.
  const busy_wait::Patience patience{std::chrono::seconds(kDatabaseWaitSeconds)};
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
  for (const SnapshotRecord& snapshot : snapshots) {
    // Owned by the uuids as the list was read, never as the table reads them back.
    if (listed_uuids_.count(snapshot.task_uuid) != 0) continue;
    WLOG_INFO(kComponent, "Cleanup Snapshot %llu\n", static_cast<unsigned long long>(snapshot.id));
    cleanupSnapshotRecord(snapshot);
    // The storage each copy was made on is kept beside the row, and goes with it.
    if (db.removeSnapshot(snapshot.id) == 0) forgetStorageOfRecord(db, snapshot);
  }
  return 0;
}
