// Bitmaps derived from the stores: allocation bitmaps, block lists, overlays.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cbtlib/core/bitmap_processor.h"
#include "cbtlib/core/store_marker.h"
#include "cbtlib/io/source_factory.h"
#include "cbtlib/vss/store_layout.h"
#include "tests/cbtlib/support/store_fixture.h"
#include "tests/support/temp_dir.h"

namespace cbtlib_test {
namespace {

namespace layout = trevincore::vss::layout;
using testsupport::TempDir;
using trevincore::BitMap;
constexpr uint64_t kBlock = layout::kStoreBlockSize;
// 20 store blocks: not a multiple of 128 KiB, so the bitmaps' last byte is partly padding.
constexpr uint64_t kVolumeSize = 20 * kBlock;

std::set<uint64_t> bitsOf(const BitMap& map) {
  std::set<uint64_t> bits;
  for (uint64_t i = 0; i < map.bitCount(); ++i) {
    if (map.test(i)) bits.insert(i);
  }
  return bits;
}

// Allocation bitmap with a set bit for each listed (free) block.
Bytes freeBits(std::initializer_list<uint64_t> blocks) {
  Bytes map(3, 0);
  for (uint64_t b : blocks) map[b / 8] = static_cast<unsigned char>(map[b / 8] | (1u << (b % 8)));
  return map;
}

class StoreBitmapsTest : public ::testing::Test {
 protected:
  // Stores on a volume of their own, past the 20 blocks the bitmaps describe.
  std::vector<trevincore::vss::Snapshot> build(const std::vector<FixtureStore>& stores,
                                              uint64_t volumeSize = kVolumeSize) {
    SelfStoredVolume volume(dir_.file("vol.img"), 64 * kBlock, G("11111111-0000-4000-8000-000000000000"), 30);
    layout_ = volume.build(stores);
    diffArea_ = std::make_shared<trevincore::vss::VssVolume>(
        std::shared_ptr<ntfsparsercore::io::ISource>(factory_.openFile(dir_.file("vol.img"))));
    std::vector<trevincore::vss::Snapshot> list;
    for (const auto& s : stores) {
      trevincore::vss::records::StoreEntry entry;
      entry.volumeSize = volumeSize;
      entry.storeId = s.storeId;
      auto catalog = trevincore::vss::ReadCatalog(*diffArea_);
      list.emplace_back(entry, catalog.findLocation(s.storeId));
    }
    return list;
  }

  static FixtureStore store(int n, Bytes current, Bytes previous = Bytes()) {
    FixtureStore s;
    s.storeId = G("5a000000-0000-4000-8000-00000000000" + std::to_string(n));
    s.snapshotId = G("00000000-0000-4000-8000-00000000000" + std::to_string(n));
    s.setId = G("000000a0-0000-4000-8000-00000000000" + std::to_string(n));
    s.sequence = static_cast<uint64_t>(n);
    s.currentBitmap = std::move(current);
    s.previousBitmap = std::move(previous);
    return s;
  }

