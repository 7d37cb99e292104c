/*
 * Tests the exported tracker API against the crafted two-snapshot volume. SetUp builds the fixture
 * in a temporary folder and points PROGRAMDATA at its data folder. The helpers read the bitmap
 * with the two-call size protocol, turn it into a set of block indexes, and walk the GetBlock
 * cursor. Each test compares these with the fixture's expected sets or damages the fixture first
 * and expects Init to fail.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "cbtlib/api/cbtlib.h"
#include "cbtlib/vss/store_layout.h"
#include "tests/cbtlib/support/store_fixture.h"
#include "tests/cbtlib/support/two_snapshot_fixture.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace cbtlib_test {
namespace {

using testsupport::ScopedEnv;
using testsupport::TempDir;

class ExportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture is built before PROGRAMDATA is pointed into the folder it creates.
    volume_ = BuildTwoSnapshotFixture(dir_.path());
    env_ = std::make_unique<ScopedEnv>("PROGRAMDATA", dir_.file(TWO_SNAPSHOT_PROGRAMDATA));
  }

  // The defaults give the fixture's normal case: 4 KiB blocks, from the base snapshot to the new
  // one.
  int32_t init(TrackerHandle** out, uint64_t blockSize = 4096, const char* base = TWO_SNAPSHOT_BASE_ID,
               const char* target = TWO_SNAPSHOT_NEW_ID) {
    return Init(out, volume_.c_str(), base, target, blockSize, 0);
  }

  std::vector<unsigned char> bitmap(TrackerHandle* handle) {
    uint64_t size = 0;
    // The first call passes no buffer and only learns the needed size; the second fills a buffer
    // of exactly that size.
    EXPECT_EQ(GetDiffBitmap(handle, nullptr, &size), CBTLIB_SIZE_ONLY);
    std::vector<unsigned char> out(size);
    EXPECT_EQ(GetDiffBitmap(handle, out.data(), &size), CBTLIB_OK);
    return out;
  }

  static std::set<uint64_t> setBits(const std::vector<unsigned char>& map) {
    std::set<uint64_t> bits;
    for (uint64_t i = 0; i < map.size() * 8; ++i) {
      // Bits are read least significant first. For example, bit 42 is bit 2 of byte 5.
      if ((map[i / 8] >> (i % 8)) & 1) bits.insert(i);
    }
    return bits;
  }

  std::set<uint64_t> walk(TrackerHandle* handle, bool verify) {
    std::set<uint64_t> blocks;
    std::vector<unsigned char> buffer(4096);
    for (;;) {
      // The length is reset on every call, because GetBlock can rewrite it.
      uint64_t length = buffer.size();
      uint64_t index = 0;
      const int32_t rc = GetBlock(handle, buffer.data(), &length, &index, verify);
      if (rc != CBTLIB_OK) {
        // Any result other than OK ends the walk, and only the end-of-blocks code is expected
        // there.
        EXPECT_EQ(rc, CBTLIB_NO_MORE_BLOCKS);
        break;
      }
      blocks.insert(index);
    }
    return blocks;
  }

  TempDir dir_;
  std::string volume_;
  std::unique_ptr<ScopedEnv> env_;
};

TEST_F(ExportsTest, BitmapHoldsExactlyTheChangedBlocksAndRoundsUp) {
  TrackerHandle* handle = nullptr;
  ASSERT_EQ(init(&handle), CBTLIB_OK);
  const std::vector<unsigned char> map = bitmap(handle);
  // 513 store blocks need 65 bytes; at 4 KiB that is 260 bytes, the last block kept.
  EXPECT_EQ(map.size(), 260u);
  EXPECT_EQ(setBits(map), TwoSnapshotChanged4K());
  FreeHandle(handle);
}

TEST_F(ExportsTest, VerifyDropsBlocksWhoseContentsAreEqual) {
  TrackerHandle* handle = nullptr;
  ASSERT_EQ(init(&handle), CBTLIB_OK);
  EXPECT_EQ(walk(handle, false), TwoSnapshotChanged4K());
  FreeHandle(handle);
  ASSERT_EQ(init(&handle), CBTLIB_OK);
  EXPECT_EQ(walk(handle, true), TwoSnapshotVerified4K());
  FreeHandle(handle);
}

TEST_F(ExportsTest, StorageOnAVolumeTheMachineDoesNotHaveFailsInit) {
  // The machine description lists no disks, so no volume can hold the stores.
  std::ofstream(dir_.file("machine.json")) << "{\"disks\": []}";
  ScopedEnv machine("WARDEN_MACHINE", dir_.file("machine.json"));
  // The volume now names another volume as the holder of its stores.
  StoreWriter::Existing(volume_, TWO_SNAPSHOT_VOLUME_SIZE)
      .writeBytes(trevincore::vss::layout::kVolumeHeaderOffset + trevincore::vss::layout::kVolumeHeaderStorageId,
                  Bytes(16, 0x42));
  TrackerHandle* handle = nullptr;
  // Init refuses with a bad-argument code and leaves the handle untouched.
  EXPECT_EQ(init(&handle), CBTLIB_BAD_ARGUMENT);
  EXPECT_EQ(handle, nullptr);
}

TEST_F(ExportsTest, StoreSizedPastTheVolumeFailsInit) {
  // Cut the volume below the size its stores record (the stores themselves stay readable).
  ASSERT_EQ(truncate(volume_.c_str(), 450 * 16384), 0);
  TrackerHandle* handle = nullptr;
  EXPECT_EQ(init(&handle), CBTLIB_BAD_ARGUMENT);
}

}  // namespace
}  // namespace cbtlib_test
