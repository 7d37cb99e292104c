#include "platform/device/uncached_reads.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

using platform::UncachedReads;

constexpr size_t kA = UncachedReads::kAlignment;
// Not a multiple of the alignment, so the last block is partial.
constexpr size_t kFileBytes = 3 * (1u << 20) + 1234;

std::string pattern(size_t bytes) {
  std::string data(bytes, '\0');
  for (size_t i = 0; i < bytes; ++i) data[i] = static_cast<char>(i * 7 + i / 4093);
  return data;
}

// The same reads on a disk file system, which takes uncached reads, and on tmpfs, which may not:
// the bytes must not depend on the path they took.
class UncachedReadsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(UncachedReadsTest, AnyOffsetAndSizeGiveTheFilesBytes) {
  testsupport::TempDir dir(GetParam());
  const std::string path = dir.file("volume.img");
  const std::string bytes = pattern(kFileBytes);
  // Written and read at once: an uncached read must still see what is only in the cache.
  std::ofstream(path, std::ios::binary) << bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  UncachedReads reads(fd);
  const struct {
    const char* name;
    uint64_t offset;
    size_t size;
  } kCases[] = {
      {"aligned megabyte", 1u << 20, 1u << 20},
      {"unaligned start and end", kA + 17, 3 * kA + 5},
      {"within one block", 100, 50},
      {"across the partial last block", kFileBytes - 5000, 8000},
      {"whole partial last block", kFileBytes - 1234, 1234},
      {"from the start, larger than before", 0, kFileBytes},
      {"one byte", 4095, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string out(c.size, '\xee');
    const ssize_t n = reads.read(&out[0], c.size, c.offset);
    const size_t expected = std::min<uint64_t>(c.size, kFileBytes - c.offset);
    ASSERT_EQ(n, static_cast<ssize_t>(expected));
    EXPECT_TRUE(out.compare(0, expected, bytes, c.offset, expected) == 0);
  }
  std::string out(10, '\0');
  EXPECT_EQ(reads.read(&out[0], out.size(), kFileBytes), 0);
  EXPECT_EQ(reads.read(&out[0], out.size(), kFileBytes + 3 * kA), 0);
  ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(FileSystems, UncachedReadsTest, ::testing::Values("", "/dev/shm"),
                         [](const ::testing::TestParamInfo<const char*>& param_info) {
                           return std::string(param_info.param).empty() ? "TempFolder" : "Tmpfs";
                         });

TEST(UncachedReads, ADiskFileSystemIsReadUncached) {
  // The build folder, where the tests run, lies on a disk file system; /tmp may be tmpfs.
  testsupport::TempDir dir(".");
  struct statfs fs {};
  ASSERT_EQ(::statfs(dir.path().c_str(), &fs), 0);
  if (fs.f_type != EXT4_SUPER_MAGIC && fs.f_type != XFS_SUPER_MAGIC && fs.f_type != BTRFS_SUPER_MAGIC) {
    GTEST_SKIP() << "the build folder is on neither ext4, XFS nor btrfs";
  }
  const std::string path = dir.file("volume.img");
  std::ofstream(path, std::ios::binary) << pattern(2 * kA);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  UncachedReads reads(fd);
  std::string out(kA, '\0');
  EXPECT_EQ(reads.read(&out[0], kA, kA), static_cast<ssize_t>(kA));
  EXPECT_TRUE(reads.uncached());
  EXPECT_NE(::fcntl(fd, F_GETFL) & O_DIRECT, 0);
  ::close(fd);
}

TEST(UncachedReads, AReadErrorIsReported) {
  UncachedReads reads(-1);
  char byte = 0;
  EXPECT_EQ(reads.read(&byte, 1, 0), -1);
  EXPECT_EQ(errno, EBADF);
}

}  // namespace
