#include "warden/events/update_task_handler.h"

#include "warden/log/log.h"

int UpdateTaskHandler::handle(const Event& event) {
  WLOG_INFO("default_component", "AsyncWorker (%d): UpdateTaskHandler\n", workerId());
  return 0;
}
