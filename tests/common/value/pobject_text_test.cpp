/*
 * Pins the text forms of PObject: toString, toJsonString, EscapeJsonString and toPrettyString. The
 * JSON form escapes string values only, never map keys or the paths inside the binary kinds.
 * Buffers print only their length, not their bytes. The pretty form starts with a newline, indents
 * by four spaces per level and keeps empty containers on one line.
 */
#include "common/value/pobject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

PObject Text(const std::string& s) { return PObject(s); }

TEST(PObjectText, PlainAndJsonFormsOfEveryKind) {
  PObject empty_array;
  empty_array.asArray();
  PObject array;
  array.asArray().push_back(PObject(1));
  array.asArray().push_back(PObject("x"));
  array.asArray().push_back(PObject());
  PObject empty_map;
  empty_map.asMap();
  PObject map;
  map["b"].asArray().push_back(PObject(2));
  map["a"] = 1;
  map["q\"key"] = "v";
  PObject binary;
  binary = PObject::binary_type{1, 2, "/tmp/a b\"c"};
  PObject binary_ex;
  PObject::binary_ex_type& ex = binary_ex.asBinaryEx();
  ex.offset = 3;
  ex.length = 4;
  ex.path = "p";
  ex.send_hash = "ab";
  ex.recv_hash = "cd";
  ex.hash_algorithm = "md5";
  PObject buffer;
  buffer.asBuffer().assign("\"{}\x01z", 5);

  struct Case {
    const char* name;
    PObject value;
    std::string plain;
    std::string json;
  };
  // toString writes string values raw between quotes, while toJsonString escapes them. Map keys
  // and binary paths stay raw in both forms, so those rows match in both columns.
  const Case cases[] = {
      {"null", PObject(), "null", "null"},
      {"integer", PObject(4294967296ULL), "4294967296", "4294967296"},
      {"max integer", PObject(~0ULL), "18446744073709551615", "18446744073709551615"},
      {"string", Text("ab"), "\"ab\"", "\"ab\""},
      {"quote", Text("a\"b"), "\"a\"b\"", "\"a\\\"b\""},
      {"control byte", Text("\x01"), "\"\x01\"", "\"\\u0001\""},
      {"empty array", empty_array, "[]", "[]"},
      {"array", array, "[1, \"x\", null]", "[1, \"x\", null]"},
      {"empty map", empty_map, "{}", "{}"},
      {"map, keys never escaped", map, "{\"a\": 1, \"b\": [2], \"q\"key\": \"v\"}",
       "{\"a\": 1, \"b\": [2], \"q\"key\": \"v\"}"},
      {"binary", binary, "{\"offset\": 1, \"length\": 2, \"path\": \"/tmp/a b\"c\"}",
       "{\"offset\": 1, \"length\": 2, \"path\": \"/tmp/a b\"c\"}"},
      {"binary_ex", binary_ex,
       "{\"offset\": 3, \"length\": 4, \"path\": \"p\", \"send_hash\": \"ab\", "
       "\"recv_hash\": \"cd\", \"hash_algo\": \"md5\"}",
       "{\"offset\": 3, \"length\": 4, \"path\": \"p\", \"send_hash\": \"ab\", "
       "\"recv_hash\": \"cd\", \"hash_algo\": \"md5\"}"},
      {"buffer bytes never printed", buffer, "{\"data_length\": 5}", "{\"data_length\": 5}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.plain, c.value.toString()) << c.name;
    EXPECT_EQ(c.json, c.value.toJsonString()) << c.name;
  }
}

TEST(PObjectText, EscapeJsonStringMapsControlBytesOnly) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"\f\b\t\n\r", "\\f\\b\\t\\n\\r"},
      {"\"\\", "\\\"\\\\"},
      {std::string("\0", 1), "\\u0000"},
      {"\x1F", "\\u001F"},
      {"\x0B", "\\u000B"},
      {"\x7F", "\x7F"},
      {"\xC3\xA9\xFF", "\xC3\xA9\xFF"},
      {"a/b", "a/b"},
      {"", ""},
  };
  // EscapeJsonString works only on its argument, so any object can be used to call it.
  const PObject any;
  for (const Case& c : cases) {
    EXPECT_EQ(c.out, any.EscapeJsonString(c.in)) << c.out;
  }
}

TEST(PObjectText, PrettyFormIndentsByFourAndKeepsEmptyContainersTogether) {
  PObject v;
  v["arr"].asArray().push_back(PObject(1));
  v["arr"].asArray().push_back(PObject(2));
  v["m"].asMap();
  v["s"] = "a b";
  // Each element goes on its own line one level deeper, followed by its comma. The empty map stays
  // as {} on its member's line.
  const std::string expected =
      "\n"
      "{\n"
      "    \"arr\": [\n"
      "        1,\n"
      "        2\n"
      "    ],\n"
      "    \"m\": {},\n"
      "    \"s\": \"a b\"\n"
      "}";
  EXPECT_EQ(expected, v.toPrettyString());
}

TEST(PObjectText, PrettyFormOfScalarsAndEmptyContainers) {
  PObject empty_array;
  empty_array.asArray();
  // Scalars and empty containers get the leading newline and nothing else.
  EXPECT_EQ("\nnull", PObject().toPrettyString());
  EXPECT_EQ("\n7", PObject(7).toPrettyString());
  EXPECT_EQ("\n[]", empty_array.toPrettyString());
}

TEST(PObjectText, PrettyFormSurvivesQuotesInsideStrings) {
  // A raw quote flips the in-quotes state, so the layout of what follows is off; it must
  // still end and never indent by a negative amount.
  PObject v;
  v["s"] = "\"}}]]";
  EXPECT_EQ("\n{\n    \"s\": \"\"\n}\n}\n]\n]\"}", v.toPrettyString());
}

}  // namespace
