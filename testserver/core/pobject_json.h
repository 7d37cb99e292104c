#pragma once

#include <json/json.h>

#include <string>

#include "common/value/pobject.h"

// Conversions between message values and JSON, for scripts (JSON in) and the request log
// (JSON out).
namespace testserver {

// Nesting deeper than this is refused when reading a script and cut off when logging.
constexpr unsigned kMaxJsonDepth = 64;

// JSON to a message value: objects become maps, arrays arrays, integers and booleans
// integers (true 1, false 0; negative numbers sign-extended to 64 bits), strings strings,
// null null. Fractions and nesting past kMaxJsonDepth are refused: false with `error` set.
bool jsonToPObject(const Json::Value& json, PObject& out, std::string& error);

// A message value as JSON for the log. Secrets are masked at any depth, arrays included:
// the members "password", "proxy_password" and "token" read "********", "otp" reads
// "******". File regions become {"file": path, "offset", "length"}, raw bytes
// {"bytes": length}; their contents are never written.
Json::Value pobjectToLogJson(const PObject& value);

// One line of compact JSON without a line feed.
std::string jsonLine(const Json::Value& json);

}  // namespace testserver
