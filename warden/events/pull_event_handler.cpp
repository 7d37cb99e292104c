#include "warden/events/pull_event_handler.h"

#include "warden/log/log.h"

int PullEventHandler::handle(const Event& event) {
  WLOG_INFO("default_component", "AsyncWorker (%d): PullEventHandler\n", workerId());
  return 0;
}
