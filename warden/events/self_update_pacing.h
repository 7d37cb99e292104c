#pragma once

#include <chrono>
#include <functional>
#include <mutex>

// When the self-update that a heartbeat asks for may be tried. An attempt that failed (or that
// started an installer which has not replaced the agent) is tried again only after a pause that
// grows with each attempt, in minutes, never by redoing it at every heartbeat.
//
// Thread-safe. The service uses instance; tests may make their own and give them a clock.
class SelfUpdatePacing {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // A number in [-1, 1]: where in its spread one pause falls.
  using Jitter = std::function<double()>;

  static constexpr std::chrono::minutes kFirstPause{2};
  static constexpr std::chrono::minutes kLongestPause{60};
  static constexpr double kFactor = 2.0;
  // Each pause is spread by up to a fifth either way.
  static constexpr double kSpread = 0.2;

  SelfUpdatePacing();
  SelfUpdatePacing(Clock clock, Jitter jitter);
  SelfUpdatePacing(const SelfUpdatePacing&) = delete;
  SelfUpdatePacing& operator=(const SelfUpdatePacing&) = delete;

  static SelfUpdatePacing& instance();

  // Whether an attempt may begin now: none ended yet, or the pause after the last one is over.
  bool due() const;
  // An attempt failed. Returns the pause before the next one; `first` tells whether this failure
  // begins a run of them (nothing failed since the last attempt that started an installer).
  std::chrono::milliseconds failed(bool* first);
  // An attempt started the installer: the next one waits the first pause, and a later failure
  // begins a new run.
  void started();

  // Forgets every attempt; for tests that share the process-wide pacing.
  void reset();

 private:
  std::chrono::milliseconds pauseLocked() const;

  const Clock clock_;
  const Jitter jitter_;
  mutable std::mutex lock_;
  unsigned failures_ = 0;                           // guarded by lock_; since the last start
  unsigned attempts_ = 0;                           // guarded by lock_; ended ones
  std::chrono::steady_clock::time_point next_{};    // guarded by lock_; valid when attempts_ > 0
};
