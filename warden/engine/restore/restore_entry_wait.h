#pragma once

#include <chrono>
#include <mutex>
#include <string>

// The entry the write stage works on, and since when, watched from the run's own thread: a call
// to a drive that no longer answers (a FUSE mount whose process stopped, a network server gone)
// does not return, and the stage held in it cannot say so itself. Thread-safe: the write stage
// begins and ends entries, the run's thread asks.
class RestoreEntryWait {
 public:
  using Clock = std::chrono::steady_clock;

  // The write stage begins work on `target` (as the server named it), or ends it.
  void begin(const std::string& target, Clock::time_point now = Clock::now());
  void end();

  // True once per entry, when the entry in work at `now` has been for longer than `limit`: its
  // target and how long it has waited then.
  bool overdue(Clock::duration limit, Clock::time_point now, std::string* target, Clock::duration* waited);

  // Marks the write stage's work on one entry, from its construction to its end.
  class Scope {
   public:
    Scope(RestoreEntryWait& wait, const std::string& target) : wait_(wait) { wait_.begin(target); }
    ~Scope() { wait_.end(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    RestoreEntryWait& wait_;
  };

 private:
  std::mutex mutex_;
  bool busy_ = false;           // guarded by mutex_
  bool said_ = false;           // guarded by mutex_: the entry in work was told overdue
  std::string target_;          // guarded by mutex_
  Clock::time_point since_;     // guarded by mutex_
};
