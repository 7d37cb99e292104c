#include "warden/events/long_poll_handler.h"

#include "warden/log/log.h"

int LongPollHandler::handle(const Event& event) {
  WLOG_INFO("default_component", "AsyncWorker (%d): LongPollHandler\n", workerId());
  return 0;
}
