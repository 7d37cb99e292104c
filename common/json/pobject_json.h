#pragma once

#include <json/json.h>

#include <string>

#include "common/value/pobject.h"

// Between JSON (what scripts, tools and people write and read) and message values (what the
// service speaks). The JSON may come from outside: nesting is capped both ways.
namespace pobject_json {

// Nesting deeper than this is refused on the way in and cut off on the way out.
constexpr unsigned kMaxDepth = 64;

// Objects become maps, arrays arrays, whole numbers integers (negative ones sign-extended to
// 64 bits), true and false the integers 1 and 0, strings strings, null null. Fractions,
// numbers past 64 bits and nesting past kMaxDepth are refused: false with `error` set and
// `out` unchanged.
bool toPObject(const Json::Value& json, PObject& out, std::string& error);

// How message values are written out; the defaults suit a person reading an answer.
struct WriteOptions {
  // An integer with the top bit set is written as a negative number (that is how negative
  // numbers travel); otherwise every integer is written unsigned.
  bool signed_integers = true;
  // Whether a file region with digests also names its digest algorithm.
  bool digest_algorithm = false;
  // What stands for a value nested deeper than kMaxDepth.
  Json::Value too_deep;
};

// Maps become objects, arrays arrays, integers numbers, strings strings, null null; raw bytes
// become {"bytes": length} and file regions {"file": path, "offset", "length"}. Bulk contents
// (bytes, digests) are never written.
Json::Value toJson(const PObject& value, const WriteOptions& options = WriteOptions());

}  // namespace pobject_json
