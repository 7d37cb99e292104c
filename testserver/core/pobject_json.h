#pragma once

#include <json/json.h>

#include <string>

#include "common/json/pobject_json.h"
#include "common/value/pobject.h"

// The test server's use of the shared JSON conversions: scripts (JSON in) and the request log
// (JSON out, with secrets masked).
namespace testserver {

// Nesting deeper than this is refused when reading a script and cut off when logging.
constexpr unsigned kMaxJsonDepth = pobject_json::kMaxDepth;

// JSON to a message value, as pobject_json::toPObject: fractions and nesting past
// kMaxJsonDepth are refused with `error` set.
inline bool jsonToPObject(const Json::Value& json, PObject& out, std::string& error) {
  return pobject_json::toPObject(json, out, error);
}

// A message value as JSON for the log. Secrets are masked at any depth, arrays included:
// the members "password", "proxy_password" and "token" read "********", "otp" reads
// "******". Integers are written unsigned, values nested past kMaxJsonDepth read "...".
// File regions become {"file": path, "offset", "length"} (plus "hash_algorithm" when they
// carry digests), raw bytes {"bytes": length}; their contents are never written.
Json::Value pobjectToLogJson(const PObject& value);

// One line of compact JSON without a line feed.
std::string jsonLine(const Json::Value& json);

}  // namespace testserver
