#include "warden/events/routine_handler.h"

#include "warden/log/log.h"

int RoutineHandler::handle(const Event& event) {
  WLOG_INFO("default_component", "AsyncWorker (%d): RoutineHandler\n", workerId());
  return 0;
}
