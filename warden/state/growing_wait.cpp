#include "warden/state/growing_wait.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace growing_wait {

double randomJitter() {
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_real_distribution<double> spread(-1.0, 1.0);
  return spread(generator);
}

std::chrono::milliseconds after(std::chrono::milliseconds first, unsigned failures, double jitter) {
  const double longest = static_cast<double>(kLongest.count());
  double wait = static_cast<double>(first.count());
  // Grown one failure at a time, so that a long run of failures stops at the bound and never
  // overflows.
  for (unsigned i = 1; i < failures && wait < longest; ++i) wait *= kFactor;
  wait = std::min(wait, longest);
  wait *= 1.0 + kSpread * std::clamp(jitter, -1.0, 1.0);
  return std::chrono::milliseconds(static_cast<int64_t>(std::llround(std::min(wait, longest))));
}

}  // namespace growing_wait

GrowingWait::GrowingWait(std::chrono::milliseconds first, growing_wait::Jitter jitter)
    : first_(first), jitter_(std::move(jitter)) {}

std::chrono::milliseconds GrowingWait::next() {
  if (failures_ < kCountedFailures) ++failures_;
  return growing_wait::after(first_, failures_, jitter_());
}
