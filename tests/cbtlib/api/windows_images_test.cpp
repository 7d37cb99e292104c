// The exports over the disk images made by Windows.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cbtlib/api/cbtlib.h"
#include "cbtlib/core/tracker_handle.h"
#include "tests/cbtlib/support/windows_images.h"

namespace cbtlib_test {
namespace {

// Each test walks and maps at 4096 bytes per block, and the tests take bit c to be cluster c.
constexpr uint64_t kImageBlockSize = 4096;

class WindowsImagesExportsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { images_ = WindowsImages::Open(&why_).release(); }
  static void TearDownTestSuite() {
    delete images_;
    images_ = nullptr;
  }
  void SetUp() override {
    if (images_ == nullptr) {
      GTEST_SKIP() << why_;
    }
  }

  // The same map copied in pieces of a few bytes, at offsets that cut its bytes unevenly.
  static std::vector<unsigned char> inPieces(TrackerHandle* handle, uint64_t size) {
    // Asks for up to five bytes at a time starting at offset at, which advances by what came back,
    // so a shorter answer continues where it stopped. An error or an empty answer stops the copy
    // early, and the shorter result then fails the comparison in bitmap().
    std::vector<unsigned char> map;
    unsigned char piece[5];
    for (uint64_t at = 0; at < size;) {
      uint64_t got = sizeof(piece);
      if (GetDiffBitmapRange(handle, at, piece, &got) != CBTLIB_OK || got == 0) break;
      map.insert(map.end(), piece, piece + got);
      at += got;
    }
    return map;
  }

  static std::vector<unsigned char> bitmap(TrackerHandle* handle) {
    uint64_t size = 0;
    // The size query must answer CBTLIB_SIZE_ONLY, not CBTLIB_OK; then the full copy and the
    // piecewise copy must agree byte for byte.
    EXPECT_EQ(GetDiffBitmap(handle, nullptr, &size), CBTLIB_SIZE_ONLY);
    std::vector<unsigned char> out(size);
    EXPECT_EQ(GetDiffBitmap(handle, out.data(), &size), CBTLIB_OK);
    EXPECT_TRUE(inPieces(handle, size) == out);
    return out;
  }

  static bool bit(const std::vector<unsigned char>& map, uint64_t i) {
    // A bit past the map reads as clear instead of indexing outside the vector.
    return i / 8 < map.size() && ((map[i / 8] >> (i % 8)) & 1);
  }

  // Keeps only the indices served. Any end other than CBTLIB_NO_MORE_BLOCKS fails the test.
  static std::vector<uint64_t> walk(TrackerHandle* handle, bool verify) {
    std::vector<uint64_t> blocks;
    std::vector<unsigned char> buffer(kImageBlockSize);
    uint64_t length = kImageBlockSize;
    uint64_t index = 0;
    int32_t rc;
    while ((rc = GetBlock(handle, buffer.data(), &length, &index, verify)) == CBTLIB_OK) {
      blocks.push_back(index);
    }
    EXPECT_EQ(rc, CBTLIB_NO_MORE_BLOCKS);
    return blocks;
  }

  static WindowsImages* images_;
  static std::string why_;
};

WindowsImages* WindowsImagesExportsTest::images_ = nullptr;
std::string WindowsImagesExportsTest::why_;

TEST_F(WindowsImagesExportsTest, BitmapOfVolume1CoversTheKnownChangedClusters) {
  TrackerHandle* handle = nullptr;
  ASSERT_EQ(Init(&handle, WindowsImages::kVolume1, WindowsImages::kVolume1Snapshot1,
                 WindowsImages::kVolume1Snapshot2, kImageBlockSize, 0),
            CBTLIB_OK);
  const std::vector<unsigned char> map = bitmap(handle);
  // 10416128 × 512 gives 5333057536 bytes, which is 1302016 blocks of 4096 bytes, and (1302016 +
  // 7) / 8 = 162752 map bytes.
  EXPECT_EQ(map.size(), (10416128ull * 512 / kImageBlockSize + 7) / 8);
  // The range of changed clusters is inclusive at both ends.
  for (uint64_t c = WindowsImages::kVolume1FirstChanged; c <= WindowsImages::kVolume1LastChanged; ++c) {
    EXPECT_TRUE(bit(map, c)) << "cluster " << c;
  }
  FreeHandle(handle);
}

// Descriptors of this process open on a file in `folder`.
int openIn(const std::string& folder) {
  // Reads the link target of each descriptor of this process and counts those whose path starts
  // with folder plus "/"; the slash keeps a sibling folder with a longer name from matching. The
  // error code is ignored: a link that cannot be read gives an empty path and is not counted.
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (std::filesystem::read_symlink(entry.path(), error).string().rfind(folder + "/", 0) == 0) {
      ++count;
    }
  }
  return count;
}

