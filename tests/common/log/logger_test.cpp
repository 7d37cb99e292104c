/*
 * Tests the process-wide Logger through its static calls: Initialize with a type, log path, level
 * file, copy count and thread mode, then LogMsg, IsNeedToLog, GetCompLevel, Silence and Destroy.
 * Most tests log to a file in a temporary folder and read it back, stripping each 16-character
 * time stamp with a regular expression that also checks its C-locale shape. They cover
 * per-component levels from a level file, what a restart keeps, stamping and appending, escaping
 * of control characters, silencing, file mode and close-on-exec, behaviour after Destroy or a
 * failed Initialize, locale independence, the standard-error types and refusal of planted files.
 */
#include "common/log/logger.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/common/log/log_test_util.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace {

using logtest::ReadLines;
using testsupport::readFile;
using testsupport::writeFile;

// Month abbreviations are the English ones the C locale prints, and seconds allow 60; group 2 is
// the message after the stamp and its blank.
const std::regex kStampedLine("^(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                              "[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] (.*)$");

// Each test starts the logger on a file of its own and stops it at the end. Component names
// are unique per test because the level map outlives a restart of the logger.
class LoggerFile : public ::testing::Test {
 protected:
  void TearDown() override { Logger::Destroy(); }

  // An empty level_text passes an empty level path, so no level file is read.
  int Start(const std::string& level_text) {
    std::string level_path;
    if (!level_text.empty()) {
      level_path = dir_.file("service.debug");
      writeFile(level_path, level_text);
    }
    return Logger::Initialize(Logger::FILE_LOGGER, log_path_, level_path, 50, Logger::ThreadSafe);
  }

  // Message texts of the log file, without their time stamps.
  std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    for (const std::string& line : ReadLines(log_path_)) {
      std::smatch m;
      EXPECT_TRUE(std::regex_match(line, m, kStampedLine)) << line;
      // A line that fails the pattern is kept whole after the failed expectation, so the
      // comparison below still shows it.
      messages.push_back(m.size() > 2 ? m[2].str() : line);
    }
    return messages;
  }

  testsupport::TempDir dir_;
  std::string log_path_ = dir_.file("log.txt");
};

TEST_F(LoggerFile, ComponentLevelsDecideWhichLinesAreWritten) {
  // These values show how levels are read: quotes are stripped, a leading sign and digits count,
  // trailing text is ignored, and a value without digits gives 0.
  ASSERT_EQ(0, Start("# levels\n"
                     "lv_verbose = 7\n"
                     "lv_quiet = '2'\n"
                     "lv_word = high\n"
                     "lv_signed = +5\n"
                     "lv_trailing = 6x\n"));
  struct Case {
    const char* component;
    int level;
  };
  const Case cases[] = {
      {"lv_verbose", 7}, {"lv_quiet", 2},  {"lv_word", 0},           {"lv_signed", 5},
      {"lv_trailing", 6}, {"lv_unlisted", 4}, {"default_component", 4},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(c.level, Logger::GetCompLevel(c.component)) << c.component;
    for (int level = Logger::L_EMERG; level <= Logger::L_DEBUG; ++level) {
      auto l = static_cast<Logger::Level>(level);
      // A line is written exactly when its level number is at most the component's level, and
      // IsNeedToLog must agree.
      EXPECT_EQ(level <= c.level, Logger::IsNeedToLog(l, c.component)) << c.component << level;
      Logger::LogMsg(l, c.component, "%s at %d\n", c.component, level);
      if (level <= c.level) {
        expected.push_back(std::string(c.component) + " at " + std::to_string(level));
      }
    }
  }
  // All components share one file, so the written lines must follow the call order.
  EXPECT_EQ(expected, Messages());
}

TEST_F(LoggerFile, RestartKeepsLevelsButResetsTheDefaultComponent) {
  ASSERT_EQ(0, Start("default_component = 7\nrs_first = 6\n"));
  EXPECT_EQ(7, Logger::GetCompLevel("default_component"));
  Logger::Destroy();
  ASSERT_EQ(0, Start("rs_second = 1\n"));
  // The restart resets default_component to 4 because the new file does not name it, yet rs_first
  // keeps the 6 from the earlier file.
  EXPECT_EQ(4, Logger::GetCompLevel("default_component"));
  EXPECT_EQ(6, Logger::GetCompLevel("rs_first"));
  EXPECT_EQ(1, Logger::GetCompLevel("rs_second"));
  // A second start without Destroy in between works the same way.
  ASSERT_EQ(0, Start("rs_third = 3\n"));
  EXPECT_EQ(6, Logger::GetCompLevel("rs_first"));
  EXPECT_EQ(3, Logger::GetCompLevel("rs_third"));
  Logger::LogMsg(Logger::L_ERR, "rs_third", "after restart\n");
  // The file holds only this line, so none of the three starts wrote a line of its own.
  EXPECT_EQ((std::vector<std::string>{"after restart"}), Messages());
}

