#pragma once

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/value/pobject.h"

namespace testserver {

constexpr size_t kMaxScheduled = 1000;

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

// A running task that the server starts listing on its own: `after_ms` after the agent's
// first heart_beat, or after a check_complete; the server then queues update_running_task.
// {"task": running-task map, "after_ms", "after": "first_heart_beat" | "check_complete"}.
// Without "after" the first entry of the script counts from the first heart_beat and every
// later one from the check_complete that follows the listing of the entry before it.
struct ScheduledRunningTask {
  enum class Anchor { kFirstHeartBeat, kCheckComplete };

  PObject task;  // a map with the header keys and "backup_task" or "file_restore_task"
  uint32_t after_ms = 0;
  Anchor anchor = Anchor::kCheckComplete;

  static bool fromJson(const Json::Value& json, bool first, ScheduledRunningTask& out, std::string& error);
};

// The script's "running_tasks", at most kMaxScheduled.
bool readScheduledRunningTasks(const Json::Value& json, std::vector<ScheduledRunningTask>& out, std::string& error);


}  // namespace testserver
