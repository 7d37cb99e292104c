#include <memory>

#include "testserver/core/agent_actions.h"
#include "testserver/core/event_loop_backend.h"

namespace testserver {

// Every server gets a backend of its own with no events and empty task lists; a test that
// drives the event loop installs one it holds (EventLoopBackend::addTo) over these.
void addEventLoopActions(ActionTable& table) {
  EventLoopBackend::addTo(std::make_shared<EventLoopBackend>(), table);
}

}  // namespace testserver
