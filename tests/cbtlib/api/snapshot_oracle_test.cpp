// The tracker's blocks against an independent reader of the store format (libvshadow): on
// crafted stores with overlays and on the disk images made by Windows, at several block sizes,
// every block GetBlock serves holds the new snapshot's bytes, and verifying drops no block whose
// bytes differ between the two snapshots.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cbtlib/api/cbtlib.h"
#include "platform/volume/volume.h"
#include "tests/cbtlib/support/overlay_fixture.h"
#include "tests/cbtlib/support/vshadow_oracle.h"
#include "tests/cbtlib/support/windows_images.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace cbtlib_test {
namespace {

// What one full GetBlock walk served, keyed by block index so the checks can look up the bytes of
// each set bit; ended is true only when the walk stopped with CBTLIB_NO_MORE_BLOCKS rather than
// some other code.
struct Walk {
  std::map<uint64_t, std::string> blocks;  // index -> bytes served
  bool ended = false;
};

// Calls GetBlock until it returns anything but CBTLIB_OK. The buffer is reused, and each served
// block is copied into the map, so every entry keeps its own bytes. length is reset before each
// call because GetBlock gets it by pointer.
Walk walk(TrackerHandle* handle, uint64_t blockSize, bool verify) {
  Walk w;
  std::string buffer(blockSize, '\0');
  for (;;) {
    uint64_t length = blockSize;
    uint64_t index = 0;
    const int32_t rc = GetBlock(handle, &buffer[0], &length, &index, verify);
    if (rc != CBTLIB_OK) {
      // An error also ends the walk, but leaves ended false, so the caller's EXPECT on ended
      // reports it.
      w.ended = rc == CBTLIB_NO_MORE_BLOCKS;
      return w;
    }
    // An index served twice keeps only its later bytes.
    w.blocks[index] = buffer;
  }
}

// Asks GetDiffBitmap for its size with a null buffer, then copies the map and lists its set bits.
// Bit i is read from byte i/8 at position i%8, least significant first: 0x05 in byte 1 gives bits
// 8 and 10.
std::vector<uint64_t> setBits(TrackerHandle* handle) {
  uint64_t size = 0;
  GetDiffBitmap(handle, nullptr, &size);
  std::string map(size, '\0');
  EXPECT_EQ(GetDiffBitmap(handle, &map[0], &size), CBTLIB_OK);
  std::vector<uint64_t> bits;
  // Every bit of every byte is scanned, so padding bits past the last block are listed too if set.
  for (uint64_t i = 0; i < map.size() * 8; ++i) {
    if ((static_cast<unsigned char>(map[i / 8]) >> (i % 8)) & 1) bits.push_back(i);
  }
  return bits;
}

// Checks one pair of snapshots at one block size against the oracle; returns how many set bits
// were judged.
size_t checkAgainstOracle(const std::string& volumeName, const OracleVolume& oracle,
                          const std::string& base, const std::string& target, uint64_t blockSize,
                          int32_t flags) {
  SCOPED_TRACE("block size " + std::to_string(blockSize) + ", flags " + std::to_string(flags));
  TrackerHandle* handle = nullptr;
  // Two handles come from separate Init calls because a walk uses up a handle's blocks: the first
  // walks without verify, the second with it.
  EXPECT_EQ(Init(&handle, volumeName.c_str(), base.c_str(), target.c_str(), blockSize, flags), CBTLIB_OK);
  if (handle == nullptr) return 0;
  const std::vector<uint64_t> bits = setBits(handle);
  const Walk all = walk(handle, blockSize, false);
  FreeHandle(handle);
  EXPECT_EQ(Init(&handle, volumeName.c_str(), base.c_str(), target.c_str(), blockSize, flags), CBTLIB_OK);
  if (handle == nullptr) return 0;
  const Walk verified = walk(handle, blockSize, true);
  FreeHandle(handle);
  // Both walks must end with CBTLIB_NO_MORE_BLOCKS, and without verify exactly one block must be
  // served per set bit.
  EXPECT_TRUE(all.ended && verified.ended);
  EXPECT_EQ(all.blocks.size(), bits.size());

  // Both oracle calls add to this one set, so a bit the oracle could not settle in either snapshot
  // ends up here.
  std::set<uint64_t> ambiguous;
  const auto newer = VshadowOracle::Blocks(oracle, target, blockSize, bits, &ambiguous);
  const auto older = VshadowOracle::Blocks(oracle, base, blockSize, bits, &ambiguous);
  // Each set bit must either be read by the oracle from the target or be marked ambiguous; a bit
  // missing from both means the oracle itself failed.
  EXPECT_EQ(newer.size() + ambiguous.size(), bits.size()) << "the oracle failed";
  size_t judged = 0;
  for (uint64_t i : bits) {
    const auto n = newer.find(i);
    const auto o = older.find(i);
    const auto served = all.blocks.find(i);
    // A bit is judged only when the oracle read it in both snapshots and the tracker served it.
    // The returned count lets callers demand at least one judged bit.
    if (n == newer.end() || o == older.end() || served == all.blocks.end()) continue;
    ++judged;
    // Every served block must hold the target's bytes, whether or not it changed.
    EXPECT_TRUE(served->second == n->second) << "block " << i << " is not the new snapshot's";
    // Only blocks whose bytes differ must survive verify; a block equal in both snapshots may be
    // dropped or kept.
    if (o->second != n->second) {
      EXPECT_TRUE(verified.blocks.count(i)) << "verify dropped block " << i << ", which changed";
    }
  }
  return judged;
}

TEST(SnapshotOracleTest, CraftedStoresWithOverlays) {
  std::string why;
  if (!VshadowOracle::Available(&why)) GTEST_SKIP() << why;
  testsupport::TempDir dir;
  const std::string path = OverlayFixture::Build(dir.path());
  // PROGRAMDATA points at the fixture's folder for the rest of the test.
  testsupport::ScopedEnv programData("PROGRAMDATA", dir.file(OverlayFixture::kProgramData));
  // The crafted store keeps its volume and its storage in the same file, both at offset 0.
  const OracleVolume oracle{path, 0, OverlayFixture::kVolumeSize, path, 0};
  // Every block size is crossed with both flag values, and each pair must judge at least one bit.
  for (uint64_t blockSize : {4096u, 16384u, 65536u}) {
    for (int32_t flags : {0, 1}) {
      EXPECT_GT(checkAgainstOracle(path, oracle, OverlayFixture::kBaseId, OverlayFixture::kNewId,
                                   blockSize, flags),
                0u);
    }
  }
}

// Flags bit 0 adds the blocks the newest store overlays, also one it lists only as an overlay.
TEST(SnapshotOracleTest, OverlayModeAddsEveryOverlaidBlockOfTheNewestStore) {
  testsupport::TempDir dir;
  const std::string path = OverlayFixture::Build(dir.path());
  testsupport::ScopedEnv programData("PROGRAMDATA", dir.file(OverlayFixture::kProgramData));
  for (int32_t flags : {0, 1}) {
    TrackerHandle* handle = nullptr;
    ASSERT_EQ(Init(&handle, path.c_str(), OverlayFixture::kBaseId, OverlayFixture::kNewId, 16384, flags),
              CBTLIB_OK);
    // At 16384-byte blocks, flags 0 yields blocks 2 to 5; flags 1 adds block 6, the one the newest
    // store lists only as an overlay.
    const std::vector<uint64_t> expected =
        flags == 0 ? std::vector<uint64_t>{2, 3, 4, 5} : std::vector<uint64_t>{2, 3, 4, 5, 6};
    EXPECT_EQ(setBits(handle), expected) << "flags " << flags;
    FreeHandle(handle);
  }
}

class WindowsImagesOracleTest : public ::testing::Test {
 protected:
  // The images are opened once for the whole suite. If opening fails, images_ stays null and why_
  // holds the reason that SetUp gives when it skips each test.
  static void SetUpTestSuite() { images_ = WindowsImages::Open(&why_).release(); }
  static void TearDownTestSuite() {
    delete images_;
    images_ = nullptr;
  }
  void SetUp() override {
    if (images_ == nullptr) GTEST_SKIP() << why_;
    std::string why;
    if (!VshadowOracle::Available(&why)) GTEST_SKIP() << why;
  }

