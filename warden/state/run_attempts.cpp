/*
 * Keeps a record for each run id of how many attempts ended without the server hearing their end,
 * and when the next attempt may start. endedUnheard notes a failed attempt and works out the pause
 * before the next one. mayStart checks that pause, takeAllSent hands out the all-sent status once,
 * and heard drops the run. All of this state lives in runs_ under mutex_, and the time comes from
 * the clock given to the constructor.
 */
#include "warden/state/run_attempts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kSpread = 0.2;

std::chrono::milliseconds pauseAfter(std::chrono::milliseconds first, unsigned unheard, double jitter) {
  const double longest = static_cast<double>(RunAttempts::kLongestPause.count());
  double pause = static_cast<double>(first.count());
  // The pause grows by kFactor once for each unheard attempt after the first, and stops growing at
  // the bound, so a huge count never overflows. For example, with a first pause of 30 s and
  // unheard 3 the pause becomes 60 s and then 120 s.
  for (unsigned i = 1; i < unheard && pause < longest; ++i) pause *= RunAttempts::kFactor;
  // The spread is applied after the cap, so with kSpread 0.2 a pause can reach 1.2 times
  // kLongestPause.
  pause = std::min(pause, longest) * (1.0 + kSpread * std::clamp(jitter, -1.0, 1.0));
  return std::chrono::milliseconds(static_cast<int64_t>(std::llround(pause)));
}

}  // namespace

RunAttempts::RunAttempts(Now now, growing_wait::Jitter jitter) : now_(std::move(now)), jitter_(std::move(jitter)) {}

RunAttempts& RunAttempts::instance() {
  static RunAttempts attempts;
  return attempts;
}

void RunAttempts::setFirstPause(std::chrono::milliseconds first) {
  std::lock_guard<std::mutex> lock(mutex_);
  first_pause_ = first;
}

std::chrono::milliseconds RunAttempts::endedUnheard(uint64_t id, const std::string* all_sent_status) {
  // The time is read before the lock is taken, so the injected clock is never called while mutex_
  // is held.
  const Clock::time_point now = now_();
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = runs_.begin(); it != runs_.end();) {
    // Each call prunes the runs whose next start lies more than kForgetAfter in the past.
    it = now - it->second.next_start > kForgetAfter ? runs_.erase(it) : std::next(it);
  }
  // operator[] makes a fresh record for a new or just-pruned id, so the first call for it gives
  // the first pause.
  Attempts& run = runs_[id];
  ++run.unheard;
  const std::chrono::milliseconds pause = pauseAfter(first_pause_, run.unheard, jitter_());
  run.next_start = now + pause;
  // Both fields are overwritten on every attempt, so an attempt that did not send everything
  // clears an earlier all-sent note.
  run.all_sent = all_sent_status != nullptr;
  run.status = all_sent_status != nullptr ? *all_sent_status : std::string();
  return pause;
}

bool RunAttempts::mayStart(uint64_t id) const {
  const Clock::time_point now = now_();
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = runs_.find(id);
  // An id with no record may always start.
  return found == runs_.end() || now >= found->second.next_start;
}

bool RunAttempts::takeAllSent(uint64_t id, std::string* status) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = runs_.find(id);
  if (found == runs_.end() || !found->second.all_sent) return false;
  // The flag is cleared here, so the status is handed out only once for each attempt that sent all
  // its data.
  found->second.all_sent = false;
  *status = found->second.status;
  return true;
}

void RunAttempts::heard(uint64_t id) {
  std::lock_guard<std::mutex> lock(mutex_);
  runs_.erase(id);
}
