/*
 * Wakes and parks the worker threads through four mutex and condition pairs held by one
 * process-wide instance. Every wait that could last tests the stop flag under its pair's mutex,
 * and notifyAll takes each mutex after the stop flag is set, so a stop cannot fall between that
 * test and the wait. Pair B also guards pull_pending_ and orders every write of the poll-cut flag,
 * so armPoll's test-and-lower never interleaves with a raise.
 */
#include "warden/state/worker_signals.h"

#include <chrono>

#include "common/kov/abort_flag.h"
#include "warden/state/service_state.h"

WorkerSignals& WorkerSignals::getInstance() {
  static WorkerSignals instance;
  return instance;
}

void WorkerSignals::notifyEventQueued() { event_queued_.cond.notify_one(); }
void WorkerSignals::notifyPullDone() { pull_done_.cond.notify_one(); }
void WorkerSignals::notifyLogReport() { log_report_.cond.notify_one(); }
void WorkerSignals::notifyEventDone() { event_done_.cond.notify_one(); }

void WorkerSignals::waitEventQueued() {
  std::unique_lock<std::mutex> guard(event_queued_.mutex);
  // Tested with A held, so a notifyAll made after the stop flag was set either came before this
  // test, which then returns, or blocks until wait has released the mutex; a spurious wake-up just
  // returns to the caller's loop.
  if (ServiceState::getInstance().isStopping()) return;
  event_queued_.cond.wait(guard);
}

void WorkerSignals::setPullPending(bool pending) {
  std::lock_guard<std::mutex> guard(pull_done_.mutex);
  pull_pending_ = pending;
}

bool WorkerSignals::isPullPending() {
  std::lock_guard<std::mutex> guard(pull_done_.mutex);
  return pull_pending_;
}

void WorkerSignals::waitPullDone() {
  std::unique_lock<std::mutex> guard(pull_done_.mutex);
  ServiceState& state = ServiceState::getInstance();
  // The predicate is tested before the first wait and again after every wake-up, so an already
  // cleared pull_pending returns at once and a spurious wake-up waits again.
  pull_done_.cond.wait(guard, [&] { return !pull_pending_ || state.isStopping(); });
}

void WorkerSignals::pausePolling(std::chrono::milliseconds pause) {
  std::unique_lock<std::mutex> guard(pull_done_.mutex);
  ServiceState& state = ServiceState::getInstance();
  // Only a stop or a cut ends the pause early; a notifyPullDone without either re-tests the
  // predicate and waits out the rest of the time.
  pull_done_.cond.wait_for(guard, pause, [&] { return state.isStopping() || kov::abortRequested(&poll_cut_); });
}

bool WorkerSignals::armPoll() {
  std::lock_guard<std::mutex> guard(pull_done_.mutex);
  // Under B, as notifyAll raises the flag after the stop flag: a stop is never lowered away.
  if (ServiceState::getInstance().isStopping()) return false;
  kov::setAbortFlag(&poll_cut_, 0);
  return true;
}

void WorkerSignals::cutPoll() {
  std::lock_guard<std::mutex> guard(pull_done_.mutex);
  // Raised under B and then notify_all, which wakes pausePolling as well as waitPullDone; the
  // latter re-tests pull_pending and waits again if it is still set.
  kov::setAbortFlag(&poll_cut_, 1);
  pull_done_.cond.notify_all();
}

bool WorkerSignals::isPollCut() const { return kov::abortRequested(&poll_cut_); }

void WorkerSignals::pauseLogReport(std::chrono::milliseconds pause) {
  std::unique_lock<std::mutex> guard(log_report_.mutex);
  ServiceState& state = ServiceState::getInstance();
  // Counter taken at the start: a notifyLinkBack during the pause turns, say, 3 into 4 and the
  // predicate becomes true, while a plain notifyLogReport leaves 3 and the pause goes on.
  const uint64_t seen = links_back_;
  log_report_.cond.wait_for(guard, pause, [&] { return state.isStopping() || links_back_ != seen; });
}

void WorkerSignals::notifyLinkBack() {
  // cutPoll releases B before C is taken here, so the two mutexes are never held together.
  cutPoll();
  std::lock_guard<std::mutex> guard(log_report_.mutex);
  ++links_back_;
  log_report_.cond.notify_all();
}

void WorkerSignals::waitOneSecond(Pair& pair) {
  std::unique_lock<std::mutex> guard(pair.mutex);
  // No predicate: returns on a notify, a spurious wake-up or after 1000 ms, whichever comes first.
  pair.cond.wait_for(guard, std::chrono::milliseconds(kReportWaitMilliseconds));
}

void WorkerSignals::waitLogReport() { waitOneSecond(log_report_); }
void WorkerSignals::waitEventDone() { waitOneSecond(event_done_); }

void WorkerSignals::notifyAll() {
  for (Pair* pair : {&event_queued_, &pull_done_, &log_report_, &event_done_}) {
    std::lock_guard<std::mutex> guard(pair->mutex);
    // Raised while B is held, the same mutex under which armPoll tests the stop flag.
    if (pair == &pull_done_) kov::setAbortFlag(&poll_cut_, 1);
    pair->cond.notify_all();
  }
}