  // Locates both volumes on their disks. Only the storage volume's disk path and offset go into
  // the OracleVolume, not its length.
  static OracleVolume oracleFor(const std::string& volume, const std::string& storage) {
    platform::Volume v;
    platform::Volume s;
    EXPECT_EQ(platform::FindVolume(volume, &v), 0);
    EXPECT_EQ(platform::FindVolume(storage, &s), 0);
    return OracleVolume{v.diskPath, v.offset, v.length, s.diskPath, s.offset};
  }

  static void checkPair(const std::string& volume, const std::string& storage, const char* base,
                        const char* target) {
    const OracleVolume oracle = oracleFor(volume, storage);
    // Only flags 0 is checked here, and 131072 is the largest block size BlockProcessor accepts.
    for (uint64_t blockSize : {4096u, 16384u, 131072u}) {
      EXPECT_GT(checkAgainstOracle(volume, oracle, base, target, blockSize, 0), 0u);
    }
  }

  static WindowsImages* images_;
  static std::string why_;
};

WindowsImages* WindowsImagesOracleTest::images_ = nullptr;
std::string WindowsImagesOracleTest::why_;

TEST_F(WindowsImagesOracleTest, VolumeWithStoresOnAnotherVolume) {
  checkPair(WindowsImages::kVolume1, WindowsImages::kVolume2, WindowsImages::kVolume1Snapshot1,
            WindowsImages::kVolume1Snapshot2);
}

TEST_F(WindowsImagesOracleTest, PartitionWithStoresOnAnotherPartition) {
  checkPair(images_->volume3(), images_->storage3(), WindowsImages::kVolume3Snapshot1,
            WindowsImages::kVolume3Snapshot2);
}

// Base and target are the same snapshot, so no block differs and verify may drop every one; the
// tracker's map must still be non-empty for a bit to be judged.
TEST_F(WindowsImagesOracleTest, OneSnapshotAgainstItself) {
  checkPair(WindowsImages::kVolume2, WindowsImages::kVolume2, WindowsImages::kVolume2Snapshot,
            WindowsImages::kVolume2Snapshot);
}

}  // namespace
}  // namespace cbtlib_test
