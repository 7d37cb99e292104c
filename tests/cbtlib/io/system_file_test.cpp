/*
 * Tests SystemFile, which reads a file at byte offsets, and its ranges, which act as sources of
 * their own with offsets counted from the range start. SetUp writes 1000 bytes whose value is
 * their position mod 256, so any byte read can be checked against where it came from.
 */
#include "cbtlib/io/system_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "cbtlib/io/source_factory.h"
#include "tests/support/temp_dir.h"

namespace ntfsparsercore {
namespace io {
namespace {

class SystemFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.file("data.bin");
    std::ofstream out(path_, std::ios::binary);
    for (int i = 0; i < 1000; ++i) out.put(static_cast<char>(i % 256));
  }
  testsupport::TempDir dir_;
  std::string path_;
};

TEST_F(SystemFileTest, ReadsAtOffsetsAndStopsAtTheEnd) {
  auto file = SystemFile::open(path_);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->size(), 1000u);
  std::vector<unsigned char> out(100);
  ASSERT_EQ(file->read(out.data(), 100, 300), 100u);
  EXPECT_EQ(out[0], 300 % 256);
  // Only 50 bytes lie between 950 and the end of the 1000 bytes; at 1000 nothing is left, and a
  // null buffer reads nothing.
  EXPECT_EQ(file->read(out.data(), 100, 950), 50u);
  EXPECT_EQ(file->read(out.data(), 100, 1000), 0u);
  EXPECT_EQ(file->read(nullptr, 100, 0), 0u);
}

TEST_F(SystemFileTest, RangeIsItsOwnSource) {
  auto range = SystemFile::openRange(path_, 200, 300);
  ASSERT_TRUE(range);
  EXPECT_EQ(range->size(), 300u);
  std::vector<unsigned char> out(400);
  // Range offset 0 is file byte 200, so byte 299 is file byte 499, value 243.
  ASSERT_EQ(range->read(out.data(), 400, 0), 300u);
  EXPECT_EQ(out[0], 200);
  EXPECT_EQ(out[299], 499 % 256);
  EXPECT_EQ(range->read(out.data(), 10, 300), 0u);
}

TEST_F(SystemFileTest, OpenFailsForMissingFilesAndRangesOutside) {
  EXPECT_EQ(SystemFile::open(dir_.file("missing")), nullptr);
  // 900 + 101 passes the end, 1001 starts past it even with length 0, and 1 + UINT64_MAX would
  // wrap; each is refused.
  EXPECT_EQ(SystemFile::openRange(path_, 900, 101), nullptr);
  EXPECT_EQ(SystemFile::openRange(path_, 1001, 0), nullptr);
  EXPECT_EQ(SystemFile::openRange(path_, 1, UINT64_MAX), nullptr);
  SourceFactory factory;
  EXPECT_NE(factory.openRange(path_, 0, 1000), nullptr);
}

}  // namespace
}  // namespace io
}  // namespace ntfsparsercore
