#include "warden/events/log_report_handler.h"

#include <json/json.h>

#include <cstdint>

#include "warden/connection/server_requester.h"
#include "warden/db/log_report_queue.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"

namespace {

constexpr const char kComponent[] = "default_component";

}  // namespace

PObject LogReportHandler::reportEntries(const std::vector<LogData>& batch) {
  PObject logs;
  logs.asArray();
  for (const LogData& entry : batch) {
    Json::Value event;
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
  for (;;) {
    if (state.isStopping()) break;
    // The file-restore pipeline wakes it early.
    WorkerSignals::getInstance().waitLogReport();
    std::vector<LogData> batch;
    queue.takeAll(&batch);
    if (batch.empty()) continue;

    PObject request;
    request["action"] = "log_report";
    request["logs"] = reportEntries(batch);
    PObject answer;
    // The answer is not looked at: an answer, even with "error", counts as delivered.
    if (ServerRequester::requestWithTimeout(request, answer, kRequestTimeoutSeconds) != 0) {
      queue.putBack(batch);
      break;
    }
  }
  WLOG_INFO(kComponent, "Stop LogReportHandler\n");
  return 0;
}
