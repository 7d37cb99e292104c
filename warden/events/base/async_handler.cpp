/*
 * The base handler's default handle: it logs an error and returns 0, so the event counts as done.
 */
#include "warden/events/base/async_handler.h"

#include "warden/log/log.h"

int AsyncHandler::handle(const Event& event) {
  WLOG_ERROR("default_component", "Dummy handler\n");
  return 0;
}
