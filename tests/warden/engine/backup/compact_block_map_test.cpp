// The compact maps the run builds answer as the plain BitmapContext maps do: the same lookups,
// the same regranulated bits, and for a real NTFS volume the same allocation map.
#include "warden/engine/backup/compact_block_map.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "warden/engine/backup/volume_block_maps.h"
#include "warden/engine/bitmap_context.h"

namespace {

using testsupport::runProgram;

std::shared_ptr<const BlockMap> compactOf(const std::vector<uint8_t>& bytes, uint64_t granularity) {
  CompactBitmap::Builder builder;
  builder.appendBytes(bytes.data(), bytes.size());
  return std::make_shared<CompactBlockMap>(builder.finish(bytes.size()), granularity);
}

std::vector<uint8_t> bytesOf(const BlockMap& map) {
  std::vector<uint8_t> bytes(static_cast<size_t>(map.byteCount()), 0);
  uint64_t first = 0;
  uint64_t end = 0;
  for (uint64_t from = 0; map.nextSetRun(from, &first, &end); from = end) {
    for (uint64_t bit = first; bit < end; ++bit) {
      bytes[bit / 8] = static_cast<uint8_t>(bytes[bit / 8] | (1u << (bit % 8)));
    }
  }
  return bytes;
}

std::vector<uint8_t> randomMap(size_t size, uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<uint8_t> bytes(size, 0);
  for (size_t i = 0; i < size; ++i) {
    const uint64_t kind = (i / 5000) % 3;  // runs of clear, full and mixed stretches
    bytes[i] = kind == 0 ? 0 : kind == 1 ? 0xff : static_cast<uint8_t>(random());
  }
  return bytes;
}

TEST(CompactBlockMap, AnswersAndRegranulatesAsTheBitmapContext) {
  const struct {
    const char* name;
    std::vector<uint8_t> bits;
    uint64_t from;
    uint64_t to;
  } cases[] = {
      {"coarser, one byte", {0x24}, 4096, 8192},
      {"coarser, all clear", {0x00}, 4096, 8192},
      {"finer", {0x05}, 8192, 4096},
      {"the same", {0xa5}, 4096, 4096},
      {"much coarser", {0x00, 0x00, 0x00, 0x01}, 512, 65536},
      {"clusters of 512 to blocks of 4096", randomMap(20000, 1), 512, 4096},
      {"blocks of 4096 to clusters of 65536", randomMap(30011, 2), 4096, 65536},
      {"clusters of 8192 to blocks of 4096", randomMap(17000, 3), 8192, 4096},
      {"coarser by three", randomMap(12001, 4), 4096, 12288},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BitmapContext plain;
    plain.m_bits = c.bits;
    plain.m_granularity = c.from;
    const std::shared_ptr<const BlockMap> compact = compactOf(c.bits, c.from);
    EXPECT_EQ(bytesOf(*compact), c.bits);
    std::mt19937_64 random(9);
    const uint64_t covered = c.bits.size() * 8 * c.from;
    for (int probe = 0; probe < 2000; ++probe) {
      const uint64_t offset = random() % (covered + c.from);
      const uint64_t length = 1 + random() % (64 * c.from);
      ASSERT_EQ(compact->checkBlock(offset, length), plain.checkBlock(offset, length))
          << offset << " " << length;
    }
    plain.regranulate(c.to);
    const std::shared_ptr<const BlockMap> regranulated = compact->regranulated(c.to);
    EXPECT_EQ(regranulated->granularity(), c.to);
    EXPECT_TRUE(bytesOf(*regranulated) == plain.m_bits);
  }
}

TEST(CompactBlockMap, AVolumesMapIsItsAllocationBitmap) {
  if (!testsupport::haveProgram("mkntfs") || !testsupport::haveProgram("ntfscp")) {
    GTEST_SKIP() << "mkntfs or ntfscp missing";
  }
  testsupport::TempDir dir;
  // More than 8 Mi clusters: the map comes in several pieces.
  const std::string image = dir.file("ntfs.img");
  ASSERT_EQ(runProgram({"truncate", "-s", std::to_string((9ull << 20) * 512 + (3 << 20)), image}), 0);
  ASSERT_EQ(runProgram({"mkntfs", "-F", "-Q", "-q", "-c", "512", image}), 0);
  UsedBlockContext plain;
  ASSERT_EQ(plain.load(image), 0);
  const std::shared_ptr<const BlockMap> compact = volumeUsedBlocks(image);
  ASSERT_NE(compact, nullptr);
  EXPECT_EQ(compact->granularity(), plain.m_granularity);
  EXPECT_TRUE(bytesOf(*compact) == plain.m_bits);
  EXPECT_LT(static_cast<const CompactBlockMap&>(*compact).memoryBytes(), plain.m_bits.size() / 4);
  EXPECT_EQ(volumeUsedBlocks(dir.file("missing.img")), nullptr);
}

}  // namespace
