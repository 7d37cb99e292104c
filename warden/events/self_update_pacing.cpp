/*
 * Decides when a self-update may be tried again. due() allows an attempt when none has ended or
 * the clock has reached next_. failed() counts the failure and the attempt, then sets next_ from a
 * pause that doubles per attempt, from two minutes up to an hour, spread by the jitter. started()
 * restarts at one attempt. Every member shares one mutex, and pauseLocked runs only while it is
 * held.
 */
#include "warden/events/self_update_pacing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "warden/state/growing_wait.h"

namespace {

// Far past the attempts that reach the longest pause; the count stops there.
constexpr unsigned kCountedAttempts = 100;

}  // namespace

SelfUpdatePacing::SelfUpdatePacing()
    : SelfUpdatePacing([] { return std::chrono::steady_clock::now(); }, growing_wait::randomJitter) {}

SelfUpdatePacing::SelfUpdatePacing(Clock clock, Jitter jitter)
    : clock_(std::move(clock)), jitter_(std::move(jitter)) {}

SelfUpdatePacing& SelfUpdatePacing::instance() {
  static SelfUpdatePacing pacing;
  return pacing;
}

bool SelfUpdatePacing::due() const {
  std::lock_guard<std::mutex> guard(lock_);
  return attempts_ == 0 || clock_() >= next_;
}

std::chrono::milliseconds SelfUpdatePacing::failed(bool* first) {
  std::lock_guard<std::mutex> guard(lock_);
  *first = failures_ == 0;
  // Both counts stop at kCountedAttempts, so they stay bounded.
  if (failures_ < kCountedAttempts) ++failures_;
  if (attempts_ < kCountedAttempts) ++attempts_;
  const std::chrono::milliseconds pause = pauseLocked();
  next_ = clock_() + pause;
  return pause;
}

void SelfUpdatePacing::started() {
  std::lock_guard<std::mutex> guard(lock_);
  failures_ = 0;
  attempts_ = 1;
  next_ = clock_() + pauseLocked();
}

std::chrono::milliseconds SelfUpdatePacing::pauseLocked() const {
  const double longest = static_cast<double>(std::chrono::milliseconds(kLongestPause).count());
  double pause = static_cast<double>(std::chrono::milliseconds(kFirstPause).count());
  // With attempts_ at 3: 2 min, doubled twice, gives 480000 ms; a jitter of 0.5 then yields 528000
  // ms.
  for (unsigned i = 1; i < attempts_ && pause < longest; ++i) pause *= kFactor;
  pause = std::min(pause, longest) * (1.0 + kSpread * std::clamp(jitter_(), -1.0, 1.0));
  // Capped again, so an upward spread never passes an hour.
  return std::chrono::milliseconds(static_cast<int64_t>(std::llround(std::min(pause, longest))));
}

void SelfUpdatePacing::reset() {
  std::lock_guard<std::mutex> guard(lock_);
  failures_ = 0;
  attempts_ = 0;
}
