#include "cbtlib/ntfs/lznt1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cbtlib/ntfs/record_builder.h"

namespace {

using ntfsparsercore::decompressChunk;
using ntfsparsercore::decompressUnit;
using ntfstest::Bytes;

constexpr size_t kChunk = 4096;

// A compressed chunk header for `dataSize` bytes after it.
void header(Bytes& b, size_t dataSize, bool compressed = true) {
  const uint16_t h = static_cast<uint16_t>((dataSize - 1) | 0x3000 | (compressed ? 0x8000 : 0));
  b.push_back(static_cast<unsigned char>(h));
  b.push_back(static_cast<unsigned char>(h >> 8));
}

// "abc" then a back-reference that repeats it 3 times more (overlapping copy of 9 bytes).
Bytes repeatingChunk() {
  Bytes data = {0x08, 'a', 'b', 'c', 0x06, 0x20};  // flags: 4th token is a reference
  // At position 3, k = 0: displacement (t >> 12) + 1 = 3, length (t & 0xFFF) + 3 = 9.
  Bytes chunk;
  header(chunk, data.size());
  chunk.insert(chunk.end(), data.begin(), data.end());
  return chunk;
}

TEST(Lznt1, HeaderSizeFieldCountsTheHeader) {
  Bytes chunk = {0x05, 0xB0, 0x00, 'x', 'y', 'z', 'w', 'v'};  // size field 5: 8 bytes in all
  unsigned char out[kChunk];
  const auto r = decompressChunk(chunk.data(), chunk.size(), out, sizeof out);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.consumed, 8u);
  EXPECT_EQ(r.produced, 5u);
  EXPECT_EQ(std::string(out, out + 5), "xyzwv");
}

TEST(Lznt1, StoredChunkOf4096Bytes) {
  Bytes chunk = {0xFF, 0x3F};
  for (size_t i = 0; i < kChunk; ++i) chunk.push_back(static_cast<unsigned char>(i));
  std::vector<unsigned char> out(kChunk);
  const auto r = decompressChunk(chunk.data(), chunk.size(), out.data(), out.size());
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.consumed, kChunk + 2);
  EXPECT_EQ(r.produced, kChunk);
  EXPECT_EQ(out[4095], static_cast<unsigned char>(4095));
}

TEST(Lznt1, OverlappingReferenceRepeats) {
  const Bytes chunk = repeatingChunk();
  unsigned char out[kChunk];
  const auto r = decompressChunk(chunk.data(), chunk.size(), out, sizeof out);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(std::string(out, out + r.produced), "abcabcabcabc");
}

TEST(Lznt1, SplitWidensDisplacementWithPosition) {
  // 17 literals, then at position 17 (k = 1) a token with 5 displacement bits and 11 length bits:
  // displacement 17 (t >> 11 = 16), length 3 (t & 0x7FF = 0) copies "abc" from the start.
  const std::string literals = "abcdefghijklmnopq";
  Bytes data;
  data.push_back(0x00);
  data.insert(data.end(), literals.begin(), literals.begin() + 8);
  data.push_back(0x00);
  data.insert(data.end(), literals.begin() + 8, literals.begin() + 16);
  data.push_back(0x02);
  data.push_back(literals[16]);
  data.push_back(0x00);
  data.push_back(0x80);  // t = 0x8000
  Bytes chunk;
  header(chunk, data.size());
  chunk.insert(chunk.end(), data.begin(), data.end());
  unsigned char out[kChunk];
  const auto r = decompressChunk(chunk.data(), chunk.size(), out, sizeof out);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(std::string(out, out + r.produced), literals + "abc");
}

