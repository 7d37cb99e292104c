#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

#include "common/value/pobject.h"

// One backup or file restore that the server started for this device, as its running-task list
// describes it. Held by value and copied whole.
//
// Reading from the server's list never fails: integer fields take a value of the integer kind
// cut to their width (anything else reads 0), text fields take PObject::asString, flags take
// PObject::asBool. Note that a key the server leaves out therefore reads 0, "" or false, not the
// default of a record that was never read.

// RunningTask::type
enum RunningTaskType {
  RUNNING_TASK_BACKUP = 0,
  RUNNING_TASK_FILE_RESTORE = 1,
};

// The server's states of a task that the agent gives a meaning to (RunningTask::status).
enum RunningTaskStatus {
  RUNNING_TASK_STATUS_START = 1,     // the worker takes the task
  RUNNING_TASK_STATUS_NO_REPORT = 3, // taken; no completion report after the run
  RUNNING_TASK_STATUS_STOP = 5,      // taken; a run of it stops without a completion report
};

struct BackupTask {
  uint64_t running_task_id = 0;
  int task_id = 0;
  std::string task_name;
  std::string task_uuid;
  int version_id = 0;
  uint64_t total_size = 0;
  uint64_t current_size = 0;
  bool is_cbt = false;
  int base_version_id = 0;
  int error_code = 0;
  std::string resume_info;

  // Starts from the defaults above, then reads every key.
  static BackupTask fromPObject(const PObject& object);
};

struct FileRestoreTask {
  uint64_t running_task_id = 0;
  std::string device_name;
  std::string task_name;
  int version_time = 0;
  std::string target_path;
  std::string source;
  std::string destination;
  Json::Value selected_paths{Json::arrayValue};  // strings, in the server's order
  bool encryption = true;
  bool compression = true;
  std::string conflict_handle = "overwrite";
  uint64_t total_count = 0;
  uint64_t current_count = 0;
  uint64_t total_size = 0;
  uint64_t current_size = 0;
  int error_count = 0;
  int error_code = 0;

  // Starts from the defaults above, then reads every key.
  static FileRestoreTask fromPObject(const PObject& object);
};

struct RunningTask {
  uint64_t id = 0;
  int type = 0;  // RunningTaskType; other values are kept as they come
  int device_id = 0;
  int task_id = 0;
  int version_id = 0;
  int job_id = -1;
  int result_id = -1;
  uint64_t create_time = 0;
  uint64_t start_time = 0;
  int trigger_uid = -1;
  int status = 0;  // RunningTaskStatus
  int detail_status = 0;
  BackupTask backup_task;            // read only when type is 0
  FileRestoreTask file_restore_task;  // read only when type is 1

  // Fills the twelve header fields from one element of the server's list; the caller reads
  // the part that matches the type (fromListElement does all of it).
  void fromPObject(const PObject& element);

  // A whole element: the header, then "backup_task" for type 0 or "file_restore_task" for
  // type 1; the other part keeps its defaults.
  static RunningTask fromListElement(const PObject& element);

  // Whether the worker takes a task in this state (1, 3 or 5).
  bool isRunnable() const;
};
