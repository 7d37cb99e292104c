#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "common/activity/log_data.h"
#include "common/value/pobject.h"
#include "warden/events/base/async_handler.h"

// The loop of the unique "log_report" event that every good heartbeat queues: about once a
// second (sooner when woken) it takes a batch of the activity entries queued for the server
// (log_report_batches.h: a bounded number, the oldest) and sends those that belong to a running
// task with "log_report". When the exchange fails the whole batch goes back to the queue (behind
// entries queued meanwhile) and the loop ends; the next good heartbeat starts it again. An answer
// whose error says the server is busy (busy_answer.h) is no delivery either: the batch goes back
// ahead of the rest, and the loop sends it again after a growing pause (growing_wait.h, from
// kFirstPauseSeconds); an entry the server keeps refusing while it takes the others is dropped
// and said. Any other answer, with an error too, delivers the batch. Entries without a running task leave with their batch once it was delivered; they are
// never sent.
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
};
