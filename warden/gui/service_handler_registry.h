#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/value/pobject.h"
#include "warden/gui/service_handler.h"

// What the registry keeps per action.
struct ServiceHandlerEntry {
  std::unique_ptr<ServiceHandler> prototype;
  // When not empty, the action runs only while the agent's status is one of these codes.
  std::vector<int> allowed_states;
  // When not empty, the action is refused while the agent's status is one of these codes.
  std::vector<int> denied_states;
};

// The desktop program's loopback actions and their handlers. A request is a map whose "action"
// (exact, case-sensitive) selects the handler; the status of the agent (slot 0) is checked
// against the action's state lists, and a fresh handler fills the response.
//
// Refusals (no action, an action that is not registered, a request the desktop program never
// sends, a status not admitted) return -1, log why and leave the response untouched, so the
// listener answers a null value. Only the service thread dispatches; the registry is complete
// before the first request and not changed afterwards, so it needs no lock.
class ServiceHandlerRegistry {
 public:
  ServiceHandlerRegistry() = default;
  ServiceHandlerRegistry(const ServiceHandlerRegistry&) = delete;
  ServiceHandlerRegistry& operator=(const ServiceHandlerRegistry&) = delete;

  // The service's registry with the six loopback actions, built on the first call.
  static ServiceHandlerRegistry& getInstance();

  // Enters "get_status", "get_connection_info", "auth_admin", "get_portal_link", "logout" and
  // "redirect", each with empty state lists (admitted in every status).
  void addServiceHandlers();
  // Enters (or replaces) one action.
  void add(const std::string& action, ServiceHandlerEntry entry);

  // 0 when the handler returned 0 or more; -1 for a refusal or a handler failure.
  int dispatch(const PObject& request, PObject& response) const;

 private:
  std::map<std::string, ServiceHandlerEntry> entries_;
};