TEST_F(LoggerFile, BrokenOrMissingLevelFileLeavesEveryComponentAtFour) {
  // The key-alone line rejects the whole level file, so even bl_valid before it is not applied.
  ASSERT_EQ(0, Start("bl_valid = 7\nbl_key_alone\n"));
  EXPECT_EQ(4, Logger::GetCompLevel("bl_valid"));
  EXPECT_EQ(4, Logger::GetCompLevel("default_component"));
  Logger::Destroy();
  // A missing level file does not make Initialize fail.
  ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, log_path_, dir_.file("missing.debug"), 50,
                                  Logger::ThreadSafe));
  EXPECT_EQ(4, Logger::GetCompLevel("bl_valid"));
}

TEST_F(LoggerFile, LinesAreStampedAndEndedAndTheFileIsAppended) {
  // The earlier line must survive: the log is appended to, not truncated.
  writeFile(log_path_, "Jan 01 00:00:00 earlier line\n");
  ASSERT_EQ(0, Start(""));
  // A message without a final newline still ends its line, and %llu carries the largest unsigned
  // 64-bit value.
  Logger::LogMsg(Logger::L_ERR, "default_component", "[ERROR] %s (%d): no newline %llu",
                 "file.cpp", 12, 18446744073709551615ULL);
  Logger::LogMsg(Logger::L_WARNING, "default_component", "folder '%s'\n",
                 "\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0");
  // An empty message still yields a stamped line with empty text.
  Logger::LogMsg(Logger::L_WARNING, "default_component", "%s", "");
  EXPECT_EQ((std::vector<std::string>{
                "earlier line",
                "[ERROR] file.cpp (12): no newline 18446744073709551615",
                "folder '\xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0'",
                "",
            }),
            Messages());
}

// Text from outside (a request's action, a server's reason) must never forge a line of its own.
TEST_F(LoggerFile, ControlCharactersInTheMessageAreEscapedOnOneLine) {
  ASSERT_EQ(0, Start(""));
  struct Case {
    std::string value;
    std::string logged;
  };
  // A newline or control character inside the text becomes a backslash escape (\n, \r, \t, or \x
  // with two lowercase hex digits, DEL included); bytes from 0x80 up, valid UTF-8 or not, pass
  // unchanged.
  const Case cases[] = {
      {"get_status\nJan 01 00:00:00 [ERROR] forged", "get_status\\nJan 01 00:00:00 [ERROR] forged"},
      {"a\x1b[31mred", "a\\x1b[31mred"},
      {"cr\rtab\tdel\x7f", "cr\\rtab\\tdel\\x7f"},
      {"c0 \x01\x1f", "c0 \\x01\\x1f"},
      {"utf8 \xD0\x9F \xff raw", "utf8 \xD0\x9F \xff raw"},
      {"two\n\n", "two\\n\\n"},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    Logger::LogMsg(Logger::L_ERR, "default_component", "action '%s'\n", c.value.c_str());
    expected.push_back("action '" + c.logged + "'");
  }
  // A newline that ends the formatted text is the line's end and is not escaped, even when it
  // comes from the argument.
  Logger::LogMsg(Logger::L_ERR, "default_component", "%s", "ends in its own line feed\n");
  expected.push_back("ends in its own line feed");
  EXPECT_EQ(expected, Messages());
}

TEST_F(LoggerFile, ASilencedComponentWritesNothingWhateverItsLevel) {
  // Silence is called before Initialize and still overrides the level file's 7 for this component
  // only.
  Logger::Silence("sl_muted");
  ASSERT_EQ(0, Start("sl_muted = 7\nsl_other = 7\n"));
  EXPECT_EQ(Logger::kSilencedLevel, Logger::GetCompLevel("sl_muted"));
  EXPECT_FALSE(Logger::IsNeedToLog(Logger::L_EMERG, "sl_muted"));
  Logger::LogMsg(Logger::L_EMERG, "sl_muted", "[ERROR] stream(1): Error stack: a.b\n");
  Logger::LogMsg(Logger::L_DEBUG, "sl_other", "still written\n");
  EXPECT_EQ((std::vector<std::string>{"still written"}), Messages());
}

