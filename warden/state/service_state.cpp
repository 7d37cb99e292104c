/*
 * Holds the service state that many threads share, such as status slots, identity, connection and
 * backup results, transfer progress, performance counters and finished tasks. Most fields are read
 * and written under lock_ for the length of one call. The stop flag goes through the kov
 * abort-flag calls and the running-task abort through loads and stores instead. The clock can be
 * replaced for tests, and it drives the once-a-second sampling of the transfer speed.
 */
#include "warden/state/service_state.h"

#include <cstdlib>
#include <utility>

#include "common/kov/abort_flag.h"
#include "platform/volume/system_drive.h"

ServiceState::ServiceState() : clock_(systemCalendarSeconds) {}

ServiceState& ServiceState::getInstance() {
  static ServiceState instance;
  return instance;
}

void ServiceState::setClock(CalendarClock clock) {
  std::lock_guard<std::mutex> guard(lock_);
  clock_ = std::move(clock);
}

void ServiceState::setStatus(int slot, int code, const PObject& content) {
  // The entry is built before the lock is taken; for STATUS_SLOT_BOTH it is copied into the agent
  // slot and then moved into the sync-result slot.
  StatusEntry entry{content, code};
  std::lock_guard<std::mutex> guard(lock_);
  if (slot == STATUS_SLOT_BOTH) {
    status_map_[STATUS_SLOT_AGENT] = entry;
    status_map_[STATUS_SLOT_SYNC_RESULT] = std::move(entry);
  } else {
    status_map_[slot] = std::move(entry);
  }
}

void ServiceState::getStatus(int slot, int& code, PObject& content) const {
  std::lock_guard<std::mutex> guard(lock_);
  auto it = status_map_.find(slot);
  // A slot that was never set reads as code 0 with cleared content.
  if (it == status_map_.end()) {
    code = 0;
    content.clear();
    return;
  }
  code = it->second.status;
  content = it->second.content;
}

std::string ServiceState::getDataDir() const {
  std::lock_guard<std::mutex> guard(lock_);
  return data_dir_;
}

void ServiceState::setDataDir(const std::string& dir) {
  std::lock_guard<std::mutex> guard(lock_);
  data_dir_ = dir;
}

// The drive is asked of the platform on each call, without the lock.
std::string ServiceState::getSystemDrive() const { return platform::SystemDrive(); }

bool ServiceState::isStopping() const { return kov::abortRequested(&stop_flag_); }

void ServiceState::setStopFlag(bool stopping) {
  kov::setAbortFlag(&stop_flag_, stopping ? 1 : 0);
}

// Hands out the flag's address to code that polls it; the flag is changed only through
// kov::setAbortFlag.
const int* ServiceState::stopFlagPointer() const { return &stop_flag_; }

bool ServiceState::isRunningTaskAborted() const { return abort_running_tasks_.load() != 0; }

void ServiceState::setRunningTaskAborted(bool aborted) {
  abort_running_tasks_.store(aborted ? 1 : 0);
}

void ServiceState::setTransferProgress(uint64_t current, uint64_t total) {
  std::lock_guard<std::mutex> guard(lock_);
  // The previous amount and sample time are saved here because the speed is worked out from them.
  const uint64_t previous = transfer_current_;
  const uint64_t previous_time = transfer_sample_time_;
  if (current == 0 && total == 0) {
    // The end of a run: never lost to the one-sample-per-second limit, or the last sample of
    // the run would stay on show.
    transfer_total_ = 0;
    transfer_current_ = 0;
    transfer_speed_ = 0;
    const int64_t now = clock_();
    // A negative reading leaves the previous sample time in place.
    if (now >= 0) transfer_sample_time_ = static_cast<uint64_t>(now);
    return;
  }
  // A call that falls in the same calendar second as the last sample is dropped, except for a
  // completing one.
  if (static_cast<uint64_t>(clock_()) == previous_time) {
    // One sample per second, but never at the cost of the last one: a transfer whose final
    // calls fall in one second would otherwise stay on show short of its total until the end.
    if (total != 0 && current >= total) {
      transfer_total_ = total;
      transfer_current_ = current;
    }
    return;
  }
  transfer_total_ = total;
  transfer_current_ = current;
  const int64_t now = clock_();
  // When the clock reads negative, the new amounts are still stored, but the sample time stays as
  // it was and no speed is reported.
  if (now < 0) {
    transfer_sample_time_ = previous_time;
    transfer_speed_ = 0;
    return;
  }
  transfer_sample_time_ = static_cast<uint64_t>(now);
  // A clock that went back (or stood still between the two reads) gives no speed rather than
  // a division by zero or a wrapped interval.
  if (previous_time == 0 || current < previous || transfer_sample_time_ <= previous_time) {
    transfer_speed_ = 0;
    return;
  }
  // The speed is bytes per whole second; for example, going from 5,000,000 to 8,000,000 bytes over
  // 3 s gives 1,000,000.
  transfer_speed_ =
      static_cast<uint32_t>((current - previous) / (transfer_sample_time_ - previous_time));
}

