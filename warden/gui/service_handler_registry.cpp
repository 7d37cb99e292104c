/*
 * Maps each loopback action name to an entry holding a prototype handler and optional state lists.
 * The singleton is filled once on first use. dispatch then checks in order that an action is
 * present, that it is registered, that the loopback filter accepts the request and that the agent
 * status is admitted, and only after all four creates a fresh handler. Any refusal logs with
 * secrets hidden and returns -1 before the response is touched.
 */
#include "warden/gui/service_handler_registry.h"

#include <algorithm>
#include <utility>

#include "warden/gui/loopback_request_filter.h"
#include "warden/gui/service_auth_admin_handler.h"
#include "warden/gui/service_get_connection_info_handler.h"
#include "warden/gui/service_get_portal_link_handler.h"
#include "warden/gui/service_get_status_handler.h"
#include "warden/gui/service_logout_handler.h"
#include "warden/gui/service_redirect_handler.h"
#include "warden/log/hide_secrets.h"
#include "warden/log/log.h"
#include "warden/state/service_state.h"

namespace {

constexpr const char kComponent[] = "default_component";

bool contains(const std::vector<int>& codes, int code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Every entry built here has empty state lists, so the action is admitted in every status.
template <typename T>
ServiceHandlerEntry entryOf() {
  ServiceHandlerEntry entry;
  entry.prototype = std::make_unique<T>();
  return entry;
}

}  // namespace

ServiceHandlerRegistry& ServiceHandlerRegistry::getInstance() {
  // Static local initialisation runs the lambda once even if several threads make the first call.
  static ServiceHandlerRegistry* registry = [] {
    // Lives until the process ends, like the handlers it made.
    auto* made = new ServiceHandlerRegistry();
    made->addServiceHandlers();
    return made;
  }();
  return *registry;
}

void ServiceHandlerRegistry::addServiceHandlers() {
  add("get_status", entryOf<ServiceGetStatusHandler>());
  add("get_connection_info", entryOf<ServiceGetConnectionInfoHandler>());
  add("auth_admin", entryOf<ServiceAuthAdminHandler>());
  add("get_portal_link", entryOf<ServiceGetPortalLinkHandler>());
  add("logout", entryOf<ServiceLogoutHandler>());
  add("redirect", entryOf<ServiceRedirectHandler>());
}

void ServiceHandlerRegistry::add(const std::string& action, ServiceHandlerEntry entry) {
  entries_[action] = std::move(entry);
}

int ServiceHandlerRegistry::dispatch(const PObject& request, PObject& response) const {
  if (!request.isMap() || !request.hasMember("action")) {
    WLOG_ERROR(kComponent, "No action in request '%s'\n", hidePasswordAndOtp(request).c_str());
    return -1;
  }
  const std::string action = request["action"].asString();
  const auto found = entries_.find(action);
  // An entry without a prototype counts as unregistered rather than being dereferenced.
  if (found == entries_.end() || !found->second.prototype) {
    WLOG_ERROR(kComponent, "No handler registered for action '%s'\n", action.c_str());
    return -1;
  }
  if (!isAcceptedLoopbackRequest(action, request)) {
    WLOG_ERROR(kComponent, "Request '%s' is not accepted for action '%s'\n",
               hidePasswordAndOtp(request).c_str(), action.c_str());
    return -1;
  }
  const ServiceHandlerEntry& entry = found->second;

  int status = 0;
  PObject content;
  ServiceState::getInstance().getStatus(STATUS_SLOT_AGENT, status, content);
  // Both lists apply when set: a status must be in allowed_states and also outside denied_states.
  // Example: allowed {1,2} with status 3 is refused.
  if ((!entry.allowed_states.empty() && !contains(entry.allowed_states, status)) ||
      (!entry.denied_states.empty() && contains(entry.denied_states, status))) {
    WLOG_ERROR(kComponent, "Current state (%d) is not in allow state of action '%s'\n", status,
               action.c_str());
    return -1;
  }

  std::unique_ptr<ServiceHandler> handler = entry.prototype->create();
  const int result = handler->handle(request, response);
  // The handler is destroyed before the result is logged, since it is meant for this one request
  // only.
  handler.reset();
  if (result < 0) {
    WLOG_ERROR(kComponent, "Failed to handle request\n");
    return -1;
  }
  return 0;
}
