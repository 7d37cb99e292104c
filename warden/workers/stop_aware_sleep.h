#pragma once

#include <condition_variable>
#include <mutex>

// The once-a-second pauses of the running-task worker and the delayed-event watcher, cut short
// when the pool stops, so that stopping never waits out a pause.
// The stop flag of the agent state is tested under the sleep's own mutex before each pause and
// wakeAll takes that mutex, so a stop that sets the flag first and then calls wakeAll is never
// missed.
class StopAwareSleep {
 public:
  StopAwareSleep() = default;
  StopAwareSleep(const StopAwareSleep&) = delete;
  StopAwareSleep& operator=(const StopAwareSleep&) = delete;

  // Returns after that many milliseconds, or earlier once the service is stopping or the pause
  // was interrupted.
  void sleepFor(int milliseconds);
  void wakeAll();
  // Ends the pause under way, or the next one when none is: a wake-up is never lost.
  void interrupt();

 private:
  std::mutex mutex_;
  std::condition_variable cond_;
  bool interrupted_ = false;  // guarded by mutex_
};