void ServiceState::getTransferProgress(uint64_t& current, uint64_t& total,
                                       uint32_t& speed) const {
  std::lock_guard<std::mutex> guard(lock_);
  current = transfer_current_;
  total = transfer_total_;
  speed = transfer_speed_;
}

void ServiceState::setRestoreResumePoint(const FileRestoreResumePoint& point) {
  std::lock_guard<std::mutex> guard(lock_);
  restore_resume_point_ = point;
}

FileRestoreResumePoint ServiceState::getRestoreResumePoint() const {
  std::lock_guard<std::mutex> guard(lock_);
  return restore_resume_point_;
}

std::string ServiceState::getDeviceUuid() const {
  std::lock_guard<std::mutex> guard(lock_);
  return device_uuid_;
}

void ServiceState::setDeviceUuid(const std::string& uuid) {
  std::lock_guard<std::mutex> guard(lock_);
  device_uuid_ = uuid;
}

std::string ServiceState::getToken() const {
  std::lock_guard<std::mutex> guard(lock_);
  return token_;
}

void ServiceState::setToken(const std::string& token) {
  std::lock_guard<std::mutex> guard(lock_);
  token_ = token;
}

void ServiceState::setDisconnected(bool disconnected) {
  std::lock_guard<std::mutex> guard(lock_);
  disconnected_ = disconnected;
}

bool ServiceState::isDisconnected() const {
  std::lock_guard<std::mutex> guard(lock_);
  return disconnected_;
}

void ServiceState::setLastBackupResult(const LastBackupResult& result) {
  std::lock_guard<std::mutex> guard(lock_);
  last_backup_result_ = result;
}

LastBackupResult ServiceState::getLastBackupResult() const {
  std::lock_guard<std::mutex> guard(lock_);
  return last_backup_result_;
}

void ServiceState::setNextBackupTime(int seconds) {
  std::lock_guard<std::mutex> guard(lock_);
  next_backup_time_ = seconds;
}

int ServiceState::getNextBackupTime() const {
  std::lock_guard<std::mutex> guard(lock_);
  return next_backup_time_;
}

void ServiceState::addPerformance(uint64_t running_task_id, const std::string& step,
                                  uint64_t time, uint64_t size) {
  std::lock_guard<std::mutex> guard(lock_);
  // Only one running task's figures are kept at a time, so a new id starts its steps afresh.
  if (running_task_id != performance_.running_task_id) {
    performance_.steps.clear();
    performance_.running_task_id = running_task_id;
  }
  // operator[] adds an entry for a step not seen before, and the time and size are added to its
  // totals.
  PerformanceEntry& entry = performance_.steps[step];
  entry.time += time;
  entry.size += size;
}

PerformanceStats ServiceState::takePerformance() {
  PerformanceStats taken;
  std::lock_guard<std::mutex> guard(lock_);
  // Hands over the collected stats and leaves a default-constructed record behind, so collection
  // starts over.
  std::swap(taken, performance_);
  return taken;
}

void ServiceState::pushFinishedTask(const RunningTask& task) {
  std::lock_guard<std::mutex> guard(lock_);
  // A task is not queued when its result_id matches that of the oldest task still queued.
  if (finished_tasks_.empty() || finished_tasks_.front().result_id != task.result_id) {
    finished_tasks_.push_back(task);
  }
}

int ServiceState::popFinishedTask(RunningTask& out) {
  std::lock_guard<std::mutex> guard(lock_);
  // Returns -1 when the queue is empty; otherwise it moves the oldest task into out and returns 0.
  if (finished_tasks_.empty()) return -1;
  out = std::move(finished_tasks_.front());
  finished_tasks_.pop_front();
  return 0;
}

void ServiceState::clearFinishedTasks() {
  std::lock_guard<std::mutex> guard(lock_);
  finished_tasks_.clear();
}
