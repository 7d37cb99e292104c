#pragma once

#include <cstdint>

#include "common/channel/channel.h"
#include "common/kov/abort_flag.h"
#include "common/kov/bandwidth.h"

// What a channel's stream asks before and after every step: the abort flag of the channel's
// owner, the deadline of the exchange under way, the bandwidth limits, and the progress
// reporter of a running file transfer. Neither the flag nor the reporter is owned.
class ChannelController : public kov::BandwidthController {
 public:
  ChannelController() = default;

  // The flag is raised, or the deadline has passed.
  bool abort() const override;
  void handleAfterWrite(uint64_t n) override;
  void handleAfterRead(uint64_t n) override;

  void setFlag(const int* flag) { m_flag = flag; }
  const int* getFlag() const { return m_flag; }
  // Microseconds of the monotonic clock (kov::monotonicMicroseconds) after which every step
  // fails as aborted; 0 = none.
  void setDeadline(int64_t deadline_us) { m_deadline_us = deadline_us; }
  bool deadlinePassed() const;
  // Set only while a file transfer runs; null otherwise.
  void setProgressReporter(Channel::ProgressReporter* reporter) { m_reporter = reporter; }

 private:
  const int* m_flag = nullptr;
  int64_t m_deadline_us = 0;
  Channel::ProgressReporter* m_reporter = nullptr;
};
