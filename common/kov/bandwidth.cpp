/*
 * Throttles a transfer by comparing the bytes of each step with the time that step took. Before a
 * step, the controller caps it at one second's worth of the rate. After the step, it sleeps for
 * the shortfall, reports to the config and restarts the stopwatch that times the next step.
 */
#include "common/kov/bandwidth.h"

#include "common/kov/sleep.h"

namespace kov {

namespace {

__extension__ typedef unsigned __int128 wide_type;

constexpr uint64_t NO_LIMIT = 0;
constexpr uint64_t kUsecPerSec = static_cast<uint64_t>(ElapsedTimer::USEC_PER_SEC);

uint64_t limitStep(uint64_t n, uint64_t bytes_per_second) {
  // A rate of 4096 cuts an 8192-byte step to 4096; a rate of 0, or one of at least n, leaves n
  // unchanged.
  return bytes_per_second != NO_LIMIT && bytes_per_second < n ? bytes_per_second : n;
}

}  // namespace

uint64_t sleepTimeEstimate(uint64_t bytes, uint64_t bytes_per_second, int64_t elapsed_usec) {
  if (bytes_per_second == NO_LIMIT) return 0;
  // bytes * 1e6 / rate, without overflowing for large byte counts.
  const wide_type expected = static_cast<wide_type>(bytes) * kUsecPerSec / bytes_per_second;
  // A negative elapsed time counts as 0. Example: 500000 bytes at 1000000 bytes per second should
  // take 500000 us; if the step took 200000 us, the wait is 300000 us.
  const wide_type elapsed = elapsed_usec > 0 ? static_cast<wide_type>(elapsed_usec) : 0;
  if (elapsed >= expected) return 0;
  const wide_type wait = expected - elapsed;
  return wait > static_cast<wide_type>(BandwidthController::kMaxSleepUsec)
             ? static_cast<uint64_t>(BandwidthController::kMaxSleepUsec)
             : static_cast<uint64_t>(wait);
}

void BandwidthController::setBandwidthConfig(BandwidthConfig* config) {
  _config = config;
  _timer.start();
}

uint64_t BandwidthController::controlWriteSize(uint64_t n) {
  return _config == nullptr ? n : limitStep(n, _config->getWriteBytesPerSecond());
}

uint64_t BandwidthController::controlReadSize(uint64_t n) {
  return _config == nullptr ? n : limitStep(n, _config->getReadBytesPerSecond());
}

void BandwidthController::handleAfterWrite(uint64_t n) {
  if (_config == nullptr) return;
  const uint64_t rate = _config->getWriteBytesPerSecond();
  if (rate == NO_LIMIT) return;
  throttle(n, rate);
  _config->returnWriteSpeed();
  // Restarting the stopwatch after the sleep keeps this pause out of the next step's timing.
  _timer.start();
}

void BandwidthController::handleAfterRead(uint64_t n) {
  if (_config == nullptr) return;
  const uint64_t rate = _config->getReadBytesPerSecond();
  if (rate == NO_LIMIT) return;
  throttle(n, rate);
  _config->returnReadSpeed();
  _timer.start();
}

void BandwidthController::throttle(uint64_t n, uint64_t bytes_per_second) {
  const uint64_t wait = sleepTimeEstimate(n, bytes_per_second, _timer.usElapsed());
  if (wait > 0) usleep(wait);
}

}  // namespace kov
