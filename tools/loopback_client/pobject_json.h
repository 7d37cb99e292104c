#pragma once

#include <json/json.h>

#include <string>

#include "common/value/pobject.h"

// Between JSON (what a person types and reads) and message values (what the service speaks).
namespace loopback_json {

// Nesting deeper than this is refused on the way in and cut off (as null) on the way out.
constexpr unsigned kMaxDepth = 64;

// Objects become maps, arrays arrays, whole numbers integers (negative ones sign-extended),
// true and false the integers 1 and 0, strings strings, null null. Fractions and nesting past
// kMaxDepth are refused: false with `error` set.
bool toPObject(const Json::Value& json, PObject& out, std::string& error);

// Maps become objects, arrays arrays, integers numbers (read as signed when the top bit is
// set, which is how negative numbers travel), strings strings, null null; raw bytes become
// {"bytes": length} and file regions {"file": path, "offset", "length"}.
Json::Value toJson(const PObject& value);

}  // namespace loopback_json
