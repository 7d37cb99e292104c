/*
 * Keeps action handlers by name under one mutex; find hands out a copy, so the caller runs the
 * handler without holding the lock.
 */
#include "testserver/core/action_table.h"

namespace testserver {

void ActionTable::add(const std::string& action, ActionHandler handler) {
  std::lock_guard<std::mutex> guard(m_lock);
  // A repeated name replaces the earlier handler.
  m_handlers[action] = std::move(handler);
}

ActionHandler ActionTable::find(const std::string& action) const {
  std::lock_guard<std::mutex> guard(m_lock);
  auto it = m_handlers.find(action);
  return it == m_handlers.end() ? ActionHandler() : it->second;
}

}  // namespace testserver
