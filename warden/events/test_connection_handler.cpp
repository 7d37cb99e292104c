#include "warden/events/test_connection_handler.h"

#include "warden/log/log.h"

int TestConnectionHandler::handle(const Event& event) {
  WLOG_INFO("default_component", "AsyncWorker (%d): TestConnectionHandler\n", workerId());
  return 0;
}
