/*
 * Answers the stream's checks: abort when the owner's flag is raised or the deadline has passed,
 * and each finished read or write goes to the reporter before the bandwidth base.
 */
#include "common/channel/channel_controller.h"

#include "common/kov/elapsed_timer.h"

bool ChannelController::abort() const { return kov::abortRequested(m_flag) || deadlinePassed(); }

bool ChannelController::deadlinePassed() const {
  return m_deadline_us != 0 && kov::monotonicMicroseconds() >= m_deadline_us;
}

void ChannelController::handleAfterWrite(uint64_t n) {
  if (m_reporter != nullptr) m_reporter->Report(n);
  BandwidthController::handleAfterWrite(n);
}

void ChannelController::handleAfterRead(uint64_t n) {
  if (m_reporter != nullptr) m_reporter->Report(n);
  BandwidthController::handleAfterRead(n);
}
