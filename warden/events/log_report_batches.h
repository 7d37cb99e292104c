#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "common/activity/log_data.h"

class LogReportQueue;

// Which activity entries the "log_report" loop sends next. A batch holds at most kMostEntries
// of the oldest entries, so a long backlog goes out as several requests. A batch the server
// refuses (busy) goes back ahead of the rest and is tried again. Once refused kMostTries times,
// or kLongestAge after its first refusal, the search for the entry it refuses begins: each
// refusal halves the next batch, each taken batch doubles it, down to a lone entry with the
// same bounds. A lone entry past them is dropped and said when the server took other batches
// during the search; else it is set aside while the entries after it go on, and once the server
// takes those it is tried alone once more, and dropped if refused then. So one entry the server
// always refuses holds the others for a bounded while, and a server that refuses everything
// (busy for good) drops nothing.
//
// One owner (the loop), not thread-safe. An entry set aside goes back to the queue when the
// batches end, so a loop that ends loses nothing.
class LogReportBatches {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr size_t kMostEntries = 100;
  static constexpr int kMostTries = 3;
  static constexpr std::chrono::minutes kLongestAge{5};

  explicit LogReportBatches(LogReportQueue& queue, Clock clock = std::chrono::steady_clock::now);
  ~LogReportBatches();
  LogReportBatches(const LogReportBatches&) = delete;
  LogReportBatches& operator=(const LogReportBatches&) = delete;

  // The next batch, appended to *batch; empty when nothing waits.
  void take(std::vector<LogData>* batch);
  // The server did not take the batch just taken (it is busy).
  void refused(const std::vector<LogData>& batch);
  // The server took the batch just taken.
  void delivered();
  // The entries dropped so far.
  size_t dropped() const { return dropped_; }

 private:
  void drop(const LogData& entry);

  LogReportQueue& queue_;
  const Clock clock_;
  size_t limit_ = kMostEntries;                        // entries in the next batch
  int tries_ = 0;                                      // refusals of the batch at the head
  std::chrono::steady_clock::time_point first_refused_{};
  std::optional<LogData> aside_;                       // a lone entry past its bounds
  bool last_chance_ = false;                           // the batch at the head is aside_'s last try
  bool splitting_ = false;                             // halving batches to find a refused entry
  bool took_while_splitting_ = false;                  // the server took a batch meanwhile
  size_t dropped_ = 0;
};