// A handle reads its volumes until it is freed; after that nothing of the disks stays open, so
// the file system they live on can be unmounted.
TEST_F(WindowsImagesExportsTest, NoDiskStaysOpenAfterTheHandleIsFreed) {
  const std::string volume = images_->volume3();
  // A second round checks that a new Init after FreeHandle opens the disks again and frees them
  // again.
  for (int round = 0; round < 2; ++round) {
    TrackerHandle* handle = nullptr;
    ASSERT_EQ(Init(&handle, volume.c_str(), WindowsImages::kVolume3Snapshot1,
                   WindowsImages::kVolume3Snapshot2, kImageBlockSize, 0),
              CBTLIB_OK);
    EXPECT_GT(openIn(images_->folder()), 0) << "the handle reads its volumes";
    EXPECT_FALSE(bitmap(handle).empty());
    FreeHandle(handle);
    EXPECT_EQ(openIn(images_->folder()), 0) << round;
  }
}

TEST_F(WindowsImagesExportsTest, BitmapOfMbrVolume3CoversTheKnownChangedClusters) {
  TrackerHandle* handle = nullptr;
  const std::string volume = images_->volume3();
  ASSERT_EQ(Init(&handle, volume.c_str(), WindowsImages::kVolume3Snapshot1,
                 WindowsImages::kVolume3Snapshot2, kImageBlockSize, 0),
            CBTLIB_OK);
  const std::vector<unsigned char> map = bitmap(handle);
  // Rounds the changed bytes up to whole clusters: with 4096-byte clusters, 4097 changed bytes
  // give 2 clusters.
  const uint64_t clusters =
      (WindowsImages::kVolume3ChangedBytes + WindowsImages::kClusterSize - 1) / WindowsImages::kClusterSize;
  for (uint64_t c = 0; c < clusters; ++c) {
    EXPECT_TRUE(bit(map, WindowsImages::kVolume3FirstChanged + c)) << "cluster " << c;
  }
  FreeHandle(handle);
}

TEST_F(WindowsImagesExportsTest, VerifyKeepsOnlyBlocksThatDifferOrCannotBeCompared) {
  std::unique_ptr<TrackerHandle> tracker;
  // Builds the tracker directly through trevincore to reach its BlockProcessor, whose snapshot
  // sources and compare bitmap the C exports do not expose.
  ASSERT_EQ(trevincore::CreateTracker(WindowsImages::kVolume1, WindowsImages::kVolume1Snapshot1,
                                      WindowsImages::kVolume1Snapshot2, kImageBlockSize, 0, "", &tracker),
            trevincore::kTrackerOk);
  trevincore::BlockProcessor& processor = *tracker->processor;
  auto base = processor.baseSnapshotSource();
  auto target = processor.newSnapshotSource();
  // Per the checks below, a set bit here marks a block the base used, which verify can compare; a
  // clear bit means there is nothing to compare with.
  auto compare = processor.compareBitmap();
  // Reads block i from both snapshots at byte offset i × 4096; both reads must return the whole
  // block.
  auto differs = [&](uint64_t i) {
    std::vector<unsigned char> a(kImageBlockSize), b(kImageBlockSize);
    EXPECT_EQ(base->read(a.data(), kImageBlockSize, i * kImageBlockSize), kImageBlockSize);
    EXPECT_EQ(target->read(b.data(), kImageBlockSize, i * kImageBlockSize), kImageBlockSize);
    return a != b;
  };

  TrackerHandle* all = nullptr;
  TrackerHandle* verified = nullptr;
  // Two separate handles, because each walk uses up its handle's blocks.
  ASSERT_EQ(Init(&all, WindowsImages::kVolume1, WindowsImages::kVolume1Snapshot1,
                 WindowsImages::kVolume1Snapshot2, kImageBlockSize, 0), CBTLIB_OK);
  ASSERT_EQ(Init(&verified, WindowsImages::kVolume1, WindowsImages::kVolume1Snapshot1,
                 WindowsImages::kVolume1Snapshot2, kImageBlockSize, 0), CBTLIB_OK);
  const std::vector<uint64_t> allBlocks = walk(all, false);
  const std::vector<uint64_t> kept = walk(verified, true);
  const std::set<uint64_t> keptSet(kept.begin(), kept.end());
  ASSERT_FALSE(kept.empty());
  // Windows copies some blocks whose contents end up the same; verifying drops those.
  EXPECT_LT(kept.size(), allBlocks.size());
  EXPECT_LE(kept.size(), allBlocks.size());
  // Every block of the unverified walk is checked: kept means not comparable or differing, dropped
  // means comparable and equal.
  for (uint64_t i : allBlocks) {
    if (keptSet.count(i) != 0) {
      // Kept: its contents differ, or the base did not use it (nothing there to compare with).
      EXPECT_TRUE(!compare->test(i) || differs(i)) << "block " << i;
    } else {
      EXPECT_TRUE(compare->test(i)) << "block " << i;
      EXPECT_FALSE(differs(i)) << "block " << i;
    }
  }
  // The known changed clusters differ ('1' against '2') and so stay.
  for (uint64_t c = WindowsImages::kVolume1FirstChanged; c <= WindowsImages::kVolume1LastChanged; ++c) {
    EXPECT_EQ(keptSet.count(c), 1u) << "cluster " << c;
  }
  FreeHandle(all);
  FreeHandle(verified);
}