TEST(Lznt1, DamagedChunksAreRefusedWithinBounds) {
  unsigned char out[kChunk];
  {
    Bytes chunk;  // a reference at position 0
    header(chunk, 3);
    chunk.insert(chunk.end(), {0x01, 0x00, 0x00});
    EXPECT_FALSE(decompressChunk(chunk.data(), chunk.size(), out, sizeof out).ok);
  }
  {
    Bytes chunk;  // displacement 5 at position 1
    header(chunk, 4);
    chunk.insert(chunk.end(), {0x02, 'a', 0x00, 0x40});
    EXPECT_FALSE(decompressChunk(chunk.data(), chunk.size(), out, sizeof out).ok);
  }
  {
    Bytes chunk;  // a token cut by the chunk end
    header(chunk, 3);
    chunk.insert(chunk.end(), {0x02, 'a', 0x00});
    EXPECT_FALSE(decompressChunk(chunk.data(), chunk.size(), out, sizeof out).ok);
  }
  {
    const Bytes chunk = {0x10, 0xB0, 0x00, 'a'};  // claims 17 data bytes, has 2
    EXPECT_FALSE(decompressChunk(chunk.data(), chunk.size(), out, sizeof out).ok);
  }
  {
    const Bytes chunk = repeatingChunk();  // 12 bytes into a buffer of 8
    unsigned char small[8];
    EXPECT_FALSE(decompressChunk(chunk.data(), chunk.size(), small, sizeof small).ok);
  }
  {
    // Output past 4096 bytes: a literal, then references of 4098 bytes in all.
    Bytes data = {0xFE, 'a'};
    for (int i = 0; i < 7; ++i) {
      data.push_back(0xFF);  // length 0xFFF + 3 at k = 0... capped by the chunk size
      data.push_back(0x0F);
    }
    Bytes chunk;
    header(chunk, data.size());
    chunk.insert(chunk.end(), data.begin(), data.end());
    std::vector<unsigned char> big(2 * kChunk, 0xEE);
    EXPECT_FALSE(decompressChunk(chunk.data(), chunk.size(), big.data(), big.size()).ok);
    EXPECT_EQ(big[kChunk], 0xEE);  // nothing written past the chunk
  }
}

TEST(Lznt1, UnitPadsShortChunksAndStopsAtTheEndMarker) {
  Bytes unit = repeatingChunk();  // 12 bytes for the first 4096
  const Bytes second = {0x02, 0xB0, 0x00, 'x', 'y'};
  unit.insert(unit.end(), second.begin(), second.end());
  unit.insert(unit.end(), {0x00, 0x00});
  const Bytes ignored = {0x02, 0xB0, 0x00, 'q', 'q'};
  unit.insert(unit.end(), ignored.begin(), ignored.end());
  std::vector<unsigned char> out(4 * kChunk, 0xEE);
  ASSERT_TRUE(decompressUnit(unit.data(), unit.size(), out.data(), out.size()));
  EXPECT_EQ(std::string(out.begin(), out.begin() + 12), "abcabcabcabc");
  for (size_t i = 12; i < kChunk; ++i) ASSERT_EQ(out[i], 0) << i;
  EXPECT_EQ(out[kChunk], 'x');
  EXPECT_EQ(out[kChunk + 1], 'y');
  for (size_t i = kChunk + 2; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << i;
}

TEST(Lznt1, UnitDecodesNoMoreChunksThanTheOutputHolds) {
  Bytes unit;
  for (int i = 0; i < 3; ++i) {
    const Bytes c = repeatingChunk();
    unit.insert(unit.end(), c.begin(), c.end());
  }
  std::vector<unsigned char> out(2 * kChunk + 16, 0xEE);
  ASSERT_TRUE(decompressUnit(unit.data(), unit.size(), out.data(), 2 * kChunk));
  EXPECT_EQ(out[kChunk], 'a');
  EXPECT_EQ(out[2 * kChunk], 0xEE);
}

TEST(Lznt1, DamagedUnitReportsFailure) {
  Bytes unit = repeatingChunk();
  unit.insert(unit.end(), {0x02, 0xB0, 0x01, 0x00, 0x00});  // reference at position 0
  std::vector<unsigned char> out(2 * kChunk);
  EXPECT_FALSE(decompressUnit(unit.data(), unit.size(), out.data(), out.size()));
}

}  // namespace
