// GetFileChangesMap and ExcludeFiles between the two shadow copies of the Windows-made test
// volume vss_1_vol, whose file "test.txt" (clusters 1837 to 2008) changed from '1' to '2'.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cbtlib/api/cbtlib.h"
#include "tests/cbtlib/support/windows_images.h"

namespace {

using cbtlib_test::WindowsImages;

// Block size given to Init; 4096 bytes.
constexpr uint64_t kImageBlockSize = 4096;
constexpr const char* kChangedFile = "/test.txt";
// 703800 bytes is 171 whole blocks (700416 bytes) plus a partly used 172nd.
constexpr uint64_t kChangedFileSize = 703800;

class WindowsSnapshotFiles : public ::testing::Test {
 protected:
  // The images are opened once for the suite. On failure images stays null, why holds the reason,
  // and every test skips with it.
  static void SetUpTestSuite() { images = WindowsImages::Open(&why).release(); }
  static void TearDownTestSuite() {
    delete images;
    images = nullptr;
  }
  void SetUp() override {
    if (images == nullptr) {
      GTEST_SKIP() << why;
    }
    // Snapshot 1 is the base and snapshot 2 the new one.
    ASSERT_EQ(Init(&handle, WindowsImages::kVolume1, WindowsImages::kVolume1Snapshot1,
                   WindowsImages::kVolume1Snapshot2, kImageBlockSize, 0),
              CBTLIB_OK);
  }
  void TearDown() override { FreeHandle(handle); }

  static std::vector<unsigned char> diffBitmap(TrackerHandle* h) {
    uint64_t size = 0;
    EXPECT_EQ(GetDiffBitmap(h, nullptr, &size), CBTLIB_SIZE_ONLY);
    std::vector<unsigned char> map(size);
    EXPECT_EQ(GetDiffBitmap(h, map.data(), &size), CBTLIB_OK);
    return map;
  }
  // An index past the end of the map reads as clear instead of going out of bounds.
  static bool bit(const std::vector<unsigned char>& map, uint64_t i) {
    return i / 8 < map.size() && ((map[i / 8] >> (i % 8)) & 1);
  }

  static WindowsImages* images;
  static std::string why;
  TrackerHandle* handle = nullptr;
};

WindowsImages* WindowsSnapshotFiles::images = nullptr;
std::string WindowsSnapshotFiles::why;

TEST_F(WindowsSnapshotFiles, MapMarksEveryBlockOfTheChangedFile) {
  uint64_t size = 0;
  ASSERT_EQ(GetFileChangesMap(handle, kChangedFile, nullptr, &size), CBTLIB_SIZE_ONLY);
  const uint64_t blocks = (kChangedFileSize + kImageBlockSize - 1) / kImageBlockSize;  // 172
  // 172 blocks need (172 + 7) / 8 = 22 bytes.
  ASSERT_EQ(size, (blocks + 7) / 8);
  std::vector<unsigned char> map(size);
  ASSERT_EQ(GetFileChangesMap(handle, kChangedFile, map.data(), &size), CBTLIB_OK);
  // The content changed throughout, so all 172 blocks must be marked.
  for (uint64_t b = 0; b < blocks; ++b) {
    EXPECT_TRUE(bit(map, b)) << "block " << b;
  }
  uint64_t other = 0;
  EXPECT_EQ(GetFileChangesMap(handle, "/no such file.txt", nullptr, &other), CBTLIB_NOT_FOUND);
  // A file that both snapshots hold unchanged, in the same clusters: nothing marked (so the
  // base snapshot was read and compared, not taken as missing).
  ASSERT_EQ(GetFileChangesMap(handle, "/$UpCase", nullptr, &other), CBTLIB_SIZE_ONLY);
  // Prefilled with 0xEE, so a zeroed result proves the map was written, not left alone.
  std::vector<unsigned char> unchanged(other, 0xEE);
  ASSERT_EQ(GetFileChangesMap(handle, "/$upcase", unchanged.data(), &other), CBTLIB_OK);
  EXPECT_EQ(unchanged, std::vector<unsigned char>(other, 0));
}

TEST_F(WindowsSnapshotFiles, ExcludedFileLeavesTheBitmapAndTheDerivedHandleOutlivesItsModel) {
  const std::vector<unsigned char> before = diffBitmap(handle);
  const char* paths[] = {kChangedFile, nullptr};
  TrackerHandle* derived = nullptr;
  ASSERT_EQ(ExcludeFiles(handle, &derived, paths), CBTLIB_OK);
  FreeHandle(handle);
  handle = nullptr;

  const std::vector<unsigned char> after = diffBitmap(derived);
  // Volume block index of the file's first data block.
  const uint64_t first = WindowsImages::kVolume1FirstChanged;
  const uint64_t whole = kChangedFileSize / kImageBlockSize;  // blocks wholly inside the data
  for (uint64_t b = 0; b < after.size() * 8; ++b) {
    // Blocks first to first + 170 lie wholly in the file's data and must be cleared.
    const bool inside = b >= first && b < first + whole;
    EXPECT_EQ(bit(after, b), bit(before, b) && !inside) << "block " << b;
  }
  // Block first + 171 is only partly used by the file, so exclusion keeps its bit as it was.
  EXPECT_EQ(bit(after, first + whole), bit(before, first + whole));  // the partly used cluster
  // The derived handle walks its blocks from the snapshot sources it shares.
  std::vector<unsigned char> buffer(kImageBlockSize);
  uint64_t length = kImageBlockSize;
  uint64_t index = 0;
  int32_t rc;
  // No block the exclusion cleared may still be returned by the walk.
  while ((rc = GetBlock(derived, buffer.data(), &length, &index, false)) == CBTLIB_OK) {
    EXPECT_FALSE(index >= first && index < first + whole) << index;
  }
  EXPECT_EQ(rc, CBTLIB_NO_MORE_BLOCKS);
  FreeHandle(derived);
}

}  // namespace