TEST_F(LoggerFile, LogFileIsPrivateAndNotInherited) {
  ASSERT_EQ(0, Start(""));
  struct stat st {};
  ASSERT_EQ(0, stat(log_path_.c_str(), &st));
  // Owner read and write only, compared on the permission bits.
  EXPECT_EQ(0600u, st.st_mode & 0777u);

  int found = 0;
  // Walks this process's descriptors through /proc and follows each link; exactly one must point
  // at the log, and it must carry FD_CLOEXEC so child processes do not inherit it.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    auto target = std::filesystem::read_symlink(entry.path(), ec);
    // Links that cannot be read are skipped, as are descriptors for other files.
    if (ec || target.string() != log_path_) continue;
    int fd = std::stoi(entry.path().filename().string());
    int flags = fcntl(fd, F_GETFD);
    EXPECT_NE(-1, flags);
    EXPECT_TRUE(flags & FD_CLOEXEC);
    ++found;
  }
  EXPECT_EQ(1, found);
}

TEST_F(LoggerFile, DestroyDropsLinesUntilTheNextStart) {
  ASSERT_EQ(0, Start(""));
  Logger::LogMsg(Logger::L_ERR, "default_component", "before\n");
  Logger::Destroy();
  // After Destroy no level is needed, not even the most urgent, and LogMsg writes nothing.
  EXPECT_FALSE(Logger::IsNeedToLog(Logger::L_EMERG, "default_component"));
  Logger::LogMsg(Logger::L_EMERG, "default_component", "dropped\n");
  EXPECT_EQ((std::vector<std::string>{"before"}), Messages());

  ASSERT_EQ(0, Start(""));
  EXPECT_TRUE(Logger::IsNeedToLog(Logger::L_EMERG, "default_component"));
  Logger::LogMsg(Logger::L_ERR, "default_component", "after\n");
  // Starting again appends to the same file after the earlier line.
  EXPECT_EQ((std::vector<std::string>{"before", "after"}), Messages());
}

TEST_F(LoggerFile, UnopenableFileLeavesTheLoggerOff) {
  // A log in a folder that does not exist fails, and the folders are not created.
  EXPECT_EQ(-1, Logger::Initialize(Logger::FILE_LOGGER, dir_.file("no/such/dir/log.txt"), "", 50,
                                   Logger::ThreadSafe));
  EXPECT_FALSE(Logger::IsNeedToLog(Logger::L_EMERG, "default_component"));
  Logger::LogMsg(Logger::L_EMERG, "default_component", "dropped\n");
  // An empty log path fails as well, and the logger stays off.
  EXPECT_EQ(-1, Logger::Initialize(Logger::FILE_LOGGER, "", "", 50, Logger::ThreadSafe));
  EXPECT_FALSE(Logger::IsNeedToLog(Logger::L_EMERG, "default_component"));
  EXPECT_FALSE(std::filesystem::exists(dir_.file("no")));
}

// Compiles a locale whose month names all differ from the C locale's into the temp folder.
bool UseRussianLocale(const std::string& folder) {
  const char* kName = "ru_RU.UTF-8";
  if (setlocale(LC_ALL, kName) != nullptr) return true;
  // Its exit code says little: localedef warns (and exits 1) where it still builds the locale.
  testsupport::runProgram({"localedef", "-i", "ru_RU", "-f", "UTF-8", folder + "/" + kName});
  // LOCPATH makes setlocale look for the locale in the folder where localedef just built it.
  setenv("LOCPATH", folder.c_str(), 1);
  return setlocale(LC_ALL, kName) != nullptr;
}

TEST_F(LoggerFile, TimeStampIgnoresTheProcessLocale) {
  // LOCPATH is cleared before skipping so it does not reach later tests.
  if (!UseRussianLocale(dir_.path())) {
    unsetenv("LOCPATH");
    GTEST_SKIP() << "no non-C locale available";
  }
  time_t now = time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  char month[64];
  strftime(month, sizeof(month), "%b", &local);
  // The month name must contain a byte no C-locale month name has, proving setlocale took effect.
  EXPECT_NE(std::string::npos, std::string(month).find('\xD0')) << "locale not in effect";

  ASSERT_EQ(0, Start(""));
  Logger::LogMsg(Logger::L_ERR, "default_component", "localized\n");
  // Back to the C locale and default LOCPATH before reading, so later tests run unlocalized;
  // Messages then checks the stamp written under the other locale against English month names.
  setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
  EXPECT_EQ((std::vector<std::string>{"localized"}), Messages());
}

