#include "cbtlib/core/bitmap.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace trevincore {
namespace {

std::set<uint64_t> bitsOf(const BitMap& map) {
  std::set<uint64_t> bits;
  for (uint64_t i = 0; i < map.bitCount(); ++i) {
    if (map.test(i)) bits.insert(i);
  }
  return bits;
}

TEST(BitMapTest, SizesRoundUpSoPartialBlocksKeepTheirBit) {
  struct Case {
    uint64_t volume, granularity, bytes;
  } cases[] = {
      {0, 16384, 1},
      {1, 16384, 1},
      {16384 * 8, 16384, 1},
      {16384 * 8 + 1, 16384, 2},
      {16384 * 8 * 3 + 1, 16384, 4},  // 25 bits
      {2ull << 40, 16384, 16ull << 20},
      {5333057536ull, 4096, 162752},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BitMap::BytesFor(c.volume, c.granularity), c.bytes) << c.volume;
  }
  EXPECT_EQ(BitMap(0).byteCount(), 1u);
}

TEST(BitMapTest, AccessIsBoundsChecked) {
  BitMap map(2);
  map.set(3);
  map.set(16);  // past the end: ignored
  map.clear(99);
  EXPECT_TRUE(map.test(3));
  EXPECT_FALSE(map.test(16));
  EXPECT_EQ(map.data()[0], 0x08);
  map.invert();
  EXPECT_EQ(map.data()[0], 0xF7);
  map.clearFrom(10);
  EXPECT_EQ(map.data()[1], 0x03);
  map.clearFrom(100);
  EXPECT_EQ(map.data()[1], 0x03);
}

TEST(BitMapTest, AssignAndNotWorksOverTheShorterMap) {
  BitMap current(1);
  current.data()[0] = 0x0F;
  BitMap base(2);
  base.data()[0] = 0x3C;
  base.data()[1] = 0xFF;
  current.assignAndNot(base);  // base AND NOT current
  EXPECT_EQ(current.byteCount(), 1u);
  EXPECT_EQ(current.data()[0], 0x30);
}

// The whole-map operations work eight bytes at a time and byte by byte at the tail: maps of
// sizes on both sides of a multiple of eight give the same bits as bit-by-bit logic.
TEST(BitMapTest, WholeMapOperationsMatchBitByBitLogicAtEverySize) {
  for (uint64_t bytes : {1u, 7u, 8u, 9u, 23u, 64u}) {
    trevincore::BitMap a(bytes);
    trevincore::BitMap b(bytes + 3);
    for (uint64_t i = 0; i < a.bitCount(); i += 3) a.set(i);
    for (uint64_t i = 0; i < b.bitCount(); i += 5) b.set(i);
    trevincore::BitMap ored(bytes);
    ored.orWith(a);
    ored.orWith(b);
    trevincore::BitMap andNot(bytes);
    andNot.orWith(a);
    andNot.assignAndNot(b);  // b AND NOT a
    trevincore::BitMap inverted(bytes);
    inverted.orWith(a);
    inverted.invert();
    for (uint64_t i = 0; i < a.bitCount(); ++i) {
      EXPECT_EQ(ored.test(i), a.test(i) || b.test(i)) << bytes << " " << i;
      EXPECT_EQ(andNot.test(i), b.test(i) && !a.test(i)) << bytes << " " << i;
      EXPECT_EQ(inverted.test(i), !a.test(i)) << bytes << " " << i;
    }
  }
}

TEST(BitMapTest, RescaleSetsEveryTargetBitItsSourceBitsOverlap) {
  struct Case {
    const char* what;
    uint64_t sourceBytes;
    std::set<uint64_t> source;
    uint64_t to;
    uint64_t targetBytes;
    std::set<uint64_t> target;
  } cases[] = {
      {"4 KiB: four bits each", 1, {0, 7}, 4096, 4, {0, 1, 2, 3, 28, 29, 30, 31}},
      {"8 KiB: two bits each", 1, {1}, 8192, 2, {2, 3}},
      {"same granularity", 2, {9}, 16384, 2, {9}},
      {"64 KiB: any of four", 1, {3, 4}, 65536, 1, {0, 1}},
      {"128 KiB: any of eight", 2, {15}, 131072, 1, {1}},
      // 12 KiB blocks straddle 16 KiB ones: block 1 covers [12288, 24576), which overlaps
      // source block 1 [16384, 32768) as well as block 0.
      {"12 KiB: straddling blocks", 1, {1}, 12288, 2, {1, 2}},
      {"12 KiB: the last partial target block", 1, {7}, 12288, 2, {9, 10}},
  };
  for (const Case& c : cases) {
    BitMap source(c.sourceBytes);
    for (uint64_t b : c.source) source.set(b);
    auto target = source.rescale(16384, c.to);
    ASSERT_TRUE(target) << c.what;
    EXPECT_EQ(target->byteCount(), c.targetBytes) << c.what;
    EXPECT_EQ(bitsOf(*target), c.target) << c.what;
  }
}

// Clear stretches are spread eight source bytes at a time: maps with set bits before, inside and
// after clear stretches, and with sizes on both sides of a multiple of eight, spread as bit-by-bit
// logic says.
TEST(BitMapTest, RescaleAgreesBitByBitAroundClearStretches) {
  for (uint64_t to : {8192u, 4096u}) {
    for (uint64_t bytes : {1u, 8u, 9u, 31u, 64u, 67u}) {
      BitMap source(bytes);
      for (uint64_t bit : {0ull, 63ull, 64ull, 300ull, 517ull, 535ull}) source.set(bit);
      for (uint64_t bit = bytes * 8 - 5; bit < bytes * 8; ++bit) source.set(bit);
      auto target = source.rescale(16384, to);
      ASSERT_TRUE(target);
      const uint64_t factor = 16384 / to;
      ASSERT_EQ(target->byteCount(), bytes * factor);
      for (uint64_t t = 0; t < target->bitCount(); ++t) {
        EXPECT_EQ(target->test(t), source.test(t / factor)) << to << " " << bytes << " " << t;
      }
    }
  }
}

TEST(BitMapTest, RescaleOfA25BitMapGives16BytesAt4KiB) {
  BitMap map(BitMap::BytesFor(16384 * 8 * 3 + 1, 16384));
  EXPECT_EQ(map.byteCount(), 4u);
  EXPECT_EQ(map.rescale(16384, 4096)->byteCount(), 16u);
}

}  // namespace
}  // namespace trevincore
