#include "platform/files/hidden/framed_log_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files/hidden/framed_log_format.h"
#include "platform/files/hidden/framed_log_records.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr size_t kRecords = 3000;
constexpr size_t kPayloadBytes = 1000;

std::string PayloadOf(size_t i) { return std::to_string(i) + std::string(kPayloadBytes, 'p'); }

// A copy past the ledger's bound is read whole, in pieces, and a damaged record in it (across
// the pieces the reader holds) is named where it starts and skipped, never misread.
TEST(FramedLogCopy, ACopyPastTheBoundIsReadWholeInPieces) {
  testsupport::TempDir dir;
  std::string bytes;
  size_t damaged_at = 0;
  const size_t damaged_record = kRecords / 2;
  for (size_t i = 0; i < kRecords; ++i) {
    if (i == damaged_record) damaged_at = bytes.size();
    bytes += platform::FrameRecord(PayloadOf(i));
  }
  ASSERT_GT(bytes.size(), size_t{2} << 20);
  bytes[damaged_at + platform::framed_log::kHeaderBytes + 1] ^= 0x40;
  ASSERT_TRUE(testsupport::writeFile(dir.file("copy"), bytes));

  platform::LogCopy copy;
  ASSERT_EQ(0, platform::ReadLogCopy(dir.file("copy"), &copy));
  EXPECT_TRUE(copy.regular);
  EXPECT_TRUE(copy.lost);
  EXPECT_EQ(bytes.size(), copy.size);
  EXPECT_EQ(std::vector<size_t>{damaged_at}, copy.damaged);
  ASSERT_EQ(kRecords - 1, copy.records.size());
  for (size_t i = 0, read = 0; i < kRecords; ++i) {
    if (i == damaged_record) continue;
    EXPECT_EQ(PayloadOf(i), copy.records[read++]) << i;
  }
}

TEST(FramedLogCopy, AWholeCopyLosesNothing) {
  testsupport::TempDir dir;
  ASSERT_TRUE(testsupport::writeFile(dir.file("copy"), platform::FrameRecord("abc") + platform::FrameRecord("def")));
  platform::LogCopy copy;
  ASSERT_EQ(0, platform::ReadLogCopy(dir.file("copy"), &copy));
  EXPECT_EQ((std::vector<std::string>{"abc", "def"}), copy.records);
  EXPECT_FALSE(copy.lost);
}

// A link or a FIFO holds nothing to read: never followed, never opened, and all it stood for is
// lost.
TEST(FramedLogCopy, ALinkOrAFifoIsNeitherFollowedNorRead) {
  testsupport::TempDir dir;
  ASSERT_TRUE(testsupport::writeFile(dir.file("elsewhere"), platform::FrameRecord("not mine")));
  ASSERT_EQ(0, symlink(dir.file("elsewhere").c_str(), dir.file("link").c_str()));
  ASSERT_EQ(0, mkfifo(dir.file("fifo").c_str(), 0600));
  for (const char* name : {"link", "fifo"}) {
    platform::LogCopy copy;
    ASSERT_EQ(0, platform::ReadLogCopy(dir.file(name), &copy)) << name;
    EXPECT_TRUE(copy.records.empty()) << name;
    EXPECT_TRUE(copy.lost) << name;
    EXPECT_FALSE(copy.regular) << name;
  }
  platform::LogCopy none;
  EXPECT_EQ(ENOENT, platform::ReadLogCopy(dir.file("none"), &none));
}

// Fed a byte at a time, the reader reads what it reads of the bytes whole.
TEST(FramedReader, PiecesOfAnySizeReadAsTheWhole) {
  const std::string three = platform::FrameRecord("abc") + platform::FrameRecord("def") + platform::FrameRecord("ghi");
  std::string damaged = three;
  damaged[9] ^= 0x20;
  std::string flipped_last = three;
  flipped_last[22 + 1] ^= 0x20;
  const std::string big = platform::FrameRecord(std::string(platform::framed_log::kMaxRecordBytes, 'b'));
  for (const std::string& bytes : {three, damaged, flipped_last, three + "\x01\x02", big + three, damaged + big}) {
    const platform::FramedRead whole = platform::ReadFramedRecords(bytes);
    platform::FramedReader reader;
    for (const char c : bytes) reader.feed(&c, 1);
    const platform::FramedRead pieces = reader.finish();
    EXPECT_EQ(whole.records, pieces.records);
    EXPECT_EQ(whole.damaged, pieces.damaged);
    EXPECT_EQ(whole.torn, pieces.torn);
  }
}

}  // namespace
