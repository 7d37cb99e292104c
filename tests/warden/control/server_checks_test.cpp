/*
 * Tests checkServerVersion and GetCbID. checkServerVersion takes a version string, accepts 571 or
 * higher, and logs one line with the parsed value for each refusal. GetCbID succeeds only while
 * ConnectionHolder holds settings.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/warden/support/agent_fixture.h"
#include "warden/connection/connection_holder.h"
#include "warden/control/connection_store.h"
#include "warden/control/server_version.h"

namespace {

struct VersionCase {
  const char* text;
  int expected;
  const char* logged;  // the log line's values, or null when nothing is logged
};

// The cases show the parsing: leading spaces and a plus sign are skipped, reading stops at the
// first non-digit, text with no digits counts as 0, and values beyond int clamp, the negative one
// to -2147483648.
const VersionCase kVersionCases[] = {
    {"571", 0, nullptr},
    {"9999", 0, nullptr},
    {"  +571", 0, nullptr},
    {"0571", 0, nullptr},
    {"600abc", 0, nullptr},
    {"99999999999999999999999", 0, nullptr},
    {"570", -1, "Server version too old 570 < 571"},
    {"abc", -1, "Server version too old 0 < 571"},
    {"", -1, "Server version too old 0 < 571"},
    {"-571", -1, "Server version too old -571 < 571"},
    {" 57 1", -1, "Server version too old 57 < 571"},
    {"-99999999999999999999999", -1, "Server version too old -2147483648 < 571"},
};

class ServerChecksTest : public agent_test::AgentTest {};

TEST_F(ServerChecksTest, CheckServerVersion) {
  for (const VersionCase& c : kVersionCases) {
    EXPECT_EQ(c.expected, checkServerVersion(c.text)) << "'" << c.text << "'";
  }
  // Counts per distinct line, since abc and the empty string both log the same 0 < 571 line.
  std::map<std::string, int> expected_lines;
  int refused = 0;
  for (const VersionCase& c : kVersionCases) {
    if (c.logged == nullptr) continue;
    ++expected_lines[c.logged];
    ++refused;
  }
  for (const auto& line : expected_lines) {
    EXPECT_EQ(line.second, countLogLines(line.first)) << line.first;
  }
  // All six refusals log this prefix, and no accepted case does.
  EXPECT_EQ(refused, countLogLines("Server version too old"));
}

TEST_F(ServerChecksTest, GetCbIdNeedsAConnection) {
  std::string out = "untouched";
  // On failure out is left as it was.
  EXPECT_EQ(-1, GetCbID(out));
  EXPECT_EQ("untouched", out);

  ConnectionSetting connection;
  connection.server_name = "backup-host";
  connection.cb_id = "cb-0042";
  ConnectionHolder::getInstance().setSettings(connection, ProxySetting(), TunnelSetting());
  EXPECT_EQ(0, GetCbID(out));
  EXPECT_EQ("cb-0042", out);

  ConnectionHolder::getInstance().clear();
  out = "untouched";
  EXPECT_EQ(-1, GetCbID(out));
  EXPECT_EQ("untouched", out);
}

}  // namespace
