/*
 * Looks up an action by exact name, first match wins; an entry without a factory gives null.
 */
#include "warden/events/base/action_table.h"

std::unique_ptr<AsyncHandler> makeHandler(const ActionTable& table, const std::string& action) {
  for (const ActionEntry& entry : table) {
    if (entry.action == action) return entry.make ? entry.make() : nullptr;
  }
  return nullptr;
}
