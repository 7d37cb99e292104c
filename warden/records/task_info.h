#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/value/pobject.h"
#include "warden/records/source_type.h"

// One backup task that the server assigned; one row of the task table.
struct TaskInfo {
  std::string task_uuid;
  uint64_t id = 0;
  std::string name;
  // The server does not send it; tasks stay enabled.
  bool enabled = true;
  // A velmhbx::SourceType value.
  int32_t source_type = velmhbx::BARE_METAL;
  // The task's sources (volumes or folders), in order.
  std::vector<std::string> custom_volume;
  int32_t trigger_type = 0;
  bool compression = false;
  bool encryption = false;
  bool app_aware_bkp = false;
  // The schedule's JSON, kept as the server sent it.
  std::string schedule_content;

  // Fills the task from one element of the server's "task_list" (keys "task_uuid", "id",
  // "name", "source_type", "custom_volume", "trigger_type", "compression", "encryption",
  // "app_aware_bkp", "sched_content"). Flags are true only for a non-zero integer; `enabled`
  // is left as it is.
  void fromPObject(const PObject& element);

  // custom_volume as the styled text of a JSON array of strings ("[]\n" when empty).
  std::string sourcesToJson() const;
  // Replaces custom_volume from such a text; a text holding something other than an array
  // (or null) is logged and gives no sources.
  void parseSources(const std::string& text);

  bool operator==(const TaskInfo& other) const;
  bool operator!=(const TaskInfo& other) const { return !(*this == other); }
};
