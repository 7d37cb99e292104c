#include "warden/events/done_event_report_handler.h"

#include "warden/log/log.h"

int DoneEventReportHandler::handle(const Event& event) {
  WLOG_INFO("default_component", "AsyncWorker (%d): DoneEventReportHandler\n", workerId());
  return 0;
}
