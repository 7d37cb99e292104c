// The task and snapshot operations of SystemDB.
#include "warden/db/system_db.h"

#include <cinttypes>

#include "warden/db/sqlite_util.h"
#include "warden/db/system_db_statements.h"
#include "warden/log/log.h"

using sqlite_util::Statement;
using namespace system_db_sql;

// Clears list first, so a closed database or failed prepare leaves it empty, while a failing step
// leaves the rows read before it. Rows come in id order. An empty task_uuid matches every snapshot
// through the query's (?1 = '' OR ...) test. Columns are read by position, so the indexes below
// must follow the SELECT order in kSelectSnapshots.
int SystemDB::getSnapshotList(const std::string& task_uuid, std::vector<SnapshotRecord>* list) {
  std::lock_guard<std::mutex> lock(mutex_);
  list->clear();
  if (db_ == nullptr) return -1;
  Statement st;
  int rc = st.prepare(db_, kSelectSnapshots);
  if (rc != SQLITE_OK) {
    WLOG_ERROR(kComponent, "getSnapshotList: sqlite3_prepare_v2: %s (%d)\n",
               sqlite3_errmsg(db_), rc);
    return -1;
  }
  st.bindText(1, task_uuid);
  // The loop stops at the first result that is not a row. SQLITE_DONE means every row was read;
  // any other code is a step error, reported below with -1.
  while ((rc = st.step()) == SQLITE_ROW) {
    SnapshotRecord record;
    record.id = fromColumn(st.columnInt64(0));
    record.task_uuid = st.columnText(1);
    record.task_id = fromColumn(st.columnInt64(2));
    record.cb_id = st.columnText(3);
    record.version_id = fromColumn(st.columnInt64(4));
    record.base_version_id = fromColumn(st.columnInt64(5));
    record.create_time = st.columnInt(6);
    record.error = st.columnInt(7);
    record.parseContent(st.columnText(8));
    list->push_back(record);
  }
  if (rc != SQLITE_DONE) {
    WLOG_ERROR(kComponent, "sqlite3_step: [%d] %s\n", rc, sqlite3_errmsg(db_));
    return -1;
  }
  return 0;
}

// Inserts the snapshot and every key/value pair of values into system_table inside one BEGIN
// IMMEDIATE transaction, so either all rows land or none do. rc carries the outcome from step to
// step, and each stage runs only while the previous one left the expected code. The result is 0,
// kStorageFull when fullStorageReason gives a non-empty reason (copied to full_reason if it is
// given), or -1 for any other failure.
int SystemDB::addSnapshot(const SnapshotRecord& snapshot, std::string* full_reason,
                          const std::map<std::string, std::string>& values) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  int rc = sqlite_util::exec(db_, "BEGIN IMMEDIATE;");
  if (rc == SQLITE_OK) {
    Statement st;
    rc = st.prepare(db_, kInsertSnapshot);
    if (rc == SQLITE_OK) {
      st.bindText(1, snapshot.task_uuid);
      st.bindInt64(2, toColumn(snapshot.task_id));
      st.bindText(3, snapshot.cb_id);
      st.bindInt64(4, toColumn(snapshot.version_id));
      st.bindInt64(5, toColumn(snapshot.base_version_id));
      st.bindInt(6, snapshot.create_time);
      st.bindInt(7, snapshot.error);
      st.bindText(8, snapshot.contentToString());
      rc = st.step();
    }
  }
  // Testing rc == SQLITE_DONE skips the loop when BEGIN or the insert failed, and stops it at the
  // first failing pair. With an empty values map, only the snapshot row is written.
  for (auto value = values.begin(); rc == SQLITE_DONE && value != values.end(); ++value) {
    Statement st;
    rc = st.prepare(db_, kSetSystemValue);
    if (rc == SQLITE_OK) {
      st.bindText(1, value->first);
      st.bindText(2, value->second);
      rc = st.step();
    }
  }
  // Success is then SQLITE_OK, so below rc is SQLITE_OK only when everything committed. A failed
  // step keeps its own code, which the check also catches.
  if (rc == SQLITE_DONE) rc = sqlite_util::exec(db_, "COMMIT;");
  if (rc != SQLITE_OK) {
    WLOG_ERROR(kComponent, "addSnapshot: sqlite3_exec failed (%d: %s)\n", rc,
               sqlite3_errmsg(db_));
    const std::string full = sqlite_util::fullStorageReason(db_, rc, path_);
    // A rollback is needed only while a transaction is open (autocommit off); when BEGIN itself
    // failed there is none. The storage reason is taken before the rollback runs.
    if (!sqlite3_get_autocommit(db_)) sqlite_util::exec(db_, "ROLLBACK;");
    if (full.empty()) return -1;
    WLOG_ERROR(kComponent, "addSnapshot: %s\n", full.c_str());
    if (full_reason != nullptr) *full_reason = full;
    return kStorageFull;
  }
  return 0;
}

