/*
 * Holds one file restore's shared state behind a single mutex; each accessor copies or updates
 * under the lock and returns copies. Progress is clamped to the total, done ids keep their last
 * flag until they are reported and removed, and restored entries get rising tickets, so takePlaced
 * can take them as a prefix.
 */
#include "warden/engine/restore/file_restore_context.h"

#include <algorithm>

void FileRestoreContext::init(const RunningTask& task) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Only the header fields stay in header_; the file-restore part lives in restore_task_, where
  // progress updates it.
  header_ = task;
  header_.backup_task = BackupTask();
  header_.file_restore_task = FileRestoreTask();
  restore_task_ = task.file_restore_task;
}

RunningTask FileRestoreContext::getHeader() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return header_;
}

FileRestoreTask FileRestoreContext::getRestoreTask() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return restore_task_;
}

void FileRestoreContext::addProgress(uint64_t n) {
  std::lock_guard<std::mutex> lock(mutex_);
  // room keeps current_size + n from overflowing; for example, total 100, current 90 and n 25 give
  // room 10 and current 100.
  const uint64_t room = restore_task_.total_size > restore_task_.current_size
                            ? restore_task_.total_size - restore_task_.current_size
                            : 0;
  restore_task_.current_size = std::min(restore_task_.current_size + std::min(n, room), restore_task_.total_size);
}

void FileRestoreContext::setDoneId(uint64_t id, int error) {
  std::lock_guard<std::mutex> lock(mutex_);
  done_ids_[id] = error;
}

std::map<uint64_t, int> FileRestoreContext::getDoneIds() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return done_ids_;
}

void FileRestoreContext::removeDoneIds(const std::map<uint64_t, int>& reported) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& entry : reported) done_ids_.erase(entry.first);
}

void FileRestoreContext::setStatus(const std::string& status) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (status_ == kStatusError || status_ == kStatusDisconnected) return;
  status_ = status;
}

std::string FileRestoreContext::getStatus() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return status_;
}

void FileRestoreContext::markIncomplete() {
  std::lock_guard<std::mutex> lock(mutex_);
  incomplete_ = true;
}

bool FileRestoreContext::isIncomplete() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return incomplete_;
}

uint64_t FileRestoreContext::addPlaced(uint64_t id, int code, const std::string& target) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The increment comes before use, so the first ticket is 1 and takePlaced(0) takes nothing.
  placed_.push_back({id, code, target, ++last_ticket_});
  return last_ticket_;
}

std::vector<FileRestoreContext::PlacedEntry> FileRestoreContext::getPlaced() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return placed_;
}

std::vector<FileRestoreContext::PlacedEntry> FileRestoreContext::takePlaced(uint64_t through) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Tickets rise in vector order, so the entries before the first ticket above through form a
  // prefix: with tickets 1, 2, 3 and through 2, entries 1 and 2 are taken.
  const auto end = std::find_if(placed_.begin(), placed_.end(),
                                [through](const PlacedEntry& entry) { return entry.ticket > through; });
  std::vector<PlacedEntry> taken(placed_.begin(), end);
  placed_.erase(placed_.begin(), end);
  return taken;
}
