/*
 * Drives the "log_report" loop. Each round waits on WorkerSignals, takes a batch from
 * LogReportBatches, turns the entries that carry a running_task_id into "logs" maps and sends
 * them. A failed exchange returns the batch to the back of the queue; a busy answer goes to
 * LogReportBatches::refused; any other answer calls delivered. Both failure paths pause through
 * pause_ with the growing wait, which a delivery resets together with said_.
 */
#include "warden/events/log_report_handler.h"

#include <json/json.h>

#include <cstdint>
#include <utility>

#include "warden/connection/server_requester.h"
#include "warden/db/log_report_queue.h"
#include "warden/connection/busy_answer.h"
#include "warden/events/log_report_batches.h"
#include "warden/log/log.h"
#include "warden/log/said_on_change.h"
#include "warden/records/json_text.h"
#include "warden/state/growing_wait.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"

namespace {

constexpr const char kComponent[] = "default_component";

// Whole seconds for the log text, by integer division of the wait's count by 1000.
long long longestPauseSeconds() { return static_cast<long long>(growing_wait::kLongest.count() / 1000); }

}  // namespace

LogReportHandler::LogReportHandler()
    : pause_([](std::chrono::milliseconds pause) { WorkerSignals::getInstance().pauseLogReport(pause); }) {}

LogReportHandler::LogReportHandler(Pause pause) : pause_(std::move(pause)) {}

PObject LogReportHandler::reportEntries(const std::vector<LogData>& batch) {
  PObject logs;
  logs.asArray();
  for (const LogData& entry : batch) {
    Json::Value event;
    // An entry whose text does not parse, is not an object or lacks running_task_id is left out of
    // the request, yet it leaves the queue with its batch once that batch is delivered.
    if (!json_text::parse(entry.event, &event) || !event.isObject() || !event.isMember("running_task_id")) continue;
    PObject map;
    map["running_task_id"] = json_text::asInt32(event["running_task_id"]);
    map["log_type"] = entry.type;
    map["log_time"] = static_cast<unsigned long long>(entry.time);
    map["other_params"] = entry.event;
    logs.asArray().push_back(std::move(map));
  }
  return logs;
}

int LogReportHandler::handle(const Event& /*event*/) {
  WLOG_INFO(kComponent, "AsyncWorker (%d): LogReportHandler\n", workerId());
  ServiceState& state = ServiceState::getInstance();
  LogReportQueue& queue = LogReportQueue::instance();
  WLOG_INFO(kComponent, "Start LogReportHandler\n");
  GrowingWait waits{std::chrono::seconds(kFirstPauseSeconds)};
  // Declared inside handle so that its destructor returns any entry set aside to the queue when
  // the loop ends.
  LogReportBatches batches(queue);
  for (;;) {
    if (state.isStopping()) break;
    // The file-restore pipeline wakes it early.
    WorkerSignals::getInstance().waitLogReport();
    std::vector<LogData> batch;
    batches.take(&batch);
    // An empty take goes straight back to waiting, so an idle loop is paced by waitLogReport
    // alone.
    if (batch.empty()) continue;

    PObject request;
    request["action"] = "log_report";
    request["logs"] = reportEntries(batch);
    PObject answer;
    if (ServerRequester::requestWithTimeout(request, answer, kRequestTimeoutSeconds) != 0) {
      // putBack, not putFront: entries queued during the exchange now go first. LogReportBatches
      // is not told, so its count of tries stays as it was.
      queue.putBack(batch);
      if (state.isStopping()) break;
      // The requester has said why. The loop stays: nothing else would send these entries
      // until a heartbeat found the link broken and then whole again.
      WLOG_WARNING_ON_CHANGE(said_, kComponent,
                             "log_report failed: the activity entries are sent again after a pause, longer each "
                             "time, at most %lld s\n",
                             longestPauseSeconds());
      pause_(waits.next());
      continue;
    }
    // Any other answer, even with "error", counts as delivered.
    if (isBusyAnswer(answer)) {
      batches.refused(batch);
      WLOG_WARNING_ON_CHANGE(said_, kComponent,
                             "log_report: the server is busy ('%s'): the activity entries are sent again after a "
                             "pause, longer each time, at most %lld s\n",
                             answer.toString().c_str(), longestPauseSeconds());
      pause_(waits.next());
      continue;
    }
    batches.delivered();
    waits.reset();
    said_.clear();
  }
  WLOG_INFO(kComponent, "Stop LogReportHandler\n");
  return 0;
}
