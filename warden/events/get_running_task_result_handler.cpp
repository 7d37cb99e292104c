#include "warden/events/get_running_task_result_handler.h"

#include "warden/log/log.h"

int GetRunningTaskResultHandler::handle(const Event& event) {
  WLOG_INFO("default_component", "AsyncWorker (%d): GetRunningTaskResultHandler\n", workerId());
  return 0;
}
