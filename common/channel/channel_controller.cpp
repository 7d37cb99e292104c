#include "common/channel/channel_controller.h"

void ChannelController::handleAfterWrite(uint64_t n) {
  if (m_reporter != nullptr) m_reporter->Report(n);
  BandwidthController::handleAfterWrite(n);
}

void ChannelController::handleAfterRead(uint64_t n) {
  if (m_reporter != nullptr) m_reporter->Report(n);
  BandwidthController::handleAfterRead(n);
}