// Lines of the standard-stream types, caught by pointing descriptor 2 at a file.
TEST(LoggerStreams, StandardErrorTypesStampOrPassTheTextThrough) {
  testsupport::TempDir dir;
  struct Case {
    Logger::Type type;
    void (*log)();
    bool stamped;
    std::string text;
  };
  // The stderr type stamps the line and adds a missing newline; the syslog type is expected to
  // reach descriptor 2 as formatted, unstamped, with no newline added.
  const Case cases[] = {
      {Logger::STDERR_LOGGER, [] { Logger::LogMsg(Logger::L_ERR, "default_component", "stamped %d", 1); },
       true, "stamped 1\n"},
      {Logger::SYSLOG_LOGGER, [] { Logger::LogMsg(Logger::L_ERR, "default_component", "raw %d", 1); },
       false, "raw 1"},
      {Logger::SYSLOG_LOGGER,
       [] { Logger::LogMsg(Logger::L_ERR, "default_component", "raw line %d\n", 1); }, false,
       "raw line 1\n"},
  };
  for (const Case& c : cases) {
    std::string path = dir.file("stderr.txt");
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    // Pending stderr output is flushed first so it stays out of the capture file; dup keeps the
    // real descriptor 2 for restoring.
    fflush(stderr);
    int saved = dup(STDERR_FILENO);
    dup2(file, STDERR_FILENO);
    close(file);

    ASSERT_EQ(0, Logger::Initialize(c.type, "", "", 50, Logger::ThreadSafe));
    c.log();
    // Destroy and flush before restoring, so every byte the logger wrote reaches the file.
    Logger::Destroy();
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);

    std::string written = readFile(path);
    if (c.stamped) {
      ASSERT_GE(written.size(), logtest::kStampLength) << c.text;
      // The final newline is dropped because '.' in the pattern does not match it.
      EXPECT_TRUE(std::regex_match(written.substr(0, written.size() - 1), kStampedLine)) << written;
      written = written.substr(logtest::kStampLength);
    }
    EXPECT_EQ(c.text, written) << c.text;
  }
}

}  // namespace

namespace logger_planted_test {
namespace {

// Owner given to a planted file; that case runs only as root, whose uid 0 differs from this one.
constexpr uid_t kOtherUid = 65534;

// What another user may have left at the log's or the level file's name while the folder stood
// open: the log refuses it (errno says why) and leaves it as it was; the level file is not read
// and never waited on, so every component keeps the default level.
TEST(LoggerPlanted, APlantedLogIsRefusedAndAPlantedLevelFileIsNotRead) {
  testsupport::TempDir dir;
  const std::string outside = dir.file("outside");
  ASSERT_TRUE(writeFile(outside, "pl_planted = 7\n"));
  // Three things that can sit at a name: a FIFO, a link to the outside file, or a regular file
  // owned by kOtherUid.
  enum class Plant { kFifo, kLink, kForeignFile };
  const auto plant = [&outside](Plant how, const std::string& at) {
    switch (how) {
      case Plant::kFifo:
        return ::mkfifo(at.c_str(), 0600) == 0;
      case Plant::kLink:
        return ::symlink(outside.c_str(), at.c_str()) == 0;
      case Plant::kForeignFile:
        // The file is written first, then given away; both must succeed for the plant to count.
        return writeFile(at, "pl_planted = 7\n") && ::chown(at.c_str(), kOtherUid, kOtherUid) == 0;
    }
    return false;
  };
  struct Case {
    const char* name;
    Plant plant;
    int error;  // of the log's open
  };
  const Case cases[] = {
      {"a FIFO", Plant::kFifo, ENXIO},
      {"a link", Plant::kLink, ELOOP},
      {"another user's file", Plant::kForeignFile, EPERM},
  };
  for (const Case& c : cases) {
    if (c.plant == Plant::kForeignFile && ::geteuid() != 0) continue;  // only root can give a file away
    // The case's index keeps names distinct, so each case plants on fresh names.
    const std::string log = dir.file(std::string("log-") + std::to_string(&c - cases));
    const std::string levels = log + ".debug";
    ASSERT_TRUE(plant(c.plant, log)) << c.name;
    ASSERT_TRUE(plant(c.plant, levels)) << c.name;
    // errno is cleared so the check below sees only what Initialize left.
    errno = 0;
    EXPECT_EQ(-1, Logger::Initialize(Logger::FILE_LOGGER, log, levels, 50, Logger::ThreadSafe)) << c.name;
    EXPECT_EQ(c.error, errno) << c.name;
    // The planted level file is not read, so its 7 never reaches pl_planted.
    EXPECT_EQ(4, Logger::GetCompLevel("pl_planted")) << c.name;
    // Refusing the link must not write through it to the file outside.
    EXPECT_EQ("pl_planted = 7\n", readFile(outside)) << c.name;
    Logger::Destroy();
  }
}

}  // namespace
}  // namespace logger_planted_test
