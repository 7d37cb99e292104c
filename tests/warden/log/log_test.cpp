/*
 * Checks the file logger end to end. Each fixture test writes a level file, calls
 * Logger::Initialize on a log file in a temporary folder and logs through the WLOG macros. It then
 * reads the file back with the time stamps cut off and compares the lines. SetUp must call
 * Initialize before any macro runs, and TearDown calls Logger::Destroy so the next test can
 * initialize again. Separate tests cover the base-name and level-word helpers and debugPrint's
 * direct write to standard error.
 */
#include "warden/log/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

// A fresh temporary folder with a log file and a level file that turns DEBUG on for the
// components the tests use; the logger is stopped and the folder removed at the end.
class WardenLog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The level file gives wlog_test level 7 and wlog_quiet level 3; with 3, the second test
    // expects wlog_quiet's ERROR lines to pass and its INFO lines to be hidden.
    std::ofstream(dir_.file("service.debug")) << "wlog_test = 7\nwlog_quiet = 3\n";
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir_.file("log.txt"),
                                    dir_.file("service.debug"), 5, Logger::ThreadSafe));
  }
  void TearDown() override { Logger::Destroy(); }

  // The lines of the log file without their 16-character time stamps.
  std::vector<std::string> Messages() {
    std::ifstream in(dir_.file("log.txt"));
    std::vector<std::string> out;
    // substr(kStamp) throws std::out_of_range on any line shorter than 16 characters, so every
    // logged line is expected to start with a full stamp.
    for (std::string line; std::getline(in, line);) out.push_back(line.substr(kStamp));
    return out;
  }

  static constexpr size_t kStamp = 16;
  testsupport::TempDir dir_;
};

TEST_F(WardenLog, LinesCarryLevelWordFileNameAndLine) {
  // __LINE__ + 1 is the line of the first macro call, so each later call expects line plus its
  // offset; a line inserted between the calls would shift every expected number.
  const int line = __LINE__ + 1;
  WLOG_ERROR("wlog_test", "Cannot handle event of type '%s'\n", "get_log");
  WLOG_CRIT("wlog_test", "crit %d\n", -5);
  WLOG_WARNING("wlog_test", "warning %u\n", 7u);
  WLOG_INFO("wlog_test", "info %llu\n", 18446744073709551615ULL);
  // Even without a trailing line feed this message becomes its own line, so getline yields exactly
  // five lines.
  WLOG_DEBUG("wlog_test", "no line feed");
  const std::string prefix = " log_test.cpp (";
  std::vector<std::string> lines = Messages();
  ASSERT_EQ(5u, lines.size());
  EXPECT_EQ("[ERROR]" + prefix + std::to_string(line) + "): Cannot handle event of type 'get_log'",
            lines[0]);
  EXPECT_EQ("[CRIT]" + prefix + std::to_string(line + 1) + "): crit -5", lines[1]);
  EXPECT_EQ("[WARNING]" + prefix + std::to_string(line + 2) + "): warning 7", lines[2]);
  EXPECT_EQ("[INFO]" + prefix + std::to_string(line + 3) + "): info 18446744073709551615",
            lines[3]);
  EXPECT_EQ("[DEBUG]" + prefix + std::to_string(line + 4) + "): no line feed", lines[4]);
}

TEST_F(WardenLog, ComponentLevelSuppressesLinesAndTextIsNotAFormat) {
  WLOG_INFO("wlog_quiet", "hidden\n");
  // The argument text holds %s and %n, which must come out literally: the logger treats the
  // already formatted text as data, not as a second format string.
  WLOG_ERROR("wlog_quiet", "shown %s\n", "100% sure %s %n");
  // Non-ASCII UTF-8 in an argument must pass through byte for byte.
  WLOG_INFO("wlog_test", "folder %s\n", "C:\\Данные\\数据");
  std::vector<std::string> lines = Messages();
  ASSERT_EQ(2u, lines.size());
  EXPECT_NE(std::string::npos, lines[0].find("): shown 100% sure %s %n"));
  EXPECT_NE(std::string::npos, lines[1].find("): folder C:\\Данные\\数据"));
}

TEST(WardenLogHelpers, BaseNameAndLevelWords) {
  EXPECT_STREQ("a.cpp", wlog::baseName("/x/y/a.cpp"));
  EXPECT_STREQ("a.cpp", wlog::baseName("C:\\src\\a.cpp"));
  EXPECT_STREQ("a.cpp", wlog::baseName("a.cpp"));
  // A path ending in a separator yields an empty base name, not the folder name.
  EXPECT_STREQ("", wlog::baseName("dir/"));
  EXPECT_STREQ("ERROR", wlog::levelWord(Logger::L_ERR));
  EXPECT_STREQ("DEBUG", wlog::levelWord(Logger::L_DEBUG));
}

TEST(WardenDebugPrint, WritesToStandardError) {
  testing::internal::CaptureStderr();
  wlog::debugPrint("ws-service(%d)Bind port %d success\n", 12, 49152);
  EXPECT_EQ("ws-service(12)Bind port 49152 success\n", testing::internal::GetCapturedStderr());
}

}  // namespace
