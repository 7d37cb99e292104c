// Bitmap lookups and regranulation, as tables of cases.
#include "warden/engine/bitmap_context.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/warden/engine/engine_log.h"

namespace {

// Builds a map by setting its bit vector and granularity directly, so each case controls exactly
// what checkBlock and regranulate see.
BitmapContext mapOf(std::vector<uint8_t> bits, uint64_t granularity) {
  BitmapContext map;
  map.m_bits = std::move(bits);
  map.m_granularity = granularity;
  return map;
}

// Bits are read low bit first. In the first case, 65536 bytes at 4096 per bit span bits 0 to 15,
// and bit 15 is the top bit of the second byte. A range reaching past the map, or a map with
// granularity 0, is reported as set and logged once.
TEST(BitmapContext, CheckBlock) {
  const struct {
    const char* name;
    std::vector<uint8_t> bits;
    uint64_t granularity;
    uint64_t offset;
    uint64_t length;
    bool set;
    bool pastTheMap;
  } cases[] = {
      {"last bit inside a 2-byte map", {0x00, 0x80}, 4096, 0, 65536, true, false},
      {"all clear", {0x00, 0x00}, 4096, 0, 65536, false, false},
      {"one set bit in the range", {0x10, 0x00}, 4096, 4 * 4096, 4096, true, false},
      {"a set bit beside the range", {0x10, 0x00}, 4096, 5 * 4096, 3 * 4096, false, false},
      {"a range that starts inside a block", {0x02, 0x00}, 4096, 4097, 1, true, false},
      {"past the end by one byte", {0x00, 0x00}, 4096, 61440, 4097, true, true},
      {"wholly past the end", {0x00}, 4096, 1 << 20, 4096, true, true},
      {"a map without granularity", {0x00}, 0, 0, 1, true, true},
  };
  for (const auto& c : cases) {
    engine_test::LogWatch log;
    EXPECT_EQ(mapOf(c.bits, c.granularity).checkBlock(c.offset, c.length), c.set) << c.name;
    EXPECT_EQ(log.count("is greater than that in bitmap"), c.pastTheMap ? 1 : 0) << c.name;
  }
  // The message names the request's offset and length and the map's length in bytes.
  engine_test::LogWatch log;
  mapOf({0x00, 0x00}, 4096).checkBlock(61440, 4097);
  EXPECT_EQ(log.count("request block 61440 4097 is greater than that in bitmap (length 2)"), 1);
}

// Going coarser, each new bit is the OR of the old bits it covers, and new bits past the old map
// are set. In "much coarser" one new bit covers 128 old bits, so bit 0 takes old bit 24 and bits 1
// to 7 lie past the map, giving 0xff. Going finer, each old bit becomes two, so 0x05 gives 0x33,
// 0x00.
TEST(BitmapContext, Regranulate) {
  const struct {
    const char* name;
    std::vector<uint8_t> bits;
    uint64_t from;
    uint64_t to;
    std::vector<uint8_t> expected;
  } cases[] = {
      // Bits 0-3 are ORs of old pairs; bits 4-7 lie past the old map and are set.
      {"coarser, one byte", {0x24}, 4096, 8192, {0xf6}},
      {"coarser, all clear", {0x00}, 4096, 8192, {0xf0}},
      {"coarser, two bytes", {0x01, 0x80}, 4096, 8192, {0x81}},
      {"finer", {0x05}, 8192, 4096, {0x33, 0x00}},
      {"the same", {0xa5}, 4096, 4096, {0xa5}},
      {"much coarser", {0x00, 0x00, 0x00, 0x01}, 512, 65536, {0xff}},
  };
  for (const auto& c : cases) {
    BitmapContext map = mapOf(c.bits, c.from);
    map.regranulate(c.to);
    EXPECT_EQ(map.m_bits, c.expected) << c.name;
    EXPECT_EQ(map.m_granularity, c.to) << c.name;
  }
  // A granularity of 0 is refused: the bits and the granularity stay as they were.
  BitmapContext unchanged = mapOf({0x0f}, 4096);
  unchanged.regranulate(0);
  EXPECT_EQ(unchanged.m_bits, std::vector<uint8_t>{0x0f});
  EXPECT_EQ(unchanged.m_granularity, 4096u);
}

}  // namespace
