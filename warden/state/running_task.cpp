/*
 * Turns the server's running-task records, given as PObject trees, into plain structs.
 * fromListElement first reads the header through RunningTask::fromPObject. It then reads,
 * depending on the type, either the backup part or the file restore part, and each part is read
 * key by key into a fresh record. isRunnable decides from the status alone whether the worker
 * takes a task.
 */
#include "warden/state/running_task.h"

namespace {

// Every text field is read through this helper, so all of them follow the same asString rules.
std::string text(const PObject& o, const char* key) { return o[key].asString(); }

}  // namespace

BackupTask BackupTask::fromPObject(const PObject& o) {
  BackupTask t;
  // The part's running_task_id is read from its own object and is never checked against the
  // header's id.
  t.running_task_id = o["running_task_id"].asUInt64();
  t.task_id = o["task_id"].asInt32();
  t.task_name = text(o, "task_name");
  t.task_uuid = text(o, "task_uuid");
  t.version_id = o["version_id"].asInt32();
  t.total_size = o["total_size"].asUInt64();
  t.current_size = o["current_size"].asUInt64();
  t.is_cbt = o["is_cbt"].asBool();
  t.base_version_id = o["base_version_id"].asInt32();
  t.error_code = o["error_code"].asInt32();
  t.resume_info = text(o, "resume_info");
  return t;
}

FileRestoreTask FileRestoreTask::fromPObject(const PObject& o) {
  FileRestoreTask t;
  t.running_task_id = o["running_task_id"].asUInt64();
  t.device_name = text(o, "device_name");
  t.task_name = text(o, "task_name");
  t.version_time = o["version_time"].asInt32();
  t.target_path = text(o, "target_path");
  t.source = text(o, "source");
  t.destination = text(o, "destination");
  const PObject& paths = o["selected_paths"];
  // Only an array is read; any other value leaves selected_paths as the empty array it starts as.
  if (paths.isArray()) {
    // The paths are appended in the server's order, each one converted with asString.
    for (const PObject& path : paths.asArray()) t.selected_paths.append(path.asString());
  }
  // These keys are read like all the others, so when the server leaves one out, the defaults true,
  // true and "overwrite" are replaced by false, false and "".
  t.encryption = o["encryption"].asBool();
  t.compression = o["compression"].asBool();
  t.conflict_handle = text(o, "conflict_handle");
  t.total_count = o["total_count"].asUInt64();
  t.current_count = o["current_count"].asUInt64();
  t.total_size = o["total_size"].asUInt64();
  t.current_size = o["current_size"].asUInt64();
  t.error_count = o["error_count"].asInt32();
  t.error_code = o["error_code"].asInt32();
  return t;
}

void RunningTask::fromPObject(const PObject& o) {
  // Only the twelve header fields are set here; backup_task and file_restore_task keep whatever
  // they held before.
  id = o["id"].asUInt64();
  type = o["type"].asInt32();
  device_id = o["device_id"].asInt32();
  task_id = o["task_id"].asInt32();
  version_id = o["version_id"].asInt32();
  job_id = o["job_id"].asInt32();
  result_id = o["result_id"].asInt32();
  create_time = o["create_time"].asUInt64();
  start_time = o["start_time"].asUInt64();
  trigger_uid = o["trigger_uid"].asInt32();
  status = o["status"].asInt32();
  detail_status = o["detail_status"].asInt32();
}

RunningTask RunningTask::fromListElement(const PObject& element) {
  RunningTask task;
  task.fromPObject(element);
  // Any type other than 0 or 1 leaves both parts at their defaults.
  if (task.type == RUNNING_TASK_BACKUP) {
    task.backup_task = BackupTask::fromPObject(element["backup_task"]);
  } else if (task.type == RUNNING_TASK_FILE_RESTORE) {
    task.file_restore_task = FileRestoreTask::fromPObject(element["file_restore_task"]);
  }
  return task;
}

bool RunningTask::isRunnable() const {
  // Any other status, including 0 from a missing key, makes the task not runnable.
  return status == RUNNING_TASK_STATUS_START || status == RUNNING_TASK_STATUS_NO_REPORT ||
         status == RUNNING_TASK_STATUS_STOP;
}
