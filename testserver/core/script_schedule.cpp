#include "testserver/core/script_schedule.h"

#include "testserver/core/script_json.h"

namespace testserver {

bool ScheduledEvent::fromJson(const Json::Value& json, ScheduledEvent& out, std::string& error) {
  if (!json.isObject()) {
    error = "an event must be an object";
    return false;
  }
  if (!onlyKeys(json, {"action", "webapi_task", "after_ms", "id"}, error)) return false;
  ScheduledEvent event;
  std::optional<PObject> webapi_task;
  std::optional<uint32_t> after_ms;
  if (!readRequiredText(json, "action", event.action, error) || !readValue(json, "webapi_task", webapi_task, error) ||
      !readUInt(json, "after_ms", kMaxAfterMs, after_ms, error) || !readUInt64(json, "id", event.id, error)) {
    return false;
  }
  if (webapi_task) event.webapi_task = std::move(*webapi_task);
  event.after_ms = after_ms.value_or(0);
  out = std::move(event);
  return true;
}

bool readScheduledEvents(const Json::Value& json, std::vector<ScheduledEvent>& out, std::string& error) {
  if (!json.isArray() || json.size() > kMaxScheduled) {
    error = "\"events\" must be an array of at most " + std::to_string(kMaxScheduled) + " events";
    return false;
  }
  std::vector<ScheduledEvent> events;
  for (Json::ArrayIndex i = 0; i < json.size(); ++i) {
    ScheduledEvent event;
    if (!ScheduledEvent::fromJson(json[i], event, error)) {
      error = "events[" + std::to_string(i) + "]: " + error;
      return false;
    }
    events.push_back(std::move(event));
  }
  out = std::move(events);
  return true;
}

}  // namespace testserver
