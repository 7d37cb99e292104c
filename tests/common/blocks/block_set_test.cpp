// The compact block set against the plain bytes it was built from: maps mixing clear, full and
// other segments, a last segment cut short, runs added in and out of order, and what a large
// mostly empty map costs.
#include "common/blocks/block_set.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using blocks::BlockSet;

constexpr uint64_t kSegment = BlockSet::kSegmentBytes;

bool bitOf(const std::vector<uint8_t>& bytes, uint64_t bit) {
  return ((bytes[bit / 8] >> (bit % 8)) & 1) != 0;
}

uint64_t firstFrom(const std::vector<uint8_t>& bytes, uint64_t from, bool set) {
  while (from < bytes.size() * 8 && bitOf(bytes, from) != set) ++from;
  return from;
}

// Segments of each kind, then a short last one.
std::vector<uint8_t> mixedMap(uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<uint8_t> bytes;
  for (const int kind : {0, 1, 2, 0, 2, 1, 1, 0}) {
    for (uint64_t i = 0; i < kSegment; ++i) {
      bytes.push_back(kind == 0 ? 0 : kind == 1 ? 0xff : static_cast<uint8_t>(random() % 4 == 0 ? random() : 0));
    }
  }
  for (int i = 0; i < 1000; ++i) bytes.push_back(static_cast<uint8_t>(random()));
  return bytes;
}

BlockSet built(const std::vector<uint8_t>& bytes, size_t piece) {
  BlockSet set;
  for (size_t at = 0; at < bytes.size(); at += piece) {
    set.appendBytes(bytes.data() + at, std::min(piece, bytes.size() - at));
  }
  return set;
}

void expectSame(const BlockSet& map, const std::vector<uint8_t>& bytes) {
  ASSERT_EQ(map.byteCount(), bytes.size());
  std::vector<uint8_t> copied(bytes.size(), 0x5a);
  map.copyBytes(0, copied.size(), copied.data());
  ASSERT_EQ(copied, bytes);
  std::mt19937_64 random(7);
  for (int probe = 0; probe < 3000; ++probe) {
    const uint64_t from = random() % (bytes.size() * 8);
    ASSERT_EQ(map.findSet(from), firstFrom(bytes, from, true)) << from;
    ASSERT_EQ(map.findClear(from), firstFrom(bytes, from, false)) << from;
    const uint64_t end = std::min<uint64_t>(bytes.size() * 8, from + random() % 300);
    ASSERT_EQ(map.anySet(from, end), firstFrom(bytes, from, true) < end) << from << " " << end;
  }
}

TEST(BlockSet, AnswersAsItsBytes) {
  for (const size_t piece : {size_t{1}, size_t{1000}, size_t{kSegment}, size_t{1} << 20}) {
    SCOPED_TRACE(piece);
    const std::vector<uint8_t> bytes = mixedMap(piece);
    expectSame(built(bytes, piece), bytes);
  }
}

// Runs and single blocks become their bits, in whichever order they come, however often, and
// cut at the map's end; a run that lies before blocks added earlier keeps its blocks.
TEST(BlockSet, RunsBecomeTheirBitsInAnyOrder) {
  const struct {
    const char* name;
    std::vector<std::pair<uint64_t, uint64_t>> runs;  // in the order added
    uint64_t bytes;
  } cases[] = {
      {"none", {}, 3 * kSegment + 5},
      {"inside one byte", {{3, 5}}, 2},
      {"across segments", {{5, 3 * kSegment * 8 + 9}}, 4 * kSegment},
      {"touching and apart", {{0, 8}, {8, 17}, {40, 41}, {kSegment * 8, kSegment * 8 + 1}}, 2 * kSegment},
      {"cut at the map's end", {{10, 1000}}, 16},
      {"a whole segment, then inside it", {{kSegment * 8, 2 * kSegment * 8}, {kSegment * 8 + 3, kSegment * 8 + 9}},
       3 * kSegment},
      {"out of order and repeated", {{600, 601}, {600, 601}, {3, 5}, {700, 702}, {1, 2}, {4, 40}}, 100},
      {"past the end dropped", {{700, 900}, {2, 3}}, 64},
      {"a run before thirteen repeats of a later block",
       {{600, 601}, {600, 601}, {600, 601}, {600, 601}, {600, 601}, {600, 601}, {600, 601},
        {600, 601}, {600, 601}, {600, 601}, {600, 601}, {600, 601}, {600, 601}, {3, 5}},
       100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes(c.bytes, 0);
    BlockSet set(c.bytes);
    for (const auto& run : c.runs) {
      if (run.second == run.first + 1) {
        set.add(run.first);
      } else {
        set.addRun(run.first, run.second);
      }
      for (uint64_t bit = run.first; bit < std::min(run.second, c.bytes * 8); ++bit) {
        bytes[bit / 8] = static_cast<uint8_t>(bytes[bit / 8] | (1u << (bit % 8)));
      }
    }
    expectSame(set, bytes);
  }
}

// The set runs come out as runs, up to a count; a map cut short drops what lies past its end,
// and grown again reads clear there.
TEST(BlockSet, GivesItsRunsAndKeepsItsEnd) {
  BlockSet set(3 * kSegment);
  set.addRun(kSegment * 8, 3 * kSegment * 8);
  set.addRun(3, 5);
  set.add(1);
  blocks::BlockRuns runs;
  EXPECT_TRUE(set.runs(3, &runs));
  EXPECT_EQ(runs, (blocks::BlockRuns{{1, 2}, {3, 5}, {kSegment * 8, 3 * kSegment * 8}}));
  EXPECT_FALSE(set.runs(2, &runs));
  set.resize(kSegment + 1);
  set.resize(2 * kSegment);
  EXPECT_TRUE(set.runs(3, &runs));
  EXPECT_EQ(runs, (blocks::BlockRuns{{1, 2}, {3, 5}, {kSegment * 8, kSegment * 8 + 8}}));
}

// The map of a 2 TiB volume at 4 KiB per bit (64 MiB of bits) with a few used places, given in
// 1 MiB pieces as the volume's bitmap comes, costs a few segments; a map that is all set costs
// no more.
TEST(BlockSet, AMostlyEmptyMapCostsLittle) {
  const uint64_t bytes = uint64_t{64} << 20;
  std::vector<uint8_t> piece(1 << 20, 0);
  for (const uint8_t fill : {uint8_t{0}, uint8_t{0xff}}) {
    BlockSet map;
    for (uint64_t at = 0; at < bytes; at += piece.size()) {
      std::fill(piece.begin(), piece.end(), fill);
      if (at % (uint64_t{16} << 20) == 0) piece[12345] = 0x5a;
      map.appendBytes(piece.data(), piece.size());
    }
    EXPECT_LE(map.memoryBytes(), 8 * kSegment + bytes / kSegment * 4 * 2) << int{fill};
    EXPECT_EQ(map.findSet(0), fill == 0 ? 12345 * 8 + 1 : 0u);
  }
}

}  // namespace
