#pragma once

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/value/pobject.h"

namespace testserver {

// A server event that the server queues on its own, `after_ms` after the agent's first
// heart_beat reached it: {"action", "webapi_task" (optional), "after_ms", "id" (optional)}.
struct ScheduledEvent {
  static constexpr uint32_t kMaxAfterMs = 3600000;  // an hour

  std::string action;
  PObject webapi_task;         // null: the event has none
  uint32_t after_ms = 0;
  std::optional<uint64_t> id;  // else the server's next id

  // One element of the script's "events" array; false with `error` set.
  static bool fromJson(const Json::Value& json, ScheduledEvent& out, std::string& error);
};

// The script's "events": an array of the above, at most kMaxScheduled.
bool readScheduledEvents(const Json::Value& json, std::vector<ScheduledEvent>& out, std::string& error);

constexpr size_t kMaxScheduled = 1000;

}  // namespace testserver
