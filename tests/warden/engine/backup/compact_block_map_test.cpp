// The compact maps the run builds: lookups and regranulation as tables of cases and against a
// plain bit-by-bit reading of the same bits, and for a real NTFS volume its allocation map.
#include "warden/engine/backup/compact_block_map.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/engine_log.h"
#include "warden/engine/backup/volume_block_maps.h"
#include "warden/engine/used_blocks.h"

namespace {

using testsupport::runProgram;

// Packs the bytes into a BlockSet in their order. The tests compare the result with PlainMap,
// which reads bit n as bit n % 8 of byte n / 8.
std::shared_ptr<const BlockMap> compactOf(const std::vector<uint8_t>& bytes, uint64_t granularity) {
  blocks::BlockSet bits;
  bits.appendBytes(bytes.data(), bytes.size());
  return std::make_shared<CompactBlockMap>(std::move(bits), granularity);
}

// The same map read bit by bit, as the lookup and the regranulation are defined: a range
// looked up is set when any bit covering it is, or when it reaches past the map; a new bit is
// set when the range it covers looks up as set.
struct PlainMap {
  std::vector<uint8_t> bits;
  uint64_t granularity = 0;

  bool checkBlock(uint64_t offset, uint64_t length) const {
    // The end is the block count that covers offset + length, rounded up. For example, offset 4097
    // and length 1 at 4096 give end (4098 + 4095) / 4096 = 2, and the loop starts at bit 1, so
    // only bit 1 is read.
    const uint64_t end = (offset + length + granularity - 1) / granularity;
    // Any range whose last block lies beyond the map's bits answers set. A partly covered range
    // answers set as well, without reading its bits.
    if (end > bits.size() * 8) return true;
    for (uint64_t bit = offset / granularity; bit < end; ++bit) {
      if ((bits[bit / 8] >> (bit % 8)) & 1) return true;
    }
    return false;
  }
  PlainMap regranulated(uint64_t to) const {
    PlainMap map;
    map.granularity = to;
    // The new byte count is the old byte count scaled by the granularity ratio, rounded up. One
    // byte at 4096 becomes (4096 + 8191) / 8192 = 1 byte at 8192, and 8 new bits then cover 64 KiB
    // where the old map covered 32 KiB.
    map.bits.assign((bits.size() * granularity + to - 1) / to, 0);
    for (uint64_t bit = 0; bit < map.bits.size() * 8; ++bit) {
      // Each new bit is set when its whole range looks up as set, so new bits that reach past the
      // old map come out set.
      if (checkBlock(bit * to, to)) map.bits[bit / 8] = static_cast<uint8_t>(map.bits[bit / 8] | (1u << (bit % 8)));
    }
    return map;
  }
};

// Rebuilds the bytes from the map's set runs alone, in a buffer sized by byteCount(). Bits outside
// every run stay clear, so equality with the source bytes shows the runs are exact.
std::vector<uint8_t> bytesOf(const BlockMap& map) {
  std::vector<uint8_t> bytes(static_cast<size_t>(map.byteCount()), 0);
  uint64_t first = 0;
  uint64_t end = 0;
  // Each call returns the next run [first, end) at or after from. The search then resumes at that
  // run's end, and the loop stops when no run is left.
  for (uint64_t from = 0; map.nextSetRun(from, &first, &end); from = end) {
    for (uint64_t bit = first; bit < end; ++bit) {
      bytes[bit / 8] = static_cast<uint8_t>(bytes[bit / 8] | (1u << (bit % 8)));
    }
  }
  return bytes;
}

// The seeded generator makes the maps repeatable. Bytes 0-4999 are clear, 5000-9999 are 0xff,
// 10000-14999 are random, and the cycle restarts at 15000.
std::vector<uint8_t> randomMap(size_t size, uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<uint8_t> bytes(size, 0);
  for (size_t i = 0; i < size; ++i) {
    const uint64_t kind = (i / 5000) % 3;  // runs of clear, full and mixed stretches
    bytes[i] = kind == 0 ? 0 : kind == 1 ? 0xff : static_cast<uint8_t>(random());
  }
  return bytes;
}

TEST(CompactBlockMap, CheckBlock) {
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
  // Each case has its own watch. The "greater than" line must be logged exactly once when the
  // range reaches past the map, and never otherwise. For example, 61440 + 4097 ends in bit 16 of a
  // 16-bit map, while 0 to 65536 ends exactly at bit 15.
  for (const auto& c : cases) {
    engine_test::LogWatch log;
    EXPECT_EQ(compactOf(c.bits, c.granularity)->checkBlock(c.offset, c.length), c.set) << c.name;
    EXPECT_EQ(log.count("is greater than that in bitmap"), c.pastTheMap ? 1 : 0) << c.name;
  }
  engine_test::LogWatch log;
  // The logged line carries the requested offset and length, and the map's length in bytes.
  compactOf({0x00, 0x00}, 4096)->checkBlock(61440, 4097);
  EXPECT_EQ(log.count("request block 61440 4097 is greater than that in bitmap (length 2)"), 1);
}

// Worked example for the first case: 0x24 has bits 2 and 5 set. The pairs (2,3) and (4,5) set new
// bits 1 and 2, giving 0x06, and 0xf0 for the bits past the old 32 KiB makes 0xf6. In "finer", old
// bits 0 and 2 become new bits 0-1 and 4-5, which is 0x33.
TEST(CompactBlockMap, Regranulate) {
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
    const std::shared_ptr<const BlockMap> map = compactOf(c.bits, c.from)->regranulated(c.to);
    EXPECT_EQ(bytesOf(*map), c.expected) << c.name;
    EXPECT_EQ(map->granularity(), c.to) << c.name;
  }
  // A target granularity of 0 leaves both the bits and the granularity as they were.
  const std::shared_ptr<const BlockMap> unchanged = compactOf({0x0f}, 4096)->regranulated(0);
  EXPECT_EQ(bytesOf(*unchanged), std::vector<uint8_t>{0x0f});
  EXPECT_EQ(unchanged->granularity(), 4096u);
}

