/*
 * Keeps the entries still to be reported in a vector under one mutex, with two counters that tell
 * a caller when an entry has been reported. append numbers entries by counting them. A take that
 * finds entries marks a report in flight. The next take that finds the queue empty raises
 * heard_through_ to every entry appended so far. putBack and putFront queue a report again, so the
 * next take finds entries and the heard mark stays.
 */
#include "warden/db/log_report_queue.h"

#include <algorithm>
#include <cstddef>
#include <limits>

LogReportQueue& LogReportQueue::instance() {
  // A function-local static, built on the first call.
  static LogReportQueue queue;
  return queue;
}

void LogReportQueue::append(const LogData& entry) {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.push_back(entry);
  ++appended_;
}

uint64_t LogReportQueue::appended() {
  std::lock_guard<std::mutex> lock(mutex_);
  return appended_;
}

bool LogReportQueue::heard(uint64_t number) {
  std::lock_guard<std::mutex> lock(mutex_);
  return number <= heard_through_;
}

void LogReportQueue::takeAll(std::vector<LogData>* out) { take(std::numeric_limits<size_t>::max(), out); }

void LogReportQueue::take(size_t most, std::vector<LogData>* out) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Example: three appends give appended_ = 3. A take finds them, so in_flight_ is true and
  // heard(3) stays false. Once the report is answered, the next take finds nothing and sets
  // heard_through_ = 3.
  in_flight_ = !entries_.empty();
  // One reporter takes: a take that finds nothing follows a report that was answered, or none.
  if (!in_flight_) heard_through_ = appended_;
  // min keeps the count within the queue; takeAll passes the largest size_t and so takes
  // everything.
  const auto end = entries_.begin() + static_cast<std::ptrdiff_t>(std::min(most, entries_.size()));
  out->insert(out->end(), entries_.begin(), end);
  entries_.erase(entries_.begin(), end);
}

void LogReportQueue::putBack(const std::vector<LogData>& entries) {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.insert(entries_.end(), entries.begin(), entries.end());
}

bool LogReportQueue::pending() {
  std::lock_guard<std::mutex> lock(mutex_);
  return in_flight_ || !entries_.empty();
}

void LogReportQueue::putFront(const std::vector<LogData>& entries) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Inserting at begin() puts the refused entries, in their order, before any entry appended
  // meanwhile.
  entries_.insert(entries_.begin(), entries.begin(), entries.end());
}

bool LogReportQueue::waiting() {
  std::lock_guard<std::mutex> lock(mutex_);
  return !entries_.empty();
}
