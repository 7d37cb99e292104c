/*
 * A helper thread reports stop progress each interval until reportStopProgress answers false or
 * the destructor sets done_, wakes it and joins it.
 */
#include "warden/service/stop_progress_reporter.h"

#include "warden/host/service_status.h"

namespace WS {

StopProgressReporter::StopProgressReporter(std::chrono::milliseconds interval) {
  thread_ = std::thread([this, interval] {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!wake_.wait_for(lock, interval, [this] { return done_; })) {
      if (!reportStopProgress()) return;
    }
  });
}

StopProgressReporter::~StopProgressReporter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

}  // namespace WS
