#pragma once

#include <cstdint>

#include "common/kov/buffered_io_base.h"
#include "common/kov/elapsed_timer.h"

namespace kov {

// Transfer rates for a BandwidthController, asked before and after every throttled step.
class BandwidthConfig {
 public:
  virtual ~BandwidthConfig() = default;
  // Bytes per second; 0 = no limit.
  virtual uint64_t getReadBytesPerSecond() = 0;
  virtual uint64_t getWriteBytesPerSecond() = 0;
  // Called once after each throttled step, after any sleep.
  virtual void returnReadSpeed() = 0;
  virtual void returnWriteSpeed() = 0;
};

// Microseconds to sleep after moving `bytes` in `elapsed_usec` so that the step took as long
// as `bytes_per_second` asks: 0 without a limit or when the step was slow enough, and never
// more than one second.
uint64_t sleepTimeEstimate(uint64_t bytes, uint64_t bytes_per_second, int64_t elapsed_usec);

// A controller that never aborts and throttles both directions to the rates of its config:
// one step moves at most one second's worth, and after each step it sleeps for the time the
// step was faster than the rate (at most a second). Without a config nothing is limited.
class BandwidthController : public BufferedIOController {
 public:
  static constexpr int64_t kMaxSleepUsec = ElapsedTimer::USEC_PER_SEC;

  BandwidthController() = default;
  BandwidthController(const BandwidthController&) = delete;
  BandwidthController& operator=(const BandwidthController&) = delete;

  // Not owned; must outlive its use. Null: no limit. Starts the stopwatch.
  void setBandwidthConfig(BandwidthConfig* config);

  bool abort() const override { return false; }
  uint64_t controlWriteSize(uint64_t n) override;
  uint64_t controlReadSize(uint64_t n) override;
  void handleAfterWrite(uint64_t n) override;
  void handleAfterRead(uint64_t n) override;

 private:
  // Sleeps as the rate asks after a step of n bytes and restarts the stopwatch.
  void throttle(uint64_t n, uint64_t bytes_per_second);

  BandwidthConfig* _config = nullptr;
  ElapsedTimer _timer;
};

}  // namespace kov
