#include "warden/events/get_log_handler.h"

#include "warden/log/log.h"

int GetLogHandler::handle(const Event& event) {
  WLOG_INFO("default_component", "AsyncWorker (%d): GetLogHandler\n", workerId());
  return 0;
}
