#include "warden/events/list_nodes_handler.h"

#include "warden/log/log.h"

int ListNodesHandler::handle(const Event& event) {
  WLOG_INFO("list_nodes_handler", "AsyncWorker (%d): ListNodesHandler\n", workerId());
  return 0;
}