// Deletes the row with this id. A missing id still steps to SQLITE_DONE, so it returns 0.
int SystemDB::removeSnapshot(uint64_t id) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  Statement st;
  int rc = st.prepare(db_, kDeleteSnapshot);
  if (rc == SQLITE_OK) {
    st.bindInt64(1, toColumn(id));
    rc = st.step();
  }
  if (rc != SQLITE_DONE) {
    WLOG_ERROR(kComponent, "removeSnapshot: sqlite3_exec failed (%d: %s)\n", rc,
               sqlite3_errmsg(db_));
    return -1;
  }
  return 0;
}

// Sets task.task_uuid on every snapshot row whose task_id and cb_id match; no other field of task
// is used. Matching no rows is not an error.
int SystemDB::updateTask(uint64_t task_id, const std::string& cb_id, const TaskInfo& task) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  Statement st;
  int rc = st.prepare(db_, kUpdateSnapshotUuid);
  if (rc == SQLITE_OK) {
    st.bindText(1, task.task_uuid);
    st.bindInt64(2, toColumn(task_id));
    st.bindText(3, cb_id);
    rc = st.step();
  }
  if (rc != SQLITE_DONE) {
    WLOG_ERROR(kComponent, "updateTask: sqlite3_exec failed (%d: %s)\n", rc, sqlite3_errmsg(db_));
    return -1;
  }
  return 0;
}

// Takes the lock, then writes. Code that already holds mutex_ must call writeTaskLocked instead,
// since std::mutex is not recursive.
int SystemDB::updateTask(const TaskInfo& task) {
  std::lock_guard<std::mutex> lock(mutex_);
  return writeTaskLocked(task);
}

// Expects mutex_ to be held. INSERT OR REPLACE on task.id replaces an existing task's whole row.
// Booleans are stored as 1 or 0, and sourcesToJson fills the custom_volume column (parameter 6).
int SystemDB::writeTaskLocked(const TaskInfo& task) {
  if (db_ == nullptr) return -1;
  Statement st;
  int rc = st.prepare(db_, kWriteTask);
  if (rc == SQLITE_OK) {
    st.bindInt64(1, toColumn(task.id));
    st.bindText(2, task.name);
    st.bindText(3, task.task_uuid);
    st.bindInt(4, task.enabled ? 1 : 0);
    st.bindInt(5, task.source_type);
    st.bindText(6, task.sourcesToJson());
    st.bindInt(7, task.trigger_type);
    st.bindInt(8, task.compression ? 1 : 0);
    st.bindInt(9, task.encryption ? 1 : 0);
    st.bindInt(10, task.app_aware_bkp ? 1 : 0);
    st.bindText(11, task.schedule_content);
    rc = st.step();
  }
  if (rc != SQLITE_DONE) {
    WLOG_ERROR(kComponent, "updateTask: sqlite3_exec failed (%d: %s)\n", rc, sqlite3_errmsg(db_));
    return -1;
  }
  return 0;
}

