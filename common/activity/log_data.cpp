/*
 * Builds a LogData from a PObject map by reading its "id", "time", "type" and "event" members.
 */
#include "common/activity/log_data.h"

LogData LogData::fromPObject(const PObject& source) {
  LogData data;
  data.id = source["id"].asInt32();
  data.time = source["time"].asUInt64();
  data.type = source["type"].asInt32();
  data.event = source["event"].asString();
  return data;
}
