/*
 * Tests conversion between jsoncpp values and PObject in both directions: toPObject fills a
 * PObject from a parsed Json::Value and reports refusal through its bool result and an error
 * string, while toJson writes a PObject out under WriteOptions. The helpers parse text with
 * jsoncpp's default reader and render output on one line, so expected JSON can be compared as
 * plain strings. The cases cover each kind, 64-bit integers written signed and unsigned, round
 * trips, nesting limits on both sides, and numbers that have no integer form. Every refused read
 * is checked to leave its target as it was.
 */
#include "common/json/pobject_json.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace {

// A failed parse fails the current test through EXPECT_TRUE rather than stopping it, and the value
// jsoncpp left is still returned, so the caller's own checks then run on it.
Json::Value parse(const std::string& text) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value value;
  std::string errors;
  EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << text << ": " << errors;
  return value;
}

// An empty indentation puts the whole value on one line with no spaces, e.g.
// {"a":{"b":1},"z":"last"}; the expected strings below depend on this form.
std::string compact(const Json::Value& json) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Json::writeString(builder, json);
}

// A 1 nested `levels` deep in arrays, or in objects under the key "a".
std::string nestedArrays(unsigned levels) { return std::string(levels, '[') + "1" + std::string(levels, ']'); }

// Opens one {"a": per level and closes with as many braces, so 2 levels give {"a":{"a":1}}.
std::string nestedObjects(unsigned levels) {
  std::string text;
  for (unsigned i = 0; i < levels; ++i) text += R"({"a":)";
  return text + "1" + std::string(levels, '}');
}

// The cursor walks down through operator["a"], which makes each map on the way, so 2 levels set
// root["a"]["a"] to bottom; 0 levels make root a copy of bottom itself.
PObject nestedMaps(unsigned levels, const PObject& bottom) {
  PObject root;
  PObject* cursor = &root;
  for (unsigned i = 0; i < levels; ++i) cursor = &(*cursor)["a"];
  *cursor = bottom;
  return root;
}

// Booleans come in as the integers 1 and 0, and a negative number keeps its 64-bit
// two's-complement pattern, so -1 prints as 18446744073709551615 and -9223372036854775808 as
// 9223372036854775808. Map keys print sorted, so "a" comes before "b" whatever the input order.
TEST(PObjectJson, ReadsEveryKind) {
  struct Case {
    const char* json;
    int type;
    const char* text;  // toJsonString of the result
  };
  const Case cases[] = {
      {"null", PObject::TYPE_NULL, "null"},
      {"true", PObject::TYPE_INTEGER, "1"},
      {"false", PObject::TYPE_INTEGER, "0"},
      {"0", PObject::TYPE_INTEGER, "0"},
      {"42", PObject::TYPE_INTEGER, "42"},
      {"-1", PObject::TYPE_INTEGER, "18446744073709551615"},
      {"-9223372036854775808", PObject::TYPE_INTEGER, "9223372036854775808"},
      {"9223372036854775807", PObject::TYPE_INTEGER, "9223372036854775807"},
      {"18446744073709551615", PObject::TYPE_INTEGER, "18446744073709551615"},
      {R"("text \"quoted\"")", PObject::TYPE_STRING, R"("text \"quoted\"")"},
      {R"("")", PObject::TYPE_STRING, R"("")"},
      {"[]", PObject::TYPE_ARRAY, "[]"},
      {R"([1, "x", null, [2]])", PObject::TYPE_ARRAY, R"([1, "x", null, [2]])"},
      {"{}", PObject::TYPE_MAP, "{}"},
      {R"({"b": {"c": [true]}, "a": 1})", PObject::TYPE_MAP, R"({"a": 1, "b": {"c": [1]}})"},
  };
  // Each case is checked for both its type tag and its rendered text, since either alone would
  // miss a wrong kind holding the right digits.
  for (const Case& c : cases) {
    PObject value;
    std::string error;
    ASSERT_TRUE(pobject_json::toPObject(parse(c.json), value, error)) << c.json << ": " << error;
    EXPECT_EQ(c.type, value.type()) << c.json;
    EXPECT_EQ(c.text, value.toJsonString()) << c.json;
  }
}

