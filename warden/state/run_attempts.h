#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "warden/state/growing_wait.h"

// The attempts of each run (a running task, by its id) whose end the server did not hear: the
// connection was lost under it. The server lists such a run again, and every fetch of the list
// would start it again at once and from scratch; instead the next attempt waits a pause that
// grows with each such attempt (from the first pause, times kFactor, at most kLongestPause, each
// spread by up to a fifth either way), and an attempt that had sent all its data leaves that
// noted, so that the next one asks the server whether it has the run before it sends anything.
// What the service learns here lives as long as the process: a restarted service starts afresh.
//
// Thread-safe: the running-task worker asks, the run's own thread notes.
class RunAttempts {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;
  static constexpr std::chrono::milliseconds kFirstPause{30000};
  static constexpr double kFactor = 2.0;
  static constexpr std::chrono::milliseconds kLongestPause{30 * 60 * 1000};
  // A run not attempted again for this long is forgotten.
  static constexpr std::chrono::hours kForgetAfter{6};

  explicit RunAttempts(Now now = Clock::now, growing_wait::Jitter jitter = growing_wait::randomJitter);
  RunAttempts(const RunAttempts&) = delete;
  RunAttempts& operator=(const RunAttempts&) = delete;

  static RunAttempts& instance();

  // The pause after the first unheard attempt; for tests, so that their runs stay short.
  void setFirstPause(std::chrono::milliseconds first);

  // An attempt of run `id` ended without the server hearing its end. `all_sent_status` is the
  // run's status ("", "partial") when every byte of it went out and only the stream's end was
  // lost; null otherwise. The pause before the next attempt.
  std::chrono::milliseconds endedUnheard(uint64_t id, const std::string* all_sent_status);
  // Whether an attempt of run `id` may start now.
  bool mayStart(uint64_t id) const;
  // True once after an attempt that sent all its data, with that attempt's status.
  bool takeAllSent(uint64_t id, std::string* status);
  // The server heard the run's end: its attempts are forgotten.
  void heard(uint64_t id);

 private:
  struct Attempts {
    unsigned unheard = 0;
    Clock::time_point next_start;
    bool all_sent = false;
    std::string status;
  };

  const Now now_;
  const growing_wait::Jitter jitter_;
  mutable std::mutex mutex_;
  std::chrono::milliseconds first_pause_ = kFirstPause;  // guarded by mutex_
  std::map<uint64_t, Attempts> runs_;                      // guarded by mutex_
};
