// Sets of blocks kept as runs while runs cost less than bits.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cbtlib/core/block_set.h"

namespace cbtlib_test {
namespace {

using trevincore::BitMap;
using trevincore::BlockSet;

std::set<uint64_t> blocksOf(BlockSet& set, uint64_t bytes) {
  BitMap map(bytes);
  set.orInto(map);
  std::set<uint64_t> out;
  for (uint64_t i = 0; i < map.bitCount(); ++i) {
    if (map.test(i)) out.insert(i);
  }
  return out;
}

TEST(BlockSet, KeepsRunsWhileTheyCostLessThanBitsAndGivesTheSameBlocksEitherWay) {
  constexpr uint64_t kBytes = 64;  // 512 blocks; runs of 16 bytes each: two stay runs
  struct Case {
    const char* name;
    std::vector<std::pair<uint64_t, uint64_t>> runs;  // added in order
    std::vector<uint64_t> singles;                    // added in any order, repeats allowed
    bool asRuns;
  } cases[] = {
      {"touching runs join", {{0, 8}, {8, 20}, {100, 101}}, {}, true},
      {"singles in any order, repeated, join the runs", {{10, 20}}, {21, 20, 9, 22, 21, 9, 300}, true},
      {"scattered blocks turn into bits", {}, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}, false},
      {"scattered runs turn into bits", {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {500, 512}}, {}, false},
      {"blocks past the map are dropped", {{510, 600}}, {700, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockSet set(kBytes);
    std::set<uint64_t> expected;
    for (const auto& run : c.runs) {
      set.addRun(run.first, run.second);
      for (uint64_t b = run.first; b < run.second && b < kBytes * 8; ++b) expected.insert(b);
    }
    for (uint64_t b : c.singles) {
      set.add(b);
      if (b < kBytes * 8) expected.insert(b);
    }
    EXPECT_EQ(set.bits() == nullptr, c.asRuns);
    EXPECT_EQ(blocksOf(set, kBytes), expected);
    // Added after going over to bits, or taken as runs: the same blocks.
    if (c.asRuns) {
      std::set<uint64_t> fromRuns;
      for (const auto& run : set.takeRuns()) {
        for (uint64_t b = run.first; b < run.second; ++b) fromRuns.insert(b);
      }
      EXPECT_EQ(fromRuns, expected);
    } else {
      set.addRun(400, 403);
      expected.insert({400, 401, 402});
      EXPECT_EQ(blocksOf(set, kBytes), expected);
    }
  }
}

}  // namespace
}  // namespace cbtlib_test
