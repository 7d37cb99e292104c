#include "warden/events/log_report_handler.h"

#include "warden/log/log.h"

int LogReportHandler::handle(const Event& event) {
  WLOG_INFO("default_component", "AsyncWorker (%d): LogReportHandler\n", workerId());
  return 0;
}
