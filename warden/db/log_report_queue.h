#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "common/activity/log_data.h"

// Activity entries still to be reported to the server, in the order they were added.
// Process-wide; every operation is one short step under the queue's own mutex.
class LogReportQueue {
 public:
  static LogReportQueue& instance();

  LogReportQueue() = default;
  LogReportQueue(const LogReportQueue&) = delete;
  LogReportQueue& operator=(const LogReportQueue&) = delete;

  void append(const LogData& entry);
  // How many entries were ever queued: the number of the last one (entries are numbered 1, 2...).
  uint64_t appended();
  // Whether the server has heard every entry up to the number `number`: a take found the queue
  // empty after them, with no report in flight or put back.
  bool heard(uint64_t number);
  // Moves every entry into *out (appended) and empties the queue. A report counts as in
  // flight from a take that found entries until a take that finds none.
  void takeAll(std::vector<LogData>* out);
  // As takeAll, but at most the `most` oldest entries; the rest stay queued.
  void take(size_t most, std::vector<LogData>* out);
  // Queues again, in their order, the entries of a report that failed.
  void putBack(const std::vector<LogData>& entries);
  // Queues again, in their order and ahead of every other entry, the entries of a report the
  // server refused, so the next report tries the same ones.
  void putFront(const std::vector<LogData>& entries);
  // A report is in flight or entries are waiting.
  bool pending();
  // Entries are waiting.
  bool waiting();

 private:
  std::mutex mutex_;
  std::vector<LogData> entries_;
  bool in_flight_ = false;
  uint64_t appended_ = 0;       // entries ever queued
  uint64_t heard_through_ = 0;  // every entry up to this number was reported
};
