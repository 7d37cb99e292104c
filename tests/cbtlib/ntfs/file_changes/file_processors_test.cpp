// The pieces of the file change map on hand-made extents: the processors, the layout
// comparison and the clearing of excluded files' blocks.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cbtlib/core/extent_comparer.h"
#include "cbtlib/core/file_exclusion.h"
#include "cbtlib/core/file_processors.h"

namespace {

using trevincore::BitMap;
using trevincore::ClearBlocksInside;
using trevincore::Extent;
using trevincore::ExtentComparer;
using trevincore::FileLayout;
using trevincore::fileprocessors::CompressedProcessor;
using trevincore::fileprocessors::PlainProcessor;

// Serves both as block size and as cluster size in most tests.
constexpr uint64_t kBs = 4096;

std::set<uint64_t> bitsOf(const BitMap& map) {
  std::set<uint64_t> bits;
  for (uint64_t i = 0; i < map.bitCount(); ++i) {
    if (map.test(i)) bits.insert(i);
  }
  return bits;
}

// The BitMap constructor takes bytes, so 64 blocks round up to 8 bytes.
BitMap volumeBits(uint64_t blocks, std::initializer_list<uint64_t> set) {
  BitMap map((blocks + 7) / 8);
  for (uint64_t b : set) map.set(b);
  return map;
}

FileLayout plain(std::vector<Extent> extents, bool sparse = false) {
  FileLayout f;
  f.resident = false;
  f.sparse = sparse;
  f.extents = std::move(extents);
  // The file's size is the sum of its extents' logical lengths.
  for (const Extent& e : f.extents) f.size += e.logicalLength;
  return f;
}

FileLayout compressed(std::vector<Extent> extents) {
  FileLayout f = plain(std::move(extents));
  f.compressed = true;
  return f;
}

TEST(PlainProcessor, MarksFileBlocksWhoseClustersChanged) {
  // File blocks 0-2 at volume blocks 10-12, block 3 a hole, blocks 4-5 at volume blocks 40-41.
  auto result = std::make_shared<BitMap>(1);
  PlainProcessor p(kBs, result,
                   plain({{3 * kBs, 10 * kBs, 3 * kBs}, {kBs, 0, kBs}, {2 * kBs, 40 * kBs, 2 * kBs}}, true));
  // Volume bit 11 falls in file block 1 and bit 41 in file block 5; bit 0 is set too, but the
  // hole's extent starts at 0 and marks nothing.
  p.processExtents(volumeBits(64, {0, 11, 41}));
  EXPECT_EQ(bitsOf(*result), (std::set<uint64_t>{1, 5}));
}

TEST(PlainProcessor, UnalignedExtentsMarkTheBlockTheyFallIn) {
  // Extents of 6 KiB and 2 KiB: file block 1 is half in each; only the second's cluster changed.
  auto result = std::make_shared<BitMap>(1);
  // File block 1 spans bytes 4096 to 8191: 2048 from the first extent at volume block 8 and 2048
  // from the second at block 20; only block 20 changed.
  PlainProcessor p(kBs, result, plain({{6144, 8 * kBs, 6144}, {2048, 20 * kBs, 2048}}));
  p.processExtents(volumeBits(64, {20}));
  EXPECT_EQ(bitsOf(*result), (std::set<uint64_t>{1}));
}

TEST(PlainProcessor, ResidentDataAndExtentsPastTheVolumeMarkNothing) {
  auto result = std::make_shared<BitMap>(1);
  FileLayout resident;
  PlainProcessor(kBs, result, resident).processExtents(volumeBits(8, {0, 1, 2}));
  // An extent of 2^40 bytes starting at 2^50 lies wholly past the 8-block volume bitmap.
  PlainProcessor(kBs, result, plain({{1ull << 40, 1ull << 50, 1ull << 40}})).processExtents(volumeBits(8, {0}));
  EXPECT_TRUE(bitsOf(*result).empty());
}

TEST(CompressedProcessor, AnyChangedClusterMarksTheWholeUnit) {
  constexpr uint64_t kUnit = 16 * kBs;
  // Unit 0 compressed in 3 clusters at 100; unit 1 a hole; unit 2 in fragments at 200 and 300;
  // unit 3 (last, 5 clusters of data) compressed in 1 cluster at 400.
  auto result = std::make_shared<BitMap>(8);
  // A unit is 16 clusters, so unit 0 covers result bits 0 to 15 and unit 2 covers 32 to 47; the
  // zero-length extent at 200 is the first fragment of unit 2.
  CompressedProcessor p(kBs, result,
                        compressed({{kUnit, 100 * kBs, 3 * kBs},
                                    {kUnit, 0, 0},
                                    {0, 200 * kBs, kBs},
                                    {kUnit, 300 * kBs, kBs},
                                    {5 * kBs, 400 * kBs, kBs}}));
  p.processExtents(volumeBits(512, {102, 200, 401}));  // 401 is past unit 3's cluster
  std::set<uint64_t> expected;
  for (uint64_t b = 0; b < 16; ++b) expected.insert(b);       // unit 0
  for (uint64_t b = 32; b < 48; ++b) expected.insert(b);      // unit 2, through its first fragment
  EXPECT_EQ(bitsOf(*result), expected);
}

// In every case all 16 bits of the two-byte result are set, not only the file's three blocks.
TEST(ExtentComparer, IncomparableFilesCountAsChangedWhole) {
  const FileLayout file = plain({{3 * kBs, 10 * kBs, 3 * kBs}});
  FileLayout resident;
  struct Case {
    const char* name;
    std::optional<FileLayout> base;
    FileLayout current;
  };
  const Case cases[] = {
      {"no base", std::nullopt, file},
      {"resident now", file, resident},
      {"resident before", resident, file},
      {"compression changed", compressed(file.extents), file},
  };
  for (const Case& c : cases) {
    BitMap result(2);
    // The constructor takes the block size and compare takes the cluster size.
    ExtentComparer(kBs, c.base, c.current).compare(result, kBs);
    EXPECT_EQ(bitsOf(result).size(), 16u) << c.name;
  }
}

TEST(ExtentComparer, MarksOnlyWhatMoved) {
  struct Case {
    const char* name;
    std::vector<Extent> base;
    std::vector<Extent> current;
    std::set<uint64_t> expected;
  };
  // Only file blocks whose clusters differ are marked: a split at the same place is no change; a
  // second half moved to 50 marks 2 and 3; growing to four blocks marks the new 2 and 3; a hole
  // given clusters marks 0 and 1.
  const Case cases[] = {
      {"same", {{4 * kBs, 10 * kBs, 4 * kBs}}, {{4 * kBs, 10 * kBs, 4 * kBs}}, {}},
      {"same, split differently",
       {{2 * kBs, 10 * kBs, 2 * kBs}, {2 * kBs, 12 * kBs, 2 * kBs}},
       {{4 * kBs, 10 * kBs, 4 * kBs}},
       {}},
      {"second half moved",
       {{4 * kBs, 10 * kBs, 4 * kBs}},
       {{2 * kBs, 10 * kBs, 2 * kBs}, {2 * kBs, 50 * kBs, 2 * kBs}},
       {2, 3}},
      {"grown past the base", {{2 * kBs, 10 * kBs, 2 * kBs}}, {{4 * kBs, 10 * kBs, 4 * kBs}}, {2, 3}},
      {"hole filled", {{2 * kBs, 0, 2 * kBs}}, {{2 * kBs, 30 * kBs, 2 * kBs}}, {0, 1}},
      {"holes stay holes", {{8 * kBs, 0, 8 * kBs}}, {{8 * kBs, 0, 8 * kBs}}, {}},
  };
  for (const Case& c : cases) {
    BitMap result(2);
    ExtentComparer(kBs, plain(c.base), plain(c.current)).compare(result, kBs);
    EXPECT_EQ(bitsOf(result), c.expected) << c.name;
  }
}

TEST(ExtentComparer, StepsSmallerThanTheBlockMarkTheBlockOnce) {
  // 16 KiB blocks, 4 KiB clusters: the file's second cluster moved.
  BitMap result(1);
  // File block 0 spans clusters 0 to 3. Cluster 1 moved from 11 to 90, and clusters 2 to 7 stay at
  // 12 to 17, so only bit 0 is set, and only once.
  ExtentComparer(16384, plain({{8 * kBs, 10 * kBs, 8 * kBs}}),
                 plain({{kBs, 10 * kBs, kBs}, {kBs, 90 * kBs, kBs}, {6 * kBs, 12 * kBs, 6 * kBs}}))
      .compare(result, kBs);
  EXPECT_EQ(bitsOf(result), (std::set<uint64_t>{0}));
}

TEST(ExtentComparer, CompressedUnitsCompareWithTheirFragments) {
  constexpr uint64_t kUnit = 16 * kBs;
  const std::vector<Extent> before = {{0, 200 * kBs, kBs}, {kUnit, 300 * kBs, kBs}, {kUnit, 400 * kBs, 2 * kBs}};
  std::vector<Extent> after = before;
  // Moving the second extent changes unit 0 (bit 0), so the zero-length extent before it and this
  // one form one unit.
  after[1].start = 301 * kBs;  // the unit's second fragment moved
  BitMap same(8);
  ExtentComparer(kBs, compressed(before), compressed(before)).compare(same, kBs);
  EXPECT_TRUE(bitsOf(same).empty());
  BitMap moved(8);
  ExtentComparer(kBs, compressed(before), compressed(after)).compare(moved, kBs);
  EXPECT_TRUE(moved.test(0));
  EXPECT_FALSE(moved.test(16));  // the next unit is where it was
}

TEST(ClearBlocksInside, ClearsOnlyWholeBlocks) {
  struct Case {
    const char* name;
    uint64_t blockSize;
    std::vector<Extent> extents;
    std::set<uint64_t> cleared;
  };
  // Only blocks wholly covered are cleared. At 8192-byte blocks, clusters at 8192 and 12288 fill
  // block 1. Bytes 4096 to 73727 hold no whole 64 KiB block. Extents at 20480 and 16384 join into
  // blocks 4 and 5 though listed out of order. A hole clears nothing. 6000 bytes at 8192 cover
  // only block 2 whole.
  const Case cases[] = {
      {"two adjacent extents make a block", 8192, {{4096, 8192, 4096}, {4096, 12288, 4096}}, {1}},
      {"no whole block inside", 65536, {{69632, 4096, 69632}}, {}},
      {"unsorted and joined", 4096, {{4096, 5 * 4096, 4096}, {4096, 4 * 4096, 4096}}, {4, 5}},
      {"no clusters", 4096, {{8192, 0, 8192}}, {}},
      {"partial last cluster", 4096, {{6000, 2 * 4096, 6000}}, {2}},
  };
  for (const Case& c : cases) {
    BitMap map(4);
    // Every bit is set first, so any bit found clear was cleared by the call.
    for (uint64_t i = 0; i < map.bitCount(); ++i) map.set(i);
    ClearBlocksInside(c.extents, map, c.blockSize);
    std::set<uint64_t> cleared;
    for (uint64_t i = 0; i < map.bitCount(); ++i) {
      if (!map.test(i)) cleared.insert(i);
    }
    EXPECT_EQ(cleared, c.cleared) << c.name;
  }
}

TEST(ClearBlocksInside, HugeExtentsStayWithinTheBitmap) {
  BitMap map(2);
  for (uint64_t i = 0; i < 16; ++i) map.set(i);
  // The extent starts at block 8 and reaches far past the map: bits 8 to 15 clear while 0 to 7
  // stay set.
  ClearBlocksInside({{UINT64_MAX / 2, 8 * kBs, UINT64_MAX / 2}}, map, kBs);
  EXPECT_EQ(bitsOf(map), (std::set<uint64_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
