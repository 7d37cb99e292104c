/*
 * Tests size-based rotation of the file logger: once a line takes the live file past
 * Logger::kRotateSize, the file becomes copy _0, older copies move up one number, those past the
 * configured count disappear, and a new live file starts. Each test initializes the logger in a
 * fresh temporary folder and TearDown destroys it. WriteUntilRotated drives rotation with numbered
 * 1000-byte lines, spotting each rotation as a drop in the live file's size. The tests read the
 * numbers back from every copy to check order, limits, permissions and a blocked rotation.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/log/logger.h"
#include "tests/common/log/log_test_util.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

using logtest::ReadLines;
using testsupport::readFile;
using testsupport::writeFile;

// Filler bytes per message, so each line adds just over 1000 bytes and the limit is crossed within
// about kRotateSize / 1000 lines.
constexpr std::size_t kPayload = 1000;
// Messages are "line N ...".
const std::string kLineWord = "line ";

// -1 when stat fails; any real size later is larger, so that start is never counted as a rotation.
int64_t SizeOf(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

std::set<std::string> FilesIn(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The sequence numbers of "line N ..." messages, in file order.
std::vector<int> Numbers(const std::string& path) {
  std::vector<int> numbers;
  for (const std::string& line : ReadLines(path)) {
    numbers.push_back(std::stoi(line.substr(logtest::kStampLength + kLineWord.size())));
  }
  return numbers;
}

class LoggerRotation : public ::testing::Test {
 protected:
  void TearDown() override { Logger::Destroy(); }

  // Writes numbered lines until `rotations` rotations have happened and `extra` lines more.
  int WriteUntilRotated(int rotations, int extra) {
    const std::string payload(kPayload, 'p');
    int64_t last_size = SizeOf(log_path_);
    int seen = 0;
    int number = 0;
    for (int left = extra; left > 0; ++number) {
      // The line that triggers the last rotation is still the old file's.
      const bool after_last = seen >= rotations;
      Logger::LogMsg(Logger::L_ERR, "default_component", "line %d %s\n", number, payload.c_str());
      int64_t size = SizeOf(log_path_);
      // A shrinking live file means a rotation came with this line; after_last was fixed before
      // the write, so the line that triggered the last rotation is not counted as an extra.
      if (size < last_size) ++seen;
      if (after_last) --left;
      last_size = size;
    }
    // The count of lines written, one past the last line number.
    return number;
  }

  testsupport::TempDir dir_;
  std::string log_path_ = dir_.file("log.txt");
};

TEST_F(LoggerRotation, KeepsExactlyTheNewestCopiesInOrder) {
  constexpr int kCopies = 3;
  ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, log_path_, "", kCopies,
                                  Logger::ThreadSafe));
  // Five rotations with three copies kept, so the two oldest copies must be gone.
  int written = WriteUntilRotated(5, 10);

  EXPECT_EQ((std::set<std::string>{"log.txt", "log.txt_0", "log.txt_1", "log.txt_2"}),
            FilesIn(dir_.path()));

  // Oldest copy first, live file last: one unbroken run of line numbers up to the last one.
  std::vector<int> all;
  for (const char* name : {"log.txt_2", "log.txt_1", "log.txt_0", "log.txt"}) {
    std::vector<int> part = Numbers(dir_.file(name));
    ASSERT_FALSE(part.empty()) << name;
    all.insert(all.end(), part.begin(), part.end());
  }
  // Consecutive numbers across all files show no line was lost or misplaced while copies shifted.
  for (std::size_t i = 1; i < all.size(); ++i) ASSERT_EQ(all[i - 1] + 1, all[i]) << i;
  EXPECT_EQ(written - 1, all.back());
  EXPECT_EQ(10u, Numbers(log_path_).size());

  // Each copy passed the limit only with its last line.
  for (const char* name : {"log.txt_0", "log.txt_1"}) {
    std::string text = readFile(dir_.file(name));
    // Length of the final line with its newline; the search starts at size - 2 to skip the file's
    // own trailing newline.
    std::size_t last_line = text.size() - (text.rfind('\n', text.size() - 2) + 1);
    EXPECT_GT(static_cast<int64_t>(text.size()), Logger::kRotateSize) << name;
    // Over the limit with its last line but within it without: rotation follows right after the
    // crossing line.
    EXPECT_LE(static_cast<int64_t>(text.size() - last_line), Logger::kRotateSize) << name;
  }
}

TEST_F(LoggerRotation, ExistingFileSizeCountsTowardsTheLimit) {
  // One byte short of the limit, so the first stamped line crosses it and the second lands in the
  // new live file.
  const std::string old_text(static_cast<std::size_t>(Logger::kRotateSize) - 1, 'x');
  writeFile(log_path_, old_text);
  ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, log_path_, "", 2, Logger::ThreadSafe));
  Logger::LogMsg(Logger::L_ERR, "default_component", "crossing\n");
  Logger::LogMsg(Logger::L_ERR, "default_component", "next\n");

  std::string copy = readFile(dir_.file("log.txt_0"));
  EXPECT_EQ(old_text, copy.substr(0, old_text.size()));
  EXPECT_EQ("crossing\n", copy.substr(old_text.size() + logtest::kStampLength));
  std::vector<std::string> live = ReadLines(log_path_);
  ASSERT_EQ(1u, live.size());
  EXPECT_EQ("next", live[0].substr(logtest::kStampLength));
}

TEST_F(LoggerRotation, RotatedFileIsPrivate) {
  ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, log_path_, "", 2, Logger::ThreadSafe));
  WriteUntilRotated(1, 1);
  for (const char* name : {"log.txt", "log.txt_0"}) {
    struct stat st {};
    ASSERT_EQ(0, stat(dir_.file(name).c_str(), &st)) << name;
    // Only the permission bits are compared; the rotated copy keeps the owner-only mode of the
    // live file.
    EXPECT_EQ(0600u, st.st_mode & 0777u) << name;
  }
}

TEST_F(LoggerRotation, NoCopiesWantedStartsTheFileAfresh) {
  ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, log_path_, "", 0, Logger::ThreadSafe));
  // With zero copies each rotation empties the live file, so only the three lines after the last
  // rotation remain.
  WriteUntilRotated(2, 3);
  EXPECT_EQ((std::set<std::string>{"log.txt"}), FilesIn(dir_.path()));
  EXPECT_EQ(3u, ReadLines(log_path_).size());
}

TEST_F(LoggerRotation, FileThatCannotBeMovedKeepsReceivingLines) {
  // A non-empty folder in the place of copy 0 cannot be replaced by the live file.
  std::filesystem::create_directory(dir_.file("log.txt_0"));
  writeFile(dir_.file("log.txt_0/keep"), "k");
  ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, log_path_, "", 1, Logger::ThreadSafe));
  const std::string payload(kPayload, 'p');
  // Enough 1000-byte lines to pass the limit with ten to spare, so a rotation is attempted while
  // the folder blocks the move.
  int lines = static_cast<int>(Logger::kRotateSize / kPayload) + 10;
  for (int i = 0; i < lines; ++i) {
    Logger::LogMsg(Logger::L_ERR, "default_component", "line %d %s\n", i, payload.c_str());
  }
  // Every line is still in the live file: the failed move neither lost lines nor stopped logging.
  EXPECT_EQ(static_cast<std::size_t>(lines), ReadLines(log_path_).size());
  EXPECT_TRUE(std::filesystem::is_directory(dir_.file("log.txt_0")));
}

}  // namespace
