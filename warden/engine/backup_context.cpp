/*
 * Holds one run's shared state behind a single mutex. init fills the header, the backup task and
 * the task row; the getters and setters copy values under the lock; and noteAllSent freezes the
 * status for allSent. The byte counters are relaxed atomics that addProgress pushes to the service
 * state.
 */
#include "warden/engine/backup_context.h"

#include <cinttypes>

#include "warden/db/system_db.h"
#include "warden/log/log.h"
#include "warden/state/service_state.h"

BackupContext::BackupContext() : BackupContext(SystemDB::instance(), ServiceState::getInstance()) {}

BackupContext::BackupContext(SystemDB& db, ServiceState& state) : db_(db), state_(state) {}

int BackupContext::init(const RunningTask& task) {
  // The header copy drops the backup and file-restore parts, so getRunningTask never hands them
  // out; the backup part is kept on its own.
  RunningTask header = task;
  header.backup_task = BackupTask();
  header.file_restore_task = FileRestoreTask();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running_task_ = header;
    backup_task_ = task.backup_task;
  }
  const uint64_t task_id = static_cast<uint64_t>(static_cast<int64_t>(task.backup_task.task_id));
  TaskInfo info;
  // Queried with the lock released, so the database call never runs under the mutex; on failure
  // task_info_ keeps what it held before.
  if (db_.getTaskInfo(task_id, &info) != 0) {
    WLOG_ERROR("default_component", "BackupHandler: getTaskInfo (%" PRIu64 ") failed\n", task_id);
    return -1;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  task_info_ = info;
  return 0;
}

TaskInfo BackupContext::getTaskInfo() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return task_info_;
}

RunningTask BackupContext::getRunningTask() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return running_task_;
}

BackupTask BackupContext::getBackupTask() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return backup_task_;
}

SnapshotRecord BackupContext::getSnapshot() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return snapshot_;
}

void BackupContext::setSnapshot(const SnapshotRecord& snapshot) {
  std::lock_guard<std::mutex> lock(mutex_);
  snapshot_ = snapshot;
}

void BackupContext::setStatus(const std::string& status) {
  std::lock_guard<std::mutex> lock(mutex_);
  status_ = status;
}

std::string BackupContext::getStatus() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return status_;
}

void BackupContext::noteAllSent() {
  std::lock_guard<std::mutex> lock(mutex_);
  all_sent_ = true;
  sent_status_ = status_;
}

bool BackupContext::allSent(std::string* status) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // status is left untouched when nothing was noted.
  if (all_sent_) *status = sent_status_;
  return all_sent_;
}

void BackupContext::setTotal(uint64_t total) { total_.store(total, std::memory_order_relaxed); }

void BackupContext::addProgress(uint64_t bytes) {
  const uint64_t total = total_.load(std::memory_order_relaxed);
  // The load, add and store are separate steps, so this relies on a single writer. The sum is
  // clamped to the total: with total 100, processed 90 and bytes 20 it gives 100, and a total of 0
  // keeps progress at 0.
  uint64_t processed = processed_.load(std::memory_order_relaxed) + bytes;
  if (processed > total) {
    processed = total;
  }
  processed_.store(processed, std::memory_order_relaxed);
  state_.setTransferProgress(processed, total);
}
