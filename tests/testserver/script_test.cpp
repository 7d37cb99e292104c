// Script files: what is accepted, what is refused.
#include <gtest/gtest.h>

#include <fstream>

#include "testserver/core/script.h"
#include "tests/common/tls/tls_test_support.h"

using testserver::ActionRule;
using testserver::Script;

namespace {

// The numeric build 580 is read back as the string "580". ruleFor lays the default rule under each
// action's own rule. Negative integers are kept inside an answer, and an action that was never
// scripted gets a rule with no answer.
TEST(Script, FullScriptIsRead) {
  Script script;
  std::string error;
  ASSERT_TRUE(Script::fromText(R"({
    "cb_id": "cb-9", "build": 580,
    "default": {"alive": 30},
    "actions": {
      "auth": {"error": {"code": 1004, "reason": "x"}, "delay_ms": 5},
      "long_poll": {"keep_alive": 2, "keep_alive_interval_ms": 10, "hold": true,
                    "answer": {"has_event": true, "ids": [1, -1]}},
      "pull_event": {"drop": true}, "get_log": {"truncate": false}
    }})",
                               script, error))
      << error;
  EXPECT_EQ(script.cb_id, "cb-9");
  EXPECT_EQ(script.build, "580");
  // long_poll does not set alive itself; the 30 comes from "default" through ruleFor.
  const ActionRule poll = script.ruleFor("long_poll");
  EXPECT_EQ(poll.alive->asInteger(), 30u);
  EXPECT_EQ(*poll.keep_alive, 2u);
  EXPECT_TRUE(*poll.hold);
  EXPECT_EQ((*poll.answer)["has_event"].asInteger(), 1u);
  // asInt64 reads back the -1 from "ids", which shows that negative integers survive inside an
  // answer.
  EXPECT_EQ((*poll.answer)["ids"][1].asInt64(), -1);
  const ActionRule auth = script.ruleFor("auth");
  EXPECT_EQ((*auth.error)["code"].asInteger(), 1004u);
  EXPECT_EQ(*auth.delay_ms, 5u);
  EXPECT_FALSE(auth.hold.has_value());
  EXPECT_TRUE(*script.ruleFor("pull_event").drop);
  EXPECT_FALSE(*script.ruleFor("get_log").truncate);
  // An unknown action name still yields a rule; its fields simply stay unset.
  EXPECT_FALSE(script.ruleFor("unknown").answer.has_value());
}

// Each text breaks one rule: it is not JSON, the top level is not an object, a top-level key is
// unknown, an action key is misspelled, delay_ms is -1 or 600001, keep_alive is 1001, pad_bytes is
// 1073741825 (2^30 + 1), hold is not a bool, answer is not a map or holds a fraction, an action is
// not a map, cb_id is not a string, or a key appears twice.
TEST(Script, BadScriptsAreRefusedWithAReason) {
  const char* cases[] = {
      "not json",
      "[]",
      R"({"unknown": 1})",
      R"({"actions": {"a": {"hlod": true}}})",
      R"({"actions": {"a": {"delay_ms": -1}}})",
      R"({"actions": {"a": {"delay_ms": 600001}}})",
      R"({"actions": {"a": {"keep_alive": 1001}}})",
      R"({"actions": {"a": {"pad_bytes": 1073741825}}})",
      R"({"actions": {"a": {"hold": 1}}})",
      R"({"actions": {"a": {"answer": [1]}}})",
      R"({"actions": {"a": {"answer": {"x": 1.5}}}})",
      R"({"actions": {"a": 3}})",
      R"({"cb_id": {}})",
      R"({"default": {"alive": 1}, "default": {"alive": 2}})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    Script script;
    std::string error;
    EXPECT_FALSE(Script::fromText(text, script, error));
    EXPECT_FALSE(error.empty());
  }
}

// 200 arrays nested inside an answer must be refused; this test checks only the refusal, not the
// text of the error.
TEST(Script, DeepNestingIsRefused) {
  std::string text = R"({"default": {"answer": {"a": )";
  for (int i = 0; i < 200; ++i) text += "[";
  for (int i = 0; i < 200; ++i) text += "]";
  text += "}}}";
  Script script;
  std::string error;
  EXPECT_FALSE(Script::fromText(text, script, error));
}

// The error for a file that cannot be read must contain its path, so the test searches it for
// "none.json".
TEST(Script, FilesAreReadAndMissingFilesReported) {
  tls_test::TempDir dir;
  const std::string path = dir.file("script.json");
  std::ofstream(path) << R"({"cb_id": "from-file"})";
  Script script;
  std::string error;
  ASSERT_TRUE(Script::fromFile(path, script, error)) << error;
  EXPECT_EQ(script.cb_id, "from-file");
  EXPECT_FALSE(Script::fromFile(dir.file("none.json"), script, error));
  EXPECT_NE(error.find("none.json"), std::string::npos);
}

// overlay copies only the fields that are set in over: alive stays 30, delay_ms changes from 10 to
// 20, and drop, unset in base, becomes true.
TEST(Script, OverlayReplacesOnlySetFields) {
  ActionRule base;
  base.alive = PObject(30);
  base.delay_ms = 10;
  ActionRule over;
  over.delay_ms = 20;
  over.drop = true;
  base.overlay(over);
  EXPECT_EQ(base.alive->asInteger(), 30u);
  EXPECT_EQ(*base.delay_ms, 20u);
  EXPECT_TRUE(*base.drop);
}

}  // namespace
