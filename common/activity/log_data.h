#pragma once

#include <cstdint>
#include <string>

#include "common/activity/log_type.h"
#include "common/value/pobject.h"

// One activity-log entry, as the log database stores it and as it travels in messages:
// a map {"id": integer, "time": integer, "type": integer, "event": string}.
struct LogData {
  // The entry's number in the agent's log database; rises with every entry.
  int32_t id = 0;
  // When the event happened, seconds since 1970-01-01 UTC.
  uint64_t time = 0;
  // A velmhbx::LogType code. Held as a plain 32-bit number because entries read from the
  // server or the database may carry codes the catalogue does not list (or no code at all),
  // which the enumeration cannot represent.
  int32_t type = velmhbx::INTERNAL_ERROR;
  // JSON text with the event's arguments.
  std::string event;

  // Reads leniently: a missing or mistyped member gives 0 or the empty string (so an entry
  // without "type" gets 0, not INTERNAL_ERROR); "id" and "type" keep their low 32 bits.
  static LogData fromPObject(const PObject& source);
};