// A buffer is written as its byte count only, and both binary kinds as an object of file, offset
// and length; the hash algorithm appears only with digest_algorithm set, and send_hash appears in
// neither output.
TEST(PObjectJson, WritesEveryKind) {
  PObject buffer;
  PObject::buffer_type bytes;
  // assign reports success as 0; the assert stops the test before an unfilled buffer is written.
  ASSERT_EQ(0, bytes.assign("abcdef", 6));
  buffer = bytes;
  PObject binary;
  binary = PObject::binary_type{4, 9, "/tmp/x"};
  PObject binary_ex;
  // asBinaryEx turns the value into that kind and returns a reference, so the region is filled in
  // place.
  PObject::binary_ex_type& region = binary_ex.asBinaryEx();
  region.path = "/tmp/y";
  region.offset = 1;
  region.length = 2;
  region.hash_algorithm = "sha256";
  region.send_hash = "00ff";
  PObject array;
  array.asArray().push_back(PObject(7));
  array.asArray().push_back(PObject());
  PObject map;
  map["z"] = "last";
  map["a"]["b"] = 1;
  PObject empty_map;
  // Calling asMap or asArray alone gives the empty kinds, which write as {} and [] rather than
  // null.
  empty_map.asMap();
  PObject empty_array;
  empty_array.asArray();

  struct Case {
    const char* name;
    PObject value;
    const char* json;
  };
  const Case cases[] = {
      {"null", PObject(), "null"},
      {"integer", PObject(12345), "12345"},
      {"string", PObject("say \"hi\""), R"("say \"hi\"")"},
      {"array", array, "[7,null]"},
      {"empty array", empty_array, "[]"},
      {"map", map, R"({"a":{"b":1},"z":"last"})"},
      {"empty map", empty_map, "{}"},
      {"buffer", buffer, R"({"bytes":6})"},
      {"binary", binary, R"({"file":"/tmp/x","length":9,"offset":4})"},
      {"binary_ex", binary_ex, R"({"file":"/tmp/y","length":2,"offset":1})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.json, compact(pobject_json::toJson(c.value))) << c.name;
  }

  pobject_json::WriteOptions with_algorithm;
  with_algorithm.digest_algorithm = true;
  EXPECT_EQ(R"({"file":"/tmp/y","hash_algorithm":"sha256","length":2,"offset":1})",
            compact(pobject_json::toJson(binary_ex, with_algorithm)));
}

// By default a value with its top bit set is written as a negative JSON number; with
// signed_integers off it is written unsigned. For 0x8000000000000000 that gives
// -9223372036854775808 and 9223372036854775808, and reading either text gives back the same 64
// bits.
TEST(PObjectJson, SixtyFourBitIntegersBothWays) {
  struct Case {
    uint64_t number;
    const char* signed_json;    // the default: top bit set reads as negative
    const char* unsigned_json;  // signed_integers off
  };
  const Case cases[] = {
      {0, "0", "0"},
      {0xFFFFFFFFull, "4294967295", "4294967295"},
      {0x100000000ull, "4294967296", "4294967296"},
      {0x7FFFFFFFFFFFFFFFull, "9223372036854775807", "9223372036854775807"},
      {0x8000000000000000ull, "-9223372036854775808", "9223372036854775808"},
      {0xFFFFFFFFFFFFFFFFull, "-1", "18446744073709551615"},
  };
  pobject_json::WriteOptions as_unsigned;
  as_unsigned.signed_integers = false;
  for (const Case& c : cases) {
    // The cast picks the unsigned long long constructor, so every case starts from the same 64-bit
    // pattern.
    const PObject value(static_cast<unsigned long long>(c.number));
    EXPECT_EQ(c.signed_json, compact(pobject_json::toJson(value))) << c.number;
    EXPECT_EQ(c.unsigned_json, compact(pobject_json::toJson(value, as_unsigned))) << c.number;
    // Either text reads back to the same 64 bits.
    for (const char* text : {c.signed_json, c.unsigned_json}) {
      PObject back;
      std::string error;
      ASSERT_TRUE(pobject_json::toPObject(parse(text), back, error)) << text << ": " << error;
      EXPECT_TRUE(back.isInteger()) << text;
      EXPECT_EQ(c.number, back.asInteger()) << text;
    }
  }
}

// The id has its top bit set, so it travels as a negative JSON number and back. The key holding a
// NUL is built with an explicit length of 12 so that the string is not cut at the NUL.
TEST(PObjectJson, RoundTripKeepsNestedValues) {
  PObject value;
  value["name"] = "backup \"nightly\"\n";
  value["id"] = 0xFEDCBA9876543210ull;
  value["flags"].asArray().push_back(PObject(0));
  value["flags"].asArray().push_back(PObject(-2));
  value["nested"]["list"].asArray().push_back(PObject("x"));
  value["nested"]["none"] = PObject();
  value[std::string("key\0with nul", 12)] = "v";

  PObject back;
  std::string error;
  ASSERT_TRUE(pobject_json::toPObject(pobject_json::toJson(value), back, error)) << error;
  EXPECT_EQ(value.toJsonString(), back.toJsonString());
  // Members are compared as well as the rendered text.
  EXPECT_EQ(value.getMembers(), back.getMembers());
}

// Exactly kMaxDepth levels of arrays or of objects are read; one level more is refused with a
// message, and the target keeps its "kept" string.
TEST(PObjectJson, NestingIsCappedOnTheWayIn) {
  for (const std::string& text : {nestedArrays(pobject_json::kMaxDepth), nestedObjects(pobject_json::kMaxDepth)}) {
    PObject value;
    std::string error;
    EXPECT_TRUE(pobject_json::toPObject(parse(text), value, error)) << error;
  }
  for (const std::string& text :
       {nestedArrays(pobject_json::kMaxDepth + 1), nestedObjects(pobject_json::kMaxDepth + 1)}) {
    PObject value("kept");
    std::string error;
    EXPECT_FALSE(pobject_json::toPObject(parse(text), value, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ("kept", value.asString()) << "a refused value leaves the target alone";
  }
}

// Writing never refuses: past kMaxDepth the nesting is cut instead. With kMaxDepth + 10 levels,
// the walk passes kMaxDepth + 1 objects and then finds null where the rest was. With too_deep set,
// that string stands in for the cut part, and "bottom" never appears.
TEST(PObjectJson, NestingIsCutOffOnTheWayOut) {
  const PObject bottom("bottom");
  // A value at depth kMaxDepth is still written.
  const std::string whole = compact(pobject_json::toJson(nestedMaps(pobject_json::kMaxDepth, bottom)));
  EXPECT_NE(whole.find("bottom"), std::string::npos);

  const PObject deep = nestedMaps(pobject_json::kMaxDepth + 10, bottom);
  Json::Value json = pobject_json::toJson(deep);
  const Json::Value* cursor = &json;
  unsigned depth = 0;
  while (cursor->isObject()) {
    cursor = &(*cursor)["a"];
    ++depth;
  }
  EXPECT_EQ(pobject_json::kMaxDepth + 1, depth);
  EXPECT_TRUE(cursor->isNull());

  pobject_json::WriteOptions marked;
  marked.too_deep = "...";
  const std::string line = compact(pobject_json::toJson(deep, marked));
  EXPECT_EQ(line.find("bottom"), std::string::npos);
  EXPECT_NE(line.find(R"("...")"), std::string::npos);
}

// Fractions, exponent forms, and integers just outside both the unsigned 64-bit range (2^64) and
// the signed one (-2^63 - 1) are all refused, nested ones included, with an error naming "no
// message form" and the target untouched.
TEST(PObjectJson, RefusesNumbersWithoutAnIntegerForm) {
  for (const char* text : {"1.5", "[1, 2.25]", R"({"a": {"b": -0.5}})", "1e3", "18446744073709551616",
                           "-9223372036854775809"}) {
    PObject value("kept");
    std::string error;
    EXPECT_FALSE(pobject_json::toPObject(parse(text), value, error)) << text;
    EXPECT_NE(error.find("no message form"), std::string::npos) << text << ": " << error;
    EXPECT_EQ("kept", value.asString()) << text;
  }
}

}  // namespace
