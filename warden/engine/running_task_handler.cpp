/*
 * Gives the base handler's run, which only logs an error and returns 0.
 */
#include "warden/engine/running_task_handler.h"

#include "warden/log/log.h"

int RunningTaskHandler::run(const RunningTask& task) {
  WLOG_ERROR("default_component", "Dummy handler\n");
  return 0;
}
