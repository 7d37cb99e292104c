#include "warden/events/update_agent_handler.h"

#include "warden/log/log.h"

int UpdateAgentHandler::handle(const Event& event) {
  WLOG_INFO("default_component", "AsyncWorker (%d): UpdateAgentHandler\n", workerId());
  return 0;
}
