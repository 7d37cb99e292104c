#include "warden/events/update_running_task_handler.h"

#include "warden/log/log.h"

int UpdateRunningTaskHandler::handle(const Event& event) {
  WLOG_INFO("default_component", "AsyncWorker (%d): UpdateRunningTaskHandler\n", workerId());
  return 0;
}
