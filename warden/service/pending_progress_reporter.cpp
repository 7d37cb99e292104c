/*
 * A helper thread wakes each interval to call report. Past a set limit it calls overdue once and
 * ends. The destructor sets done_ under the mutex, wakes the thread and joins it.
 */
#include "warden/service/pending_progress_reporter.h"

namespace WS {

PendingProgressReporter::PendingProgressReporter(Report report, std::chrono::milliseconds limit,
                                                 std::chrono::milliseconds interval, Overdue overdue) {
  // end is fixed at construction, so the limit counts from then, not from the first tick.
  const auto end = std::chrono::steady_clock::now() + limit;
  thread_ = std::thread([this, report, limit, interval, end, overdue] {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!wake_.wait_for(lock, interval, [this] { return done_; })) {
      if (limit != kNoLimit && std::chrono::steady_clock::now() > end) {
        if (overdue != nullptr) overdue(limit);
        return;
      }
      // A limit that ends something must hold even once no progress is shown.
      if (!report() && overdue == nullptr) return;
    }
  });
}

PendingProgressReporter::~PendingProgressReporter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

}  // namespace WS
