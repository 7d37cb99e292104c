/*
 * Parses the script's "events" and "running_tasks" arrays into ScheduledEvent and
 * ScheduledRunningTask values. Each array reader checks the type and the kMaxScheduled bound,
 * hands every element to the matching fromJson, and prefixes a failing element's error with its
 * index. Each fromJson builds into a local value and moves it into `out` only at the end, and each
 * array reader replaces its output only once every element has parsed, so a failure leaves `out`
 * as it was and only `error` changes.
 */
#include "testserver/core/script_schedule.h"

#include "testserver/core/script_json.h"

namespace testserver {

bool ScheduledEvent::fromJson(const Json::Value& json, ScheduledEvent& out, std::string& error) {
  if (!json.isObject()) {
    error = "an event must be an object";
    return false;
  }
  // onlyKeys fails the event on any key outside these four, so a misspelt key is reported rather
  // than ignored.
  if (!onlyKeys(json, {"action", "webapi_task", "after_ms", "id"}, error)) return false;
  ScheduledEvent event;
  std::optional<PObject> webapi_task;
  std::optional<uint32_t> after_ms;
  // The reads are chained with ||, so the first one that fails stops the rest and its message is
  // the one returned; "action" is required, while the other three may be absent, and "after_ms" is
  // bounded by kMaxAfterMs.
  if (!readRequiredText(json, "action", event.action, error) || !readValue(json, "webapi_task", webapi_task, error) ||
      !readUInt(json, "after_ms", kMaxAfterMs, after_ms, error) || !readUInt64(json, "id", event.id, error)) {
    return false;
  }
  // Without "webapi_task" the field keeps its default PObject, the null that means the event has
  // none.
  if (webapi_task) event.webapi_task = std::move(*webapi_task);
  // A missing "after_ms" becomes 0, so the event is due as soon as the first heart_beat arrives.
  event.after_ms = after_ms.value_or(0);
  out = std::move(event);
  return true;
}

bool readScheduledEvents(const Json::Value& json, std::vector<ScheduledEvent>& out, std::string& error) {
  // An array longer than kMaxScheduled is refused whole, before any element is parsed.
  if (!json.isArray() || json.size() > kMaxScheduled) {
    error = "\"events\" must be an array of at most " + std::to_string(kMaxScheduled) + " events";
    return false;
  }
  std::vector<ScheduledEvent> events;
  for (Json::ArrayIndex i = 0; i < json.size(); ++i) {
    ScheduledEvent event;
    if (!ScheduledEvent::fromJson(json[i], event, error)) {
      // For example, a bad third element yields "events[2]: an event must be an object".
      error = "events[" + std::to_string(i) + "]: " + error;
      return false;
    }
    events.push_back(std::move(event));
  }
  out = std::move(events);
  return true;
}

bool ScheduledRunningTask::fromJson(const Json::Value& json, bool first, ScheduledRunningTask& out,
                                    std::string& error) {
  if (!json.isObject()) {
    error = "a running task entry must be an object";
    return false;
  }
  if (!onlyKeys(json, {"task", "after_ms", "after"}, error)) return false;
  ScheduledRunningTask entry;
  // The default anchor depends on position: the first entry counts from the first heart_beat and
  // every later one from a check_complete. An explicit "after" below overrides it.
  entry.anchor = first ? Anchor::kFirstHeartBeat : Anchor::kCheckComplete;
  std::optional<PObject> task;
  std::optional<uint32_t> after_ms;
  // A missing "task" reads as a null Json value and fails here, as does one of another type,
  // before readValue runs.
  if (!json["task"].isObject()) {
    error = "\"task\" must be a running-task object";
    return false;
  }
  if (!readValue(json, "task", task, error) || !readUInt(json, "after_ms", ScheduledEvent::kMaxAfterMs, after_ms, error)) {
    return false;
  }
  if (json.isMember("after")) {
    // A non-string "after" becomes the empty string and so falls into the error branch, like an
    // unknown name.
    const std::string after = json["after"].isString() ? json["after"].asString() : "";
    if (after == "first_heart_beat") {
      entry.anchor = Anchor::kFirstHeartBeat;
    } else if (after == "check_complete") {
      entry.anchor = Anchor::kCheckComplete;
    } else {
      error = "\"after\" must be \"first_heart_beat\" or \"check_complete\"";
      return false;
    }
  }
  entry.task = std::move(*task);
  entry.after_ms = after_ms.value_or(0);
  out = std::move(entry);
  return true;
}

bool readScheduledRunningTasks(const Json::Value& json, std::vector<ScheduledRunningTask>& out, std::string& error) {
  if (!json.isArray() || json.size() > kMaxScheduled) {
    error = "\"running_tasks\" must be an array of at most " + std::to_string(kMaxScheduled) + " entries";
    return false;
  }
  std::vector<ScheduledRunningTask> entries;
  for (Json::ArrayIndex i = 0; i < json.size(); ++i) {
    ScheduledRunningTask entry;
    // i == 0 marks the first entry, which decides its default anchor in fromJson.
    if (!ScheduledRunningTask::fromJson(json[i], i == 0, entry, error)) {
      error = "running_tasks[" + std::to_string(i) + "]: " + error;
      return false;
    }
    entries.push_back(std::move(entry));
  }
  out = std::move(entries);
  return true;
}

}  // namespace testserver
