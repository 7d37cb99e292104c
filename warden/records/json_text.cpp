/*
 * Implements the json_text helpers that the record types use to write and read their JSON. The
 * writers turn 64-bit sizes into decimal strings. The readers fetch each member through member(),
 * which hands back a null value instead of failing on a missing key or a non-object. The typed
 * read overloads assign only when the key exists, so a record keeps its defaults. Each conversion
 * picks a fixed result for every JSON kind instead of trusting the text.
 */
#include "warden/records/json_text.h"

#include <cinttypes>
#include <cstdio>
#include <limits>

#include "common/json/json_reader.h"

namespace json_text {

namespace {
constexpr int kDecimalBase = 10;
}  // namespace

std::string styled(const Json::Value& value) {
  Json::StyledWriter writer;
  return writer.write(value);
}

bool parse(const std::string& text, Json::Value* out) {
  json_reader::Options options;
  options.keep_partial_value = true;
  return json_reader::parse(text, options, out);
}

// The static null lets the function return a reference in every case. find is called only on
// objects, and it takes the key's end pointer, so no std::string is built.
const Json::Value& member(const Json::Value& object, const char* key) {
  static const Json::Value kNull;
  if (!object.isObject()) return kNull;
  const Json::Value* found = object.find(key, key + std::char_traits<char>::length(key));
  return found != nullptr ? *found : kNull;
}

std::string uint64ToString(uint64_t value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%" PRIu64, value);
  return buffer;
}

std::string intToString(int32_t value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%" PRId32, value);
  return buffer;
}

// "123x" gives 123. The guard value > (kMax - digit) / 10 holds exactly when value * 10 + digit
// would pass kMax, so "18446744073709551616" returns kMax instead of wrapping.
uint64_t parseUInt64(const std::string& text) {
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    uint64_t digit = static_cast<uint64_t>(c - '0');
    if (value > (kMax - digit) / kDecimalBase) return kMax;
    value = value * kDecimalBase + digit;
  }
  return value;
}

int32_t parseInt32(const std::string& text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    negative = text[pos] == '-';
    ++pos;
  }
  // kLimit is one above the largest int32, so "-2147483648" still negates to the smallest int32.
  // The clamp inside the loop keeps value in int64 range for any number of digits, and a positive
  // 2147483648 is cut to the largest int32 on return.
  constexpr int64_t kLimit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
  int64_t value = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    value = value * kDecimalBase + (text[pos] - '0');
    if (value > kLimit) value = kLimit;
  }
  if (negative) return static_cast<int32_t>(-value);
  return value > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                      : static_cast<int32_t>(value);
}

std::string asText(const Json::Value& v) { return v.isString() ? v.asString() : std::string(); }

int32_t asInt32(const Json::Value& v) {
  // Integral values, including reals such as 3.0, keep only their low 32 bits, so 4294967297 reads
  // as 1. Other in-range reals and booleans go through asInt, and null gives 0 there.
  if (v.isInt64()) return static_cast<int32_t>(static_cast<uint32_t>(v.asInt64()));
  if (v.isUInt64()) return static_cast<int32_t>(static_cast<uint32_t>(v.asUInt64()));
  if (v.isConvertibleTo(Json::intValue)) return v.asInt();
  return 0;
}

bool asFlag(const Json::Value& v) {
  // Strings are excluded on purpose, so the text "true" or "1" never sets a flag. Null reads as
  // false.
  return v.isConvertibleTo(Json::booleanValue) && !v.isString() ? v.asBool() : false;
}

uint64_t asUInt64Text(const Json::Value& v) {
  // The string path gives 42 for "42" and 0 for "-1". A plain unsigned number is also accepted; a
  // negative number or any other kind gives 0.
  if (v.isString()) return parseUInt64(v.asString());
  if (v.isUInt64()) return v.asUInt64();
  return 0;
}

void read(const Json::Value& object, const char* key, std::string* field) {
  if (object.isObject() && object.isMember(key)) *field = asText(member(object, key));
}

void read(const Json::Value& object, const char* key, int32_t* field) {
  if (object.isObject() && object.isMember(key)) *field = asInt32(member(object, key));
}

void read(const Json::Value& object, const char* key, bool* field) {
  if (object.isObject() && object.isMember(key)) *field = asFlag(member(object, key));
}

void readUInt64Text(const Json::Value& object, const char* key, uint64_t* field) {
  if (object.isObject() && object.isMember(key)) *field = asUInt64Text(member(object, key));
}

}  // namespace json_text
