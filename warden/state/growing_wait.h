#pragma once

#include <chrono>
#include <functional>

// The wait between tries of something that keeps failing, grown as gRPC's connection back-off
// grows its own: the first wait, then 1.6 times the one before, at most two minutes, each
// spread by up to a fifth either way, so that agents that failed together do not all try again
// together. A server that answers badly is then asked a few times a minute at most, never in a
// tight loop.
namespace growing_wait {

constexpr double kFactor = 1.6;
constexpr double kSpread = 0.2;
constexpr std::chrono::milliseconds kLongest{120000};

// A number in [-1, 1]: where in its spread one wait falls. Tests give a fixed one.
using Jitter = std::function<double()>;

// Uniform over [-1, 1], from a generator of each thread's own.
double randomJitter();

// The wait after `failures` failed tries (1 or more) when the first wait is `first`.
std::chrono::milliseconds after(std::chrono::milliseconds first, unsigned failures, double jitter);

}  // namespace growing_wait

// The waits of one thing tried again and again: each call of next is one failure more, and
// reset starts over after a success. Not thread-safe: one owner.
class GrowingWait {
 public:
  explicit GrowingWait(std::chrono::milliseconds first,
                       growing_wait::Jitter jitter = growing_wait::randomJitter);

  // The wait before the next try.
  std::chrono::milliseconds next();
  void reset() { failures_ = 0; }

 private:
  // Far past the tries that reach the longest wait; the count stops there.
  static constexpr unsigned kCountedFailures = 100;

  const std::chrono::milliseconds first_;
  const growing_wait::Jitter jitter_;
  unsigned failures_ = 0;
};
