#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace WS {

// While it lives, calls `report` at each interval, for as long as `report` answers true (it
// reports the pending state again with the next check point only while that state is the last
// one reported) and, when a limit is given, until the limit has passed. A start or a stop can
// outlast the wait hint (a blocked read ends only at the end of its slice, which is as long as
// the hint; a database's set-up waits seconds for a disk that another program keeps busy), and a
// controller that sees the check point stand still for longer than the hint gives the start or
// the stop up as failed although the service goes on. `overdue` (when given) runs once, on the
// reporter's own thread, when the limit passes before the object goes.
class PendingProgressReporter {
 public:
  using Report = bool (*)();
  using Overdue = void (*)(std::chrono::milliseconds limit);
  static constexpr std::chrono::milliseconds kInterval{1000};
  static constexpr std::chrono::milliseconds kNoLimit{0};

  explicit PendingProgressReporter(Report report, std::chrono::milliseconds limit = kNoLimit,
                                   std::chrono::milliseconds interval = kInterval, Overdue overdue = nullptr);
  ~PendingProgressReporter();
  PendingProgressReporter(const PendingProgressReporter&) = delete;
  PendingProgressReporter& operator=(const PendingProgressReporter&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;  // guarded by mutex_
  std::thread thread_;
};

}  // namespace WS
