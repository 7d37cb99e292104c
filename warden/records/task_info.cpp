/*
 * Fills a task from an element of the server's task list, and stores the task's source list as
 * JSON array text for the task table and reads it back. fromPObject and parseSources each clear
 * custom_volume before filling it, so calling either again replaces the list rather than extending
 * it.
 */
#include "warden/records/task_info.h"

#include "warden/log/log.h"
#include "warden/records/json_text.h"

namespace {

// True only for an integer other than 0: the string "1" is not a set flag.
bool integerFlag(const PObject& value) { return value.isInteger() && value.asInteger() != 0; }

}  // namespace

void TaskInfo::fromPObject(const PObject& element) {
  task_uuid = element["task_uuid"].asString();
  id = element["id"].asInteger();
  name = element["name"].asString();
  source_type = element["source_type"].asInt32();
  custom_volume.clear();
  for (const PObject& source : element["custom_volume"].asArray()) {
    custom_volume.push_back(source.asString());
  }
  trigger_type = element["trigger_type"].asInt32();
  compression = integerFlag(element["compression"]);
  encryption = integerFlag(element["encryption"]);
  app_aware_bkp = integerFlag(element["app_aware_bkp"]);
  schedule_content = element["sched_content"].asString();
}

std::string TaskInfo::sourcesToJson() const {
  Json::Value array(Json::arrayValue);
  for (const std::string& source : custom_volume) array.append(source);
  return json_text::styled(array);
}

void TaskInfo::parseSources(const std::string& text) {
  custom_volume.clear();
  Json::Value parsed;
  // The parse result is not checked. An empty or wholly unparsable text leaves parsed null, which
  // passes the check below and yields an empty list without a log entry. When parsing fails
  // partway through an array, the elements read before the error are kept.
  json_text::parse(text, &parsed);
  // A top level that is an object or a scalar, e.g. "{}" or "5", is logged and leaves
  // custom_volume empty.
  if (!parsed.isNull() && !parsed.isArray()) {
    WLOG_ERROR("default_component", "Cannot parse sources from string '%s'\n", text.c_str());
    return;
  }
  for (const Json::Value& source : parsed) {
    // Scalars read as their text; a nested container has none.
    custom_volume.push_back(source.isConvertibleTo(Json::stringValue) ? source.asString()
                                                                      : std::string());
  }
}

bool TaskInfo::operator==(const TaskInfo& other) const {
  // enabled is compared even though fromPObject never sets it, so two tasks filled from the same
  // element differ only if one of them had enabled changed afterwards.
  return task_uuid == other.task_uuid && id == other.id && name == other.name &&
         enabled == other.enabled && source_type == other.source_type &&
         custom_volume == other.custom_volume && trigger_type == other.trigger_type &&
         compression == other.compression && encryption == other.encryption &&
         app_aware_bkp == other.app_aware_bkp && schedule_content == other.schedule_content;
}
