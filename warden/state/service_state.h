#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "common/value/pobject.h"
#include "warden/state/calendar_clock.h"
#include "warden/state/running_task.h"

// Which status entry an operation reads or writes.
enum StatusSlot {
  STATUS_SLOT_AGENT = 0,        // the agent's status, what the desktop program is shown
  STATUS_SLOT_SYNC_RESULT = 1,  // the result of the last synchronous request of the program
  STATUS_SLOT_BOTH = 2,         // writing only: the same entry under slot 0 and slot 1
};

struct StatusEntry {
  PObject content;
  int status = 0;  // a ServiceStatus code
};

// Where an interrupted file restore goes on; an empty path means none. It belongs to the one
// running task that set it: no other task's download may continue it.
struct FileRestoreResumePoint {
  std::string path;       // the file on the server being restored
  std::string temp_path;  // the local temporary file that receives it
  uint64_t progress = 0;  // bytes of the file already written
  uint64_t running_task_id = 0;  // the task whose download this is
  uint64_t id = 0;        // the server's id of the file, reported when it cannot be finished
};

struct LastBackupResult {
  uint64_t last_success_time = 0;  // calendar seconds
  std::string last_backup_status;
};

struct PerformanceEntry {
  uint64_t time = 0;
  uint64_t size = 0;
};

struct PerformanceStats {
  uint64_t running_task_id = 0;  // 0 = none
  std::map<std::string, PerformanceEntry> steps;
};

// What the service is doing right now; nothing of it is stored on disk.
//
// Every operation takes the state's own lock for its whole length and copies values in or
// out; none calls out of the state while holding it, so there is no lock order to keep.
// The stop flag and the abort-tasks flag are atomic and read without the lock: the stop flag
// is also watched through stopFlagPointer by channels and protocol clients during every send
// and receive (kov::abortRequested).
//
// The service uses getInstance; tests may make their own states and give them a clock.
class ServiceState {
 public:
  ServiceState();
  ServiceState(const ServiceState&) = delete;
  ServiceState& operator=(const ServiceState&) = delete;

  static ServiceState& getInstance();

  // The calendar clock of setTransferProgress; for tests.
  void setClock(CalendarClock clock);

  // Slot 2 stores the same pair under slot 0 and slot 1. The code is not checked.
  void setStatus(int slot, int code, const PObject& content);
  // A slot never written reads as code 0 and a null content.
  void getStatus(int slot, int& code, PObject& content) const;

  std::string getDataDir() const;
  void setDataDir(const std::string& dir);
  // The system drive ("C:"): the environment variable "SystemDrive", else the machine
  // description's, else "C:" (platform/volume/system_drive.h).
  std::string getSystemDrive() const;

  bool isStopping() const;
  void setStopFlag(bool stopping);
  // The stop flag as an abort flag for channels and protocol clients: an int that is only
  // ever 0 or 1, read with kov::abortRequested. Valid for the life of this state.
  const int* stopFlagPointer() const;

  bool isRunningTaskAborted() const;
  void setRunningTaskAborted(bool aborted);

  // At most one accepted call per calendar second; (0, 0) resets the progress and a call that
  // reaches the total is stored (the speed left as it was) at any time.
  void setTransferProgress(uint64_t current, uint64_t total);
  void getTransferProgress(uint64_t& current, uint64_t& total, uint32_t& speed) const;

  void setRestoreResumePoint(const FileRestoreResumePoint& point);
  FileRestoreResumePoint getRestoreResumePoint() const;

  std::string getDeviceUuid() const;
  void setDeviceUuid(const std::string& uuid);
  std::string getToken() const;
  void setToken(const std::string& token);

  void setDisconnected(bool disconnected);
  bool isDisconnected() const;

  void setLastBackupResult(const LastBackupResult& result);
  LastBackupResult getLastBackupResult() const;

  // 0 = not computed yet.
  void setNextBackupTime(int seconds);
  int getNextBackupTime() const;

  // Sums time and size per step; counters of another running task are dropped first.
  void addPerformance(uint64_t running_task_id, const std::string& step, uint64_t time,
                      uint64_t size);
  // The counters, leaving id 0 and no steps behind.
  PerformanceStats takePerformance();

  // Appends a copy unless the first queued task has the same result_id.
  void pushFinishedTask(const RunningTask& task);
  // 0 and the first queued task (removed from the queue), or -1 with out untouched.
  int popFinishedTask(RunningTask& out);
  void clearFinishedTasks();

 private:
  mutable std::mutex lock_;
  CalendarClock clock_;
  std::string data_dir_;
  int stop_flag_ = 0;  // only through __atomic loads and stores (kov/abort_flag.h)
  std::atomic<int> abort_running_tasks_{0};
  std::map<int, StatusEntry> status_map_;
  uint64_t transfer_total_ = 0;
  uint64_t transfer_current_ = 0;
  uint64_t transfer_sample_time_ = 0;
  uint32_t transfer_speed_ = 0;
  FileRestoreResumePoint restore_resume_point_;
  std::string device_uuid_;
  std::string token_;
  bool disconnected_ = false;
  LastBackupResult last_backup_result_;
  int next_backup_time_ = 0;
  PerformanceStats performance_;
  std::deque<RunningTask> finished_tasks_;
};
