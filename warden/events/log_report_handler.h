#pragma once

#include <vector>

#include "common/activity/log_data.h"
#include "common/value/pobject.h"
#include "warden/events/base/async_handler.h"

// The loop of the unique "log_report" event that every good heartbeat queues: about once a
// second (sooner when woken) it takes every activity entry queued for the server and sends
// those that belong to a running task with "log_report". When the exchange fails the whole
// batch goes back to the queue (behind entries queued meanwhile) and the loop ends; the next
// good heartbeat starts it again. Entries without a running task leave with their batch once
// it was delivered; they are never sent.
class LogReportHandler : public AsyncHandler {
 public:
  static constexpr int kRequestTimeoutSeconds = 10;

  // The loop; always 0.
  int handle(const Event& event) override;

  // The "logs" maps of the entries that name a running task, in batch order.
  static PObject reportEntries(const std::vector<LogData>& batch);
};