// Deletes every task row; snapshot rows are untouched.
int SystemDB::removeAllTasks() {
  std::lock_guard<std::mutex> lock(mutex_);
  return runLocked(kDeleteTasks, "updateTask");
}

// Replaces the task table with tasks in one transaction: the delete and every write commit
// together or are rolled back, so a failure keeps the previous tasks. An empty vector leaves the
// table empty. Writes go through writeTaskLocked because mutex_ is already held here.
int SystemDB::updateAllTasks(const std::vector<TaskInfo>& tasks) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  if (runLocked("BEGIN IMMEDIATE;", "updateAllTasks") != 0) return -1;
  if (runLocked(kDeleteTasks, "updateTask") != 0) {
    WLOG_ERROR(kComponent, "updateAllTasks: cannot remove all tasks\n");
    sqlite_util::exec(db_, "ROLLBACK;");
    return -1;
  }
  for (const TaskInfo& task : tasks) {
    if (writeTaskLocked(task) != 0) {
      WLOG_ERROR(kComponent, "updateAllTasks: failed to update task %" PRIu64 "\n", task.id);
      sqlite_util::exec(db_, "ROLLBACK;");
      return -1;
    }
  }
  // A failed COMMIT can leave the transaction open, so it is rolled back to end it.
  if (runLocked("COMMIT;", "updateAllTasks") != 0) {
    sqlite_util::exec(db_, "ROLLBACK;");
    return -1;
  }
  return 0;
}

int SystemDB::getTaskList(std::vector<TaskInfo>* tasks) {
  std::lock_guard<std::mutex> lock(mutex_);
  return getTaskListLocked(tasks);
}

// Expects mutex_ to be held; getTaskList and getTaskInfo share it. Any nonzero integer in a flag
// column reads as true, e.g. enabled = 2 gives enabled true.
int SystemDB::getTaskListLocked(std::vector<TaskInfo>* tasks) {
  tasks->clear();
  if (db_ == nullptr) return -1;
  Statement st;
  int rc = st.prepare(db_, kSelectTasks);
  if (rc != SQLITE_OK) {
    WLOG_ERROR(kComponent, "getTaskList: sqlite3_prepare_v2: %s (%d)\n", sqlite3_errmsg(db_), rc);
    return -1;
  }
  while ((rc = st.step()) == SQLITE_ROW) {
    TaskInfo task;
    task.id = fromColumn(st.columnInt64(0));
    task.name = st.columnText(1);
    task.task_uuid = st.columnText(2);
    task.enabled = st.columnInt64(3) != 0;
    task.source_type = st.columnInt(4);
    task.parseSources(st.columnText(5));
    task.trigger_type = st.columnInt(6);
    task.compression = st.columnInt64(7) != 0;
    task.encryption = st.columnInt64(8) != 0;
    task.app_aware_bkp = st.columnInt64(9) != 0;
    task.schedule_content = st.columnText(10);
    tasks->push_back(task);
  }
  if (rc != SQLITE_DONE) {
    WLOG_ERROR(kComponent, "sqlite3_step: [%d] %s\n", rc, sqlite3_errmsg(db_));
    return -1;
  }
  return 0;
}

// Copies the full list under the lock and searches it after the lock is released, so the scan does
// not hold mutex_. If no task has task_id, the result is -1 and *task is left unchanged.
int SystemDB::getTaskInfo(uint64_t task_id, TaskInfo* task) {
  std::vector<TaskInfo> tasks;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (getTaskListLocked(&tasks) != 0) {
      WLOG_ERROR(kComponent, "getTaskInfo: getTaskList failed\n");
      return -1;
    }
  }
  for (const TaskInfo& candidate : tasks) {
    if (candidate.id == task_id) {
      *task = candidate;
      return 0;
    }
  }
  WLOG_ERROR(kComponent, "getTaskInfo: task_id %" PRIu64 " is not exist in task_list\n", task_id);
  return -1;
}

