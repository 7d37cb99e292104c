/*
 * Runs each worker's Run on its own thread and lets the runner wait for them. When Run returns,
 * the thread sets the worker's finished flag and signals the runner's condition variable under the
 * runner's wake mutex. The runner sorts workers by ascending priority, starts them all, and loops
 * until isComplete or the aborter ends the search. It then stops and joins every worker and takes
 * the first stored result in sorted order.
 */
#include "warden/connection/auto_connect.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "common/kov/abort_flag.h"
#include "warden/log/log.h"

namespace {
constexpr char kComponent[] = "autoconn";
}  // namespace

AutoConnectWorker::~AutoConnectWorker() {
  // The runner joins every worker before deleting it; this is the last guard against a
  // thread outliving its object.
  requestStop();
  join();
}

void AutoConnectWorker::setResult(const ConnectionCandidate& result) {
  std::lock_guard<std::mutex> lock(mutex_);
  result_ = result;
}

ConnectionCandidate AutoConnectWorker::result() {
  std::lock_guard<std::mutex> lock(mutex_);
  return result_;
}

bool AutoConnectWorker::start(std::mutex* wake_mutex, std::condition_variable* wake) {
  std::lock_guard<std::mutex> lock(mutex_);
  try {
    // finished_ is set while holding wake_mutex, the mutex under which the runner counts finished
    // workers before it waits, so the signal cannot fall between that count and the wait.
    thread_ = std::thread([this, wake_mutex, wake] {
      Run();
      std::lock_guard<std::mutex> woken(*wake_mutex);
      finished_.store(true);
      wake->notify_all();
    });
  } catch (const std::system_error&) {
    finished_.store(true);
    return false;
  }
  return true;
}

void AutoConnectWorker::requestStop() { kov::setAbortFlag(&stop_flag_, 1); }

void AutoConnectWorker::join() {
  if (thread_.joinable()) thread_.join();
}

AutoConnectRunner::~AutoConnectRunner() {
  for (auto& worker : workers_) worker->requestStop();
  for (auto& worker : workers_) worker->join();
  workers_.clear();
}

void AutoConnectRunner::addWorker(std::unique_ptr<AutoConnectWorker> worker) {
  workers_.push_back(std::move(worker));
}

int AutoConnectRunner::run(ConnectionCandidate& result) {
  // With no workers, result is left untouched.
  if (workers_.empty()) return -1;
  // A lower number sorts first and is checked first. Stable sorting keeps equal priorities in the
  // order they were added, and that order decides the pick among results of one priority.
  std::stable_sort(workers_.begin(), workers_.end(),
                   [](const std::unique_ptr<AutoConnectWorker>& a, const std::unique_ptr<AutoConnectWorker>& b) {
                     return a->priority() < b->priority();
                   });
  for (auto& worker : workers_) worker->start(&wake_mutex_, &wake_);
  WLOG_DEBUG(kComponent, "all threads are running\n");

  for (;;) {
    if (isComplete()) break;
    if (aborter_ != nullptr && aborter_->shouldAbort()) break;
    // A finishing worker cuts the wait short; the aborter is looked at on every round.
    std::unique_lock<std::mutex> lock(wake_mutex_);
    size_t finished = 0;
    for (auto& worker : workers_) finished += worker->finished() ? 1 : 0;
    wake_.wait_for(lock, std::chrono::milliseconds(kPollMilliseconds), [&] {
      size_t now = 0;
      for (auto& worker : workers_) now += worker->finished() ? 1 : 0;
      return now != finished;
    });
  }

  for (auto& worker : workers_) worker->requestStop();
  for (auto& worker : workers_) worker->join();
  result = ConnectionCandidate();
  for (auto& worker : workers_) {
    ConnectionCandidate candidate = worker->result();
    if (!candidate.host.empty() && result.host.empty()) result = candidate;
  }
  workers_.clear();
  return result.host.empty() ? -1 : 0;
}

// A result ends the search unless an earlier priority still has a running worker. Example with
// priorities 0, 0, 1: the first 0 is running, the second 0 failed, and the 1 succeeded. Crossing
// into 1 while a worker is running gives false; once that worker finishes without a result, the
// 1's result completes the search.
bool AutoConnectRunner::isComplete() {
  bool any_running = false;
  for (size_t i = 0; i < workers_.size(); ++i) {
    AutoConnectWorker& worker = *workers_[i];
    if (i > 0 && workers_[i - 1]->priority() != worker.priority() && any_running) {
      WLOG_DEBUG(kComponent, "higher priority thread is still running, not yet complete\n");
      return false;
    }
    if (!worker.result().host.empty()) {
      WLOG_DEBUG(kComponent, "higher priority thread is successfully stopped, test complete\n");
      return true;
    }
    if (!worker.finished()) {
      any_running = true;
    } else {
      WLOG_DEBUG(kComponent, "higher priority thread is stopped by not succeeded\n");
    }
  }
  if (any_running) {
    WLOG_DEBUG(kComponent, "lowest priority thread is still running, not yet complete\n");
    return false;
  }
  WLOG_DEBUG(kComponent, "all threads are stopped, test complete\n");
  return true;
}
