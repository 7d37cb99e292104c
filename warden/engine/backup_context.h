#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "warden/records/snapshot_record.h"
#include "warden/records/task_info.h"
#include "warden/state/running_task.h"

class ServiceState;
class SystemDB;

// The state of one backup run, shared by the run, its snapshot runner and its pipeline
// stages. Every accessor copies under the context's mutex and never calls out while holding
// it. The byte counters are the exception: the total is written by the run's thread before
// the pipeline starts, the progress only by the read stage.
//
// The system database and the service state must outlive the context.
class BackupContext {
 public:
  // Outcomes kept in the status; empty means no problem so far.
  static constexpr const char* kStatusPartial = "partial";
  static constexpr const char* kStatusError = "error";
  static constexpr const char* kStatusDisconnected = "disconnected";

  // Works on the service's database and state.
  BackupContext();
  BackupContext(SystemDB& db, ServiceState& state);
  BackupContext(const BackupContext&) = delete;
  BackupContext& operator=(const BackupContext&) = delete;

  // Copies the task's header and backup part, then reads the task row of its task_id.
  // 0, or -1 (logged with the id) when the task table has no such task; the copies are
  // made either way.
  int init(const RunningTask& task);

  TaskInfo getTaskInfo() const;
  // The header fields only; the backup and restore parts keep their defaults.
  RunningTask getRunningTask() const;
  BackupTask getBackupTask() const;
  SnapshotRecord getSnapshot() const;
  void setSnapshot(const SnapshotRecord& snapshot);
  void setStatus(const std::string& status);
  std::string getStatus() const;

  // Noted by the upload stage once every object of the run went out and only the stream's end
  // (its report and close) is left: the status as it stands then ("" or "partial") is kept.
  void noteAllSent();
  // Whether noteAllSent was called; `status` gets the status it kept.
  bool allSent(std::string* status) const;

  // Bytes to transfer; set before the pipeline starts.
  void setTotal(uint64_t total);
  uint64_t total() const { return total_.load(std::memory_order_relaxed); }
  // Adds bytes read, never going past the total, and reports the progress to the service
  // state. Read stage only.
  void addProgress(uint64_t bytes);
  uint64_t processed() const { return processed_.load(std::memory_order_relaxed); }

 private:
  SystemDB& db_;
  ServiceState& state_;
  mutable std::mutex mutex_;
  TaskInfo task_info_;         // guarded by mutex_
  RunningTask running_task_;   // guarded by mutex_; header fields only
  BackupTask backup_task_;     // guarded by mutex_
  SnapshotRecord snapshot_;    // guarded by mutex_
  std::string status_;         // guarded by mutex_
  bool all_sent_ = false;      // guarded by mutex_
  std::string sent_status_;    // guarded by mutex_; the status when all was sent
  // Atomic only so that a reader on another thread (a test, a progress report) is safe.
  std::atomic<uint64_t> total_{0};
  std::atomic<uint64_t> processed_{0};
};
