#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace WS {

// While it lives, reports stop-pending again with the next check point at each interval, for as
// long as the last report is stop-pending. A stop can outlast the wait hint (a blocked read ends
// only at the end of its slice, which is as long as the hint), and a controller that sees the
// check point stand still for longer than the hint gives the stop up as failed although the
// service goes on to stop.
class StopProgressReporter {
 public:
  static constexpr std::chrono::milliseconds kInterval{1000};

  explicit StopProgressReporter(std::chrono::milliseconds interval = kInterval);
  ~StopProgressReporter();
  StopProgressReporter(const StopProgressReporter&) = delete;
  StopProgressReporter& operator=(const StopProgressReporter&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;  // guarded by mutex_
  std::thread thread_;
};

}  // namespace WS
