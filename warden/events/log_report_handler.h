#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "common/activity/log_data.h"
#include "common/value/pobject.h"
#include "warden/events/base/async_handler.h"
#include "warden/log/said_on_change.h"

// The loop of the unique "log_report" event that every good heartbeat queues: about once a
// second (sooner when woken) it takes a batch of the activity entries queued for the server
// (log_report_batches.h: a bounded number, the oldest) and sends those that belong to a running
// task with "log_report". It keeps its worker until the service stops. When the exchange fails
// the batch goes back to the queue (behind entries queued meanwhile); when the answer's error
// says the server is busy (busy_answer.h) it goes back ahead of the rest. Either way it is sent
// again after a growing pause (growing_wait.h, from kFirstPauseSeconds), back to the start after
// a delivery; the cause is said once per change. An entry the server keeps refusing while it
// takes the others is dropped and said. Any other answer, with an error too, delivers the batch.
// Entries without a running task leave with their batch once it was delivered; they are never
// sent.
class LogReportHandler : public AsyncHandler {
 public:
  static constexpr int kRequestTimeoutSeconds = 10;
  static constexpr int kFirstPauseSeconds = 1;

  // Waits out one pause before a batch is sent again; returns early once the service is stopping.
  using Pause = std::function<void(std::chrono::milliseconds pause)>;

  // Pauses on WorkerSignals::pauseLogReport.
  LogReportHandler();
  // Tests see the pauses and drive them themselves.
  explicit LogReportHandler(Pause pause);

  // The loop; always 0.
  int handle(const Event& event) override;

  // The "logs" maps of the entries that name a running task, in batch order.
  static PObject reportEntries(const std::vector<LogData>& batch);

 private:
  Pause pause_;
  SaidOnChange said_;  // why the entries wait: a failed exchange, a busy server
};
