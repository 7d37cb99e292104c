// Reading JSON from outside: every fault, deep nesting included, is a refusal with its place,
// never an exception.
#include "common/json/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nested(int levels, const std::string& inner = "1") {
  return std::string(static_cast<size_t>(levels), '[') + inner + std::string(static_cast<size_t>(levels), ']');
}

struct RefusedCase {
  const char* name;
  std::string text;
  json_reader::Options options;
  std::string error;
};

json_reader::Options depth(int levels) {
  json_reader::Options options;
  options.max_depth = levels;
  return options;
}

json_reader::Options strict() {
  json_reader::Options options;
  options.reject_duplicate_keys = true;
  options.reject_trailing_text = true;
  return options;
}

class JsonReaderRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(JsonReaderRefuses, WithOneLineThatSaysWhereAndLeavesTheValue) {
  Json::Value value("untouched");
  std::string error;
  EXPECT_FALSE(json_reader::parse(GetParam().text, GetParam().options, &value, &error));
  EXPECT_EQ(GetParam().error, error);
  EXPECT_EQ(Json::Value("untouched"), value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderRefuses,
    ::testing::Values(
        RefusedCase{"deep", nested(100), depth(16), "line 1, column 17: nested deeper than 16 levels"},
        RefusedCase{"deep_objects", "{\"a\":\n {\"b\": {\"c\": 1}}}", depth(2),
                    "line 2, column 8: nested deeper than 2 levels"},
        RefusedCase{"deep_past_jsoncpps_own_limit", nested(5000), {}, "line 1, column 65: nested deeper than 64 levels"},
        RefusedCase{"syntax", "{\"a\": [1 2]}", {}, "line 1, column 10: Missing ',' or ']' in array declaration"},
        RefusedCase{"empty", "", {}, "line 1, column 1: Syntax error: value, object or array expected."},
        RefusedCase{"duplicate_key", "{\"a\": 1,\n \"a\": 2}", strict(), "line 2, column 2: Duplicate key: 'a'"},
        RefusedCase{"trailing_text", "{} x", strict(), "line 1, column 4: Extra non-whitespace after JSON value."},
        RefusedCase{"second_value", "{}\n{}", strict(), "line 2, column 1: Extra non-whitespace after JSON value."},
        // jsoncpp alone reads a NUL byte as the end of the text, and one in a string as a character
        RefusedCase{"nul_after_the_value", std::string("{}\n\0x", 5), strict(),
                    "line 2, column 1: a NUL byte, which JSON text never holds"},
        RefusedCase{"nul_in_a_string", std::string("{\"a\": \"b\0c\"}", 12), strict(),
                    "line 1, column 9: a NUL byte, which JSON text never holds"}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) { return std::string(param.param.name); });

// Brackets inside strings and comments are no nesting; the deepest allowed nesting reads.
TEST(JsonReader, CountsOnlyTheBracketsOfValues) {
  Json::Value value;
  std::string error;
  const std::string text = "// [[[[\n{\"a\": \"[[[[\\\"[[\", /* {{{{ */ \"b\": [[1]]}";
  ASSERT_TRUE(json_reader::parse(text, depth(3), &value, &error)) << error;
  EXPECT_EQ("[[[[\"[[", value["a"].asString());
  EXPECT_EQ(1, value["b"][0][0].asInt());
  EXPECT_TRUE(json_reader::parse(nested(16), depth(16), &value, &error)) << error;
  EXPECT_FALSE(json_reader::parse(nested(16, "{}"), depth(16), &value, &error));
}

// Without the strict options a later key wins and trailing text is left alone, as jsoncpp does.
TEST(JsonReader, LenientByDefault) {
  Json::Value value;
  ASSERT_TRUE(json_reader::parse("{\"a\": 1, \"a\": 2} x", {}, &value));
  EXPECT_EQ(2, value["a"].asInt());
}

}  // namespace
