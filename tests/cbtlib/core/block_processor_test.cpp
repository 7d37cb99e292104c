/*
 * Tests BlockProcessor through trackers built on a two-snapshot fixture: which block sizes it
 * accepts, copies that share one bitmap but keep their own walk position, the copied map matching
 * the whole map at each block size, and a read error ending the walk. SetUp builds the fixture in
 * a fresh temporary folder for each test. create() passes the fixture's base and new ids and a
 * registry folder under its program-data directory to CreateTracker.
 */
#include "cbtlib/core/block_processor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cbtlib/core/tracker_handle.h"
#include "tests/cbtlib/support/two_snapshot_fixture.h"
#include "tests/support/temp_dir.h"

namespace cbtlib_test {
namespace {

using testsupport::TempDir;
using trevincore::BlockProcessor;

class BlockProcessorTest : public ::testing::Test {
 protected:
  void SetUp() override { volume_ = BuildTwoSnapshotFixture(dir_.path()); }

  // Returns CreateTracker's status; on failure out stays empty, as the first test checks.
  int create(uint64_t blockSize, int32_t flags, std::unique_ptr<TrackerHandle>* out) {
    return trevincore::CreateTracker(volume_.c_str(), TWO_SNAPSHOT_BASE_ID, TWO_SNAPSHOT_NEW_ID,
                                     blockSize, flags, registry(), out);
  }
  std::string registry() const {
    return dir_.file(TWO_SNAPSHOT_PROGRAMDATA) + "/HarbrixAgent/shadow";
  }

  TempDir dir_;
  std::string volume_;
};

TEST_F(BlockProcessorTest, BlockSizeMustBeAMultipleOf4KiBUpTo128KiB) {
  // Sizes rejected here: zero, below 4096, not a multiple of 4096, and 135168, which is 4096 past
  // the 131072 limit.
  for (uint64_t size : {0ull, 2048ull, 4097ull, 6144ull, 135168ull}) {
    EXPECT_FALSE(BlockProcessor::IsValidBlockSize(size)) << size;
    std::unique_ptr<TrackerHandle> handle;
    EXPECT_EQ(create(size, 0, &handle), trevincore::kTrackerFailed) << size;
    EXPECT_FALSE(handle);
  }
  for (uint64_t size : {4096ull, 12288ull, 131072ull}) {
    std::unique_ptr<TrackerHandle> handle;
    EXPECT_EQ(create(size, 0, &handle), trevincore::kTrackerOk) << size;
  }
}

TEST_F(BlockProcessorTest, CopySharesBitmapsButWalksOnItsOwn) {
  std::unique_ptr<TrackerHandle> handle;
  ASSERT_EQ(create(4096, 0, &handle), trevincore::kTrackerOk);
  // The copy constructor shares the bitmap pointer. next returns a block index: the copy starts
  // again at 40 while the original has already moved to 42.
  auto copy = std::make_unique<BlockProcessor>(*handle->processor);
  EXPECT_EQ(copy->bitmap(), handle->processor->bitmap());
  std::vector<unsigned char> buffer(4096);
  uint64_t length = buffer.size();
  EXPECT_EQ(handle->processor->next(buffer.data(), &length, false), 40);
  EXPECT_EQ(handle->processor->next(buffer.data(), &length, false), 41);
  EXPECT_EQ(copy->next(buffer.data(), &length, false), 40);
  // Bits cleared through the copy are gone for the model too; the copy outlives its model.
  copy->bitmap()->clear(42);
  handle.reset();
  EXPECT_EQ(copy->next(buffer.data(), &length, false), 41);
  EXPECT_EQ(copy->next(buffer.data(), &length, false), 43);
}

// GetDiffBitmap copies the map straight from the 16 KiB map; the map made whole (for GetBlock and
// ExcludeFiles) must hold the same bytes, and what a copy clears shows in every later copy.
TEST_F(BlockProcessorTest, CopiedMapEqualsTheWholeMapAtEveryBlockSize) {
  const std::set<uint64_t> changed4K = TwoSnapshotChanged4K();
  for (uint64_t blockSize : {4096ull, 12288ull, 65536ull, 131072ull}) {
    SCOPED_TRACE(blockSize);
    std::unique_ptr<TrackerHandle> handle;
    ASSERT_EQ(create(blockSize, 0, &handle), trevincore::kTrackerOk);
    BlockProcessor& processor = *handle->processor;
    const uint64_t bytes = processor.bitmapBytes();
    // The buffer is prefilled with 0xA5, so any byte copyBitmap leaves unwritten fails the bit
    // checks.
    std::vector<unsigned char> copied(bytes, 0xA5);
    processor.copyBitmap(copied.data());

    // Independent of both paths: a block is changed when any of its 4 KiB blocks is.
    const uint64_t volumeSize = processor.newSnapshotSource()->size();
    // The block count is rounded up, so any bit past the last block must read clear.
    const uint64_t blocks = volumeSize / blockSize + (volumeSize % blockSize != 0 ? 1 : 0);
    for (uint64_t i = 0; i < bytes * 8; ++i) {
      bool expected = false;
      // A changed 4 KiB block b sets bit b × 4096 / blockSize: at 12288, block 7 gives 28672 /
      // 12288 = 2.
      for (uint64_t b : changed4K) expected = expected || (i < blocks && b * 4096 / blockSize == i);
      EXPECT_EQ(((copied[i / 8] >> (i % 8)) & 1) != 0, expected) << "bit " << i;
    }

    auto whole = processor.bitmap();
    ASSERT_EQ(whole->byteCount(), bytes);
    EXPECT_EQ(std::memcmp(whole->data(), copied.data(), bytes), 0);
    BlockProcessor copy(processor);
    // Clearing the first changed block through a copy must show in a later copyBitmap from the
    // original, whose byte count stays the same.
    const uint64_t first = *changed4K.begin() * 4096 / blockSize;
    copy.bitmap()->clear(first);
    processor.copyBitmap(copied.data());
    EXPECT_EQ(processor.bitmapBytes(), bytes);
    EXPECT_EQ((copied[first / 8] >> (first % 8)) & 1, 0);
  }
}

TEST_F(BlockProcessorTest, ReadErrorEndsTheWalk) {
  std::unique_ptr<TrackerHandle> handle;
  ASSERT_EQ(create(4096, 0, &handle), trevincore::kTrackerOk);
  // A bit past the volume's end cannot be read: the walk ends there for good.
  BlockProcessor& processor = *handle->processor;
  auto map = processor.bitmap();
  // Clears every bit and sets only the last one, so the only block left to read lies past the
  // volume's end.
  for (uint64_t i = 0; i < map->bitCount(); ++i) map->clear(i);
  map->set(map->bitCount() - 1);
  std::vector<unsigned char> buffer(4096);
  uint64_t length = buffer.size();
  // The first call reports kFailed, and the next one reports kEnd: after a read error the walk
  // does not resume.
  EXPECT_EQ(processor.next(buffer.data(), &length, false), BlockProcessor::kFailed);
  EXPECT_EQ(processor.next(buffer.data(), &length, false), BlockProcessor::kEnd);
}

}  // namespace
}  // namespace cbtlib_test
