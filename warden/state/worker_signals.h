#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// The four mutex and condition pairs with which the worker threads and some handlers wake each
// other, and the pull_pending flag of the long-poll hand-off.
//
//   A  event queued: idle event workers wait without time limit; woken after every push, by a
//      worker that took an event and by the delayed-event watcher.
//   B  pull done: the long poll waits while pull_pending is set and the service runs; woken by
//      the event pull after it cleared pull_pending. The long poll's pause after a pull that
//      brought nothing new waits on B too, for its time, until the service stops or the poll
//      is cut. B also guards the poll-cut flag, the abort flag of the poll's exchange: lowered
//      by armPoll before each poll, raised by cutPoll and by notifyAll, so a poll that sits on a
//      connection gone silent ends within one wait slice of its channel at a cut or a stop.
//   C  log report: the activity-log reporter waits at most 1 s between reports; its pause after
//      a failed or busy report waits on C too, for its time, until the service stops or the link
//      is back (notifyLinkBack).
//   D  event done: the done-event reporter waits at most 1 s; woken by EventList::finish.
//
// The single wake-ups do not take their mutex, so a waiter may miss one; the delayed-event
// watcher covers A within about a second and C and D time out by themselves. notifyAll (used
// by WorkerPool::stop after the stop flag is set) takes each mutex, so a stop is never missed:
// every waiter tests the stop flag under its pair's mutex before it waits.
class WorkerSignals {
 public:
  static constexpr int kReportWaitMilliseconds = 1000;

  WorkerSignals() = default;
  WorkerSignals(const WorkerSignals&) = delete;
  WorkerSignals& operator=(const WorkerSignals&) = delete;

  static WorkerSignals& getInstance();

  void notifyEventQueued();
  void notifyPullDone();
  void notifyLogReport();
  void notifyEventDone();

  // Under mutex A: returns at once when the service is stopping, else waits on A once.
  void waitEventQueued();

  // Set and cleared under mutex B.
  void setPullPending(bool pending);
  bool isPullPending();
  // Waits on B while pull_pending is set and the service is not stopping.
  void waitPullDone();
  // Waits on B for `pause`, or less once the service is stopping or the poll is cut.
  void pausePolling(std::chrono::milliseconds pause);

  // Lowers the poll-cut flag for a new poll: false, the flag left raised, when the service is
  // stopping.
  bool armPoll();
  // Raises the poll-cut flag and ends a pause of the poll: the link came back after failures,
  // and a poll sent before may wait on a connection that will never answer.
  void cutPoll();
  bool isPollCut() const;
  // The poll-cut flag as an abort flag for the poll's exchange (kov::abortRequested).
  const int* pollCutFlag() const { return &poll_cut_; }

  // Wait on C (or D) for at most kReportWaitMilliseconds, woken or not.
  void waitLogReport();
  // Waits on C for `pause`, or less once the service is stopping or the link is back; a
  // wake-up does not end it.
  void pauseLogReport(std::chrono::milliseconds pause);

  // The heartbeat found the link back after failures: cuts the poll (cutPoll) and ends the
  // activity reports' pause, so both try again at once rather than after a pause an outage
  // grew to minutes.
  void notifyLinkBack();
  void waitEventDone();

  // Wakes every waiter of A, B, C and D, each while holding that pair's mutex, and raises the
  // poll-cut flag.
  void notifyAll();

 private:
  struct Pair {
    std::mutex mutex;
    std::condition_variable cond;
  };

  void waitOneSecond(Pair& pair);

  Pair event_queued_;  // A
  Pair pull_done_;     // B
  Pair log_report_;    // C
  Pair event_done_;    // D
  bool pull_pending_ = false;  // guarded by B
  int poll_cut_ = 0;           // written under B, read anywhere with kov::abortRequested
  uint64_t links_back_ = 0;    // guarded by C: notifyLinkBack calls so far
};