  TempDir dir_;
  ntfsparsercore::io::SourceFactory factory_;
  FixtureLayout layout_;
  std::shared_ptr<trevincore::vss::VssVolume> diffArea_;
};

TEST_F(StoreBitmapsTest, TwoSnapshotsCompareTheirAllocationBitmaps) {
  // Base: blocks 2, 3, 5 free; new: 3 free. Blocks 2 and 5 came into use after the base.
  auto list = build({store(1, freeBits({2, 3, 5})), store(2, freeBits({3}))});
  trevincore::BitMapProcessor processor(*diffArea_, &list[0], list[1]);
  BitMap changed(3), compare(3);
  processor.markChanged(changed);
  processor.markCompare(compare);
  EXPECT_EQ(bitsOf(changed), (std::set<uint64_t>{2, 5}));
  // Comparable: the blocks the base used, none past the volume's 20 blocks.
  std::set<uint64_t> used;
  for (uint64_t b = 0; b < 20; ++b) {
    if (b != 2 && b != 3 && b != 5) used.insert(b);
  }
  EXPECT_EQ(bitsOf(compare), used);
}

TEST_F(StoreBitmapsTest, OneSnapshotUsesItsPreviousBitmapOrItsCurrentOne) {
  auto list = build({store(1, freeBits({4}), freeBits({4, 6})), store(2, freeBits({1, 2}))});
  {
    trevincore::BitMapProcessor processor(*diffArea_, &list[0], list[0]);
    BitMap changed(3), compare(3);
    processor.markChanged(changed);
    processor.markCompare(compare);
    EXPECT_EQ(bitsOf(changed), (std::set<uint64_t>{6}));
    EXPECT_EQ(compare.test(6), false);
    EXPECT_EQ(compare.test(7), true);
  }
  {
    // Without a previous bitmap every block in use counts as changed; nothing is comparable.
    trevincore::BitMapProcessor processor(*diffArea_, nullptr, list[1]);
    BitMap changed(3), compare(3);
    processor.markChanged(changed);
    processor.markCompare(compare);
    std::set<uint64_t> used;
    for (uint64_t b = 0; b < 20; ++b) {
      if (b != 1 && b != 2) used.insert(b);
    }
    EXPECT_EQ(bitsOf(changed), used);  // bits 20..23 (past the volume) stay clear
    EXPECT_TRUE(bitsOf(compare).empty());
  }
}

// A large volume's bitmaps are read a piece at a time; where the sets are a few runs they cost
// a few segments, and the maps are the same as bit by bit.
TEST_F(StoreBitmapsTest, ALargeVolumeWithFewChangesKeepsItsSetsSmall) {
  constexpr uint64_t blocks = 700000;  // a bitmap of 87,500 bytes: more than one piece
  const auto mostlyFree = [](std::initializer_list<uint64_t> used) {
    Bytes map((blocks + 7) / 8, 0xff);
    for (uint64_t b : used) map[b / 8] = static_cast<unsigned char>(map[b / 8] & ~(1u << (b % 8)));
    return map;
  };
  // 65535..65537 straddle the first piece's end.
  auto list = build({store(1, mostlyFree({0, 1, 2, 3, 699999})),
                     store(2, mostlyFree({0, 1, 2, 3, 699999, 100, 65535, 65536, 65537, 699998}))},
                    blocks * kBlock);
  trevincore::BitMapProcessor processor(*diffArea_, &list[0], list[1]);
  BitMap changed((blocks + 7) / 8);
  BitMap compare((blocks + 7) / 8);
  processor.markChanged(changed);
  processor.markCompare(compare);
  EXPECT_EQ(bitsOf(changed), (std::set<uint64_t>{100, 65535, 65536, 65537, 699998}));
  EXPECT_EQ(bitsOf(compare), (std::set<uint64_t>{0, 1, 2, 3, 699999}));
  EXPECT_LT(processor.takeChanged()->memoryBytes(), blocks / 8 / 4);
  EXPECT_LT(processor.takeCompare()->memoryBytes(), blocks / 8 / 4);
}

TEST_F(StoreBitmapsTest, BlockListMarksListedBlocksAndSkipsUnusedOnes) {
  Bytes list;
  for (const Bytes& d : {Descriptor(3 * kBlock, kBlock, 40 * kBlock, 0),
                         Descriptor(4 * kBlock, kBlock, 40 * kBlock, layout::kFlagNotUsed),
                         Descriptor(0, 0, 40 * kBlock, 0),
                         Descriptor(0, kBlock, 41 * kBlock, 0),
                         Descriptor(99 * kBlock, kBlock, 41 * kBlock, 0)}) {  // past the map
    list.insert(list.end(), d.begin(), d.end());
  }
  FixtureStore s = store(1, freeBits({}));
  s.blockList = list;
  build({s});
  BitMap target(3);
  trevincore::MarkBlockList(diffArea_->openRecord(layout_.blockLists[0]), trevincore::MarkMode::kPlain, target);
  EXPECT_EQ(bitsOf(target), (std::set<uint64_t>{0, 3}));
}

TEST_F(StoreBitmapsTest, OverlayMarksBlocksListedAgainWithTheOverlayFlag) {
  Bytes list;
  for (const Bytes& d : {Descriptor(1 * kBlock, kBlock, 40 * kBlock, 0),
                         Descriptor(2 * kBlock, kBlock, 40 * kBlock, 0),
                         Descriptor(2 * kBlock, kBlock, 41 * kBlock, layout::kFlagOverlay),
                         Descriptor(5 * kBlock, kBlock, 40 * kBlock, 0),
                         Descriptor(5 * kBlock, kBlock, 41 * kBlock, 0)}) {
    list.insert(list.end(), d.begin(), d.end());
  }
  FixtureStore s = store(1, freeBits({}));
  s.blockList = list;
  build({s});
  BitMap target(3);
  trevincore::MarkBlockList(diffArea_->openRecord(layout_.blockLists[0]), trevincore::MarkMode::kOverlay, target);
  EXPECT_EQ(bitsOf(target), (std::set<uint64_t>{2}));
}

// The newest store's own overlays mark their blocks however they are listed: alone, before or
// after a kept copy, twice, or over the volume's first block; kept copies alone mark nothing.
TEST_F(StoreBitmapsTest, OverlayMarksEveryBlockWithAnOverlayDescriptor) {
  Bytes list;
  for (const Bytes& d : {Descriptor(1 * kBlock, 0, 41 * kBlock, layout::kFlagOverlay),  // alone
                         Descriptor(3 * kBlock, 0, 42 * kBlock, layout::kFlagOverlay),  // then kept
                         Descriptor(3 * kBlock, kBlock, 40 * kBlock, 0),
                         Descriptor(6 * kBlock, 0, 43 * kBlock, layout::kFlagOverlay),  // twice
                         Descriptor(6 * kBlock, 1, 43 * kBlock, layout::kFlagOverlay),
                         Descriptor(0, 0, 44 * kBlock, layout::kFlagOverlay),           // first block
                         Descriptor(8 * kBlock, 0, 45 * kBlock,
                                    layout::kFlagOverlay | layout::kFlagNotUsed),       // unused
                         Descriptor(9 * kBlock, kBlock, 40 * kBlock, 0)}) {             // kept only
    list.insert(list.end(), d.begin(), d.end());
  }
  FixtureStore s = store(1, freeBits({}));
  s.blockList = list;
  build({s});
  BitMap overlay(3);
  trevincore::MarkBlockList(diffArea_->openRecord(layout_.blockLists[0]), trevincore::MarkMode::kOverlay, overlay);
  EXPECT_EQ(bitsOf(overlay), (std::set<uint64_t>{0, 1, 3, 6}));
  BitMap plain(3);
  trevincore::MarkBlockList(diffArea_->openRecord(layout_.blockLists[0]), trevincore::MarkMode::kPlain, plain);
  EXPECT_EQ(bitsOf(plain), (std::set<uint64_t>{0, 1, 3, 6, 9}));
}

}  // namespace
}  // namespace cbtlib_test
