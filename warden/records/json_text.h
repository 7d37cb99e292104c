#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

// The JSON conventions of the texts that the service stores and sends: written with jsoncpp's
// styled writer; an unsigned 64-bit number is a string of its decimal text, a 32-bit integer a
// JSON number, a flag a JSON boolean. The readers are lenient: a member of an unexpected kind
// reads as its default instead of making jsoncpp throw.
namespace json_text {

// jsoncpp's styled text of `value` (object members in key order, ends with a line feed).
std::string styled(const Json::Value& value);

// Parses `text` into *out (json_reader.h). What was read before an error stays in *out; false
// on any error, also nesting deeper than 64 levels (then *out is untouched).
bool parse(const std::string& text, Json::Value* out);

// The member `key` of `object`, or a null value when `object` is not an object or lacks it.
const Json::Value& member(const Json::Value& object, const char* key);

// Unsigned decimal text, no sign, no leading zeros.
std::string uint64ToString(uint64_t value);
// Signed decimal text.
std::string intToString(int32_t value);
// The value of the leading decimal digits of `text` (saturating at the largest value); 0 when
// it does not start with a digit.
uint64_t parseUInt64(const std::string& text);
// An optional sign and the leading decimal digits, clamped to the 32-bit range; 0 without digits.
int32_t parseInt32(const std::string& text);

// Lenient conversions of one value.
std::string asText(const Json::Value& v);   // strings; "" for every other kind
int32_t asInt32(const Json::Value& v);      // numbers and flags (low 32 bits); else 0
bool asFlag(const Json::Value& v);          // flags and numbers (non-zero); else false
uint64_t asUInt64Text(const Json::Value& v);  // decimal string or unsigned number; else 0

// Assign *field from object[key] only when the member exists (records that are read keep
// their defaults for absent members).
void read(const Json::Value& object, const char* key, std::string* field);
void read(const Json::Value& object, const char* key, int32_t* field);
void read(const Json::Value& object, const char* key, bool* field);
void readUInt64Text(const Json::Value& object, const char* key, uint64_t* field);

}  // namespace json_text
