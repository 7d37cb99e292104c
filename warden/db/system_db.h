#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "warden/connection/settings/connection_setting.h"
#include "warden/connection/settings/proxy_setting.h"
#include "warden/records/kept_run_end.h"
#include "warden/records/snapshot_record.h"
#include "warden/records/task_info.h"

// The service's store of everything that must survive a restart apart from the activity log:
// the server connection with its proxy settings, the assigned tasks, the local snapshots, the
// ends of finished runs the server has not taken yet and a small key/value table
// ("system-db.sqlite" in the data directory).
//
// The service uses the process-wide instance(); it is opened once at start (after the start-up
// migration) and stays open while the process runs. Every operation returns 0 or a negative
// value and logs its own failure; before a successful init every operation fails. Operations
// are serialised by the object's own mutex; the SQLite connection runs in serialized mode.
class SystemDB {
 public:
  // A write refused for want of room: the database's file system is full or its quota used up.
  static constexpr int kStorageFull = -3;

  static SystemDB& instance();

  SystemDB() = default;
  ~SystemDB();
  SystemDB(const SystemDB&) = delete;
  SystemDB& operator=(const SystemDB&) = delete;

  // Opens (creating when missing) the database at `path` and creates the missing tables.
  // Already open: 0 without doing anything.
  int init(const std::string& path);

  // The stored connection: fills server_name, server_ip, server_port, username, cb_id and token
  // (other fields are left as they are) and the proxy. -2 when none is stored (outputs
  // untouched), -1 on error.
  int getConnection(ConnectionSetting* conn, ProxySetting* proxy);
  // Stores the connection in place of the one stored before (there is only ever one).
  int addConnection(const ConnectionSetting& conn, const ProxySetting& proxy);
  // Overwrites the stored connection; nothing is stored when there is none.
  int updateConnection(const ConnectionSetting& conn, const ProxySetting& proxy);
  int removeConnection();

  // Empties *list, then appends the snapshots of `task_uuid` (every snapshot when it is
  // empty) in ascending id order. On a failure the records read so far stay.
  int getSnapshotList(const std::string& task_uuid, std::vector<SnapshotRecord>* list);
  // Adds a row for the record (its id is assigned by the database and not returned), and stores
  // `values` (system table key -> value) in the same transaction: both, or neither.
  // kStorageFull when there is no room for it, with *full_reason (when given) saying which file
  // system is full.
  int addSnapshot(const SnapshotRecord& snapshot, std::string* full_reason = nullptr,
                  const std::map<std::string, std::string>& values = {});
  int removeSnapshot(uint64_t id);

  // Writes task.task_uuid into the snapshot rows of task `task_id` taken under server `cb_id`.
  int updateTask(uint64_t task_id, const std::string& cb_id, const TaskInfo& task);
  // Inserts or replaces the task's row.
  int updateTask(const TaskInfo& task);
  int removeAllTasks();
  // Replaces the whole task table with `tasks`, as one transaction: on any failure the table
  // keeps its old rows.
  int updateAllTasks(const std::vector<TaskInfo>& tasks);
  // Empties *tasks, then appends every task in ascending id order.
  int getTaskList(std::vector<TaskInfo>* tasks);
  // -1 when the task is not stored.
  int getTaskInfo(uint64_t task_id, TaskInfo* task);

  // Stores `value` under `key`, replacing an earlier value.
  int setSystemValue(const std::string& key, const std::string& value);
  // 0 with *value set, 1 when no value is stored under `key` (*value emptied), -1 on error.
  int getSystemValue(const std::string& key, std::string* value);
  // Removes the value under `key`; 0 also when there was none.
  int removeSystemValue(const std::string& key);

  // Stores the end of run end.running_task_id in place of one kept before; committed (and so on
  // disk) when it returns 0.
  int keepRunEnd(const KeptRunEnd& end);
  // Empties *ends, then appends every kept run end in ascending run id order.
  int getRunEnds(std::vector<KeptRunEnd>* ends);
  // Removes the kept end of run `running_task_id`; 0 also when there was none.
  int removeRunEnd(uint64_t running_task_id);

  // The database's file, as given to init; never waits for a statement of another thread.
  std::string path();

  // Whether the database takes a write now: stores `value` under `key` and commits it (one
  // sync). 0, or -1 with *why naming the database's file and the cause (its file system full or
  // read-only, its quota used up, another program holding it locked, an I/O error with its errno,
  // or SQLite's own word).
  int checkWritable(const std::string& key, const std::string& value, std::string* why);

 private:
  int writeTaskLocked(const TaskInfo& task);
  int getTaskListLocked(std::vector<TaskInfo>* tasks);
  int runLocked(const char* sql, const char* operation);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  std::string path_;  // guarded by mutex_
  std::mutex path_mutex_;
  std::string named_path_;  // path_, for path(); guarded by path_mutex_
};
