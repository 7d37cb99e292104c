#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "warden/events/base/async_handler.h"

// Makes a fresh handler for one event.
using AsyncHandlerFactory = std::function<std::unique_ptr<AsyncHandler>()>;

struct ActionEntry {
  std::string action;
  AsyncHandlerFactory make;
};

// Actions and their handlers, in the order in which an event's action is compared (exact,
// case-sensitive).
using ActionTable = std::vector<ActionEntry>;

// A fresh handler for the action, or null when the table has none.
std::unique_ptr<AsyncHandler> makeHandler(const ActionTable& table, const std::string& action);

// Makes a handler of class T; for tables.
template <typename T>
std::unique_ptr<AsyncHandler> makeAsyncHandler() {
  return std::make_unique<T>();
}