TEST(CompactBlockMap, AnswersAndRegranulatesAsItsBitsRead) {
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
    PlainMap plain;
    plain.bits = c.bits;
    plain.granularity = c.from;
    const std::shared_ptr<const BlockMap> compact = compactOf(c.bits, c.from);
    EXPECT_EQ(bytesOf(*compact), c.bits);
    // The fixed seed gives every case the same probe sequence, independent of the map's own random
    // bytes.
    std::mt19937_64 random(9);
    // Offsets are drawn up to one block past the bytes the map covers, so some probes start inside
    // the map and cross its end, and others start wholly past it.
    const uint64_t covered = c.bits.size() * 8 * c.from;
    // ASSERT_EQ returns from the whole test at the first disagreement, and the message reports
    // that probe's offset and length.
    for (int probe = 0; probe < 2000; ++probe) {
      const uint64_t offset = random() % (covered + c.from);
      // Lengths run from 1 byte up to 64 blocks, so many probes start and end inside a block.
      const uint64_t length = 1 + random() % (64 * c.from);
      ASSERT_EQ(compact->checkBlock(offset, length), plain.checkBlock(offset, length))
          << offset << " " << length;
    }
    const std::shared_ptr<const BlockMap> regranulated = compact->regranulated(c.to);
    EXPECT_EQ(regranulated->granularity(), c.to);
    // Regranulation must agree bit for bit with the plain definition, including the set bits past
    // the old map.
    EXPECT_TRUE(bytesOf(*regranulated) == plain.regranulated(c.to).bits);
  }
}

TEST(CompactBlockMap, AVolumesMapIsItsAllocationBitmap) {
  if (!testsupport::haveProgram("mkntfs") || !testsupport::haveProgram("ntfscp")) {
    GTEST_SKIP() << "mkntfs or ntfscp missing";
  }
  testsupport::TempDir dir;
  // More than 8 Mi clusters: the map comes in several pieces.
  const std::string image = dir.file("ntfs.img");
  // (9 << 20) * 512 bytes at 512-byte clusters is 9 Mi clusters, and the extra 3 MiB adds 6144
  // more.
  ASSERT_EQ(runProgram({"truncate", "-s", std::to_string((9ull << 20) * 512 + (3 << 20)), image}), 0);
  // The -c 512 option makes the clusters 512 bytes. -F, -Q and -q force, quick-format and quiet
  // mkntfs.
  ASSERT_EQ(runProgram({"mkntfs", "-F", "-Q", "-q", "-c", "512", image}), 0);
  std::vector<uint8_t> plain;
  uint64_t granularity = 0;
  // The raw allocation bitmap arrives in chunks through the callback, which appends them in order.
  // The bitmap's granularity is written to the last argument, and 0 means success.
  ASSERT_EQ(streamUsedBlocks(
                image, openVolumeBitmapDevice,
                [&plain](const uint8_t* bytes, size_t count) { plain.insert(plain.end(), bytes, bytes + count); },
                &granularity),
            0);
  const std::shared_ptr<const BlockMap> compact = volumeUsedBlocks(image);
  ASSERT_NE(compact, nullptr);
  EXPECT_EQ(compact->granularity(), granularity);
  EXPECT_TRUE(bytesOf(*compact) == plain);
  // The compact map must take less than a quarter of the memory of the plain bitmap it encodes.
  EXPECT_LT(compact->memoryBytes(), plain.size() / 4);
  // An image that does not exist yields no map.
  EXPECT_EQ(volumeUsedBlocks(dir.file("missing.img")), nullptr);
}

}  // namespace
