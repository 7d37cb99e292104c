#include "warden/events/auth_handler.h"

#include "warden/log/log.h"

int AuthHandler::handle(const Event& event) {
  WLOG_INFO("default_component", "AsyncWorker (%d): AuthHandler\n", workerId());
  return 0;
}