TEST_F(WindowsImagesExportsTest, BlocksComeFromTheNewSnapshot) {
  TrackerHandle* handle = nullptr;
  ASSERT_EQ(Init(&handle, WindowsImages::kVolume1, WindowsImages::kVolume1Snapshot1,
                 WindowsImages::kVolume1Snapshot2, kImageBlockSize, 0), CBTLIB_OK);
  std::vector<unsigned char> buffer(kImageBlockSize);
  uint64_t length = kImageBlockSize;
  uint64_t index = 0;
  // The loop has no body, because the condition does the reading. It stops at the first block at
  // or past kVolume1FirstChanged, so index and buffer hold that block.
  while (GetBlock(handle, buffer.data(), &length, &index, false) == CBTLIB_OK &&
         index < WindowsImages::kVolume1FirstChanged) {
  }
  EXPECT_EQ(index, WindowsImages::kVolume1FirstChanged);
  // The block must be the new snapshot's bytes, 4096 copies of '2', not the base's.
  EXPECT_EQ(buffer, std::vector<unsigned char>(kImageBlockSize, '2'));
  FreeHandle(handle);
}

TEST_F(WindowsImagesExportsTest, SnapshotsOfAnotherVolumeOrUnknownOnesFailInit) {
  TrackerHandle* handle = nullptr;
  // Volume 2's snapshot is not one of volume 1's stores.
  EXPECT_EQ(Init(&handle, WindowsImages::kVolume1, WindowsImages::kVolume2Snapshot,
                 WindowsImages::kVolume1Snapshot2, kImageBlockSize, 0), CBTLIB_BAD_ARGUMENT);
  EXPECT_EQ(Init(&handle, WindowsImages::kVolume1, "00000000-0000-0000-0000-000000000000",
                 WindowsImages::kVolume1Snapshot2, kImageBlockSize, 0), CBTLIB_BAD_ARGUMENT);
  // The new snapshot before the base.
  EXPECT_EQ(Init(&handle, WindowsImages::kVolume1, WindowsImages::kVolume1Snapshot2,
                 WindowsImages::kVolume1Snapshot1, kImageBlockSize, 0), CBTLIB_BAD_ARGUMENT);
  // After each failed Init, the handle must still be null.
  EXPECT_EQ(handle, nullptr);
}

TEST_F(WindowsImagesExportsTest, OneSnapshotAgainstItselfUsesItsOwnBitmaps) {
  // With a previous bitmap (volume 1's second store) and without (volume 2's only store).
  for (const auto& c : {std::make_pair(WindowsImages::kVolume1, WindowsImages::kVolume1Snapshot2),
                        std::make_pair(WindowsImages::kVolume2, WindowsImages::kVolume2Snapshot)}) {
    TrackerHandle* handle = nullptr;
    // Base and target are the same store, at 65536-byte blocks.
    ASSERT_EQ(Init(&handle, c.first, c.second, c.second, 65536, 0), CBTLIB_OK) << c.first;
    const std::vector<unsigned char> map = bitmap(handle);
    // 5333057536 bytes / 65536 is exactly 81376 blocks, so (81376 + 7) / 8 = 10172 map bytes.
    EXPECT_EQ(map.size(), (10416128ull * 512 / 65536 + 7) / 8);
    FreeHandle(handle);
  }
}

}  // namespace
}  // namespace cbtlib_test
