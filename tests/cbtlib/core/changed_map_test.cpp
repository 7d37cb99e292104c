// The changed-block map in its runs form: runs cut at its blocks, ranges copied as bits.
#include "cbtlib/core/changed_map.h"

#include <gtest/gtest.h>

#include <vector>

namespace cbtlib_test {
namespace {

using trevincore::BlockRuns;
using trevincore::ChangedMap;

constexpr unsigned char kFiller = 0xa5;  // what copyRange must overwrite

std::vector<unsigned char> rangeOf(const ChangedMap& map, uint64_t first, uint64_t count) {
  std::vector<unsigned char> out(count, kFiller);
  map.copyRange(first, count, out.data());
  return out;
}

// Ten blocks in a map of four bytes: a run past the tenth block is cut there, in the whole map
// and in every range of it, and a range past the blocks reads clear.
TEST(ChangedMap, RunsAreCutAtTheBlockCount) {
  ChangedMap map(BlockRuns{{2, 4}, {8, 100}, {200, 300}}, 10, 4);
  EXPECT_EQ(map.byteCount(), 4u);
  const std::vector<unsigned char> whole = {0x0c, 0x03, 0x00, 0x00};
  EXPECT_EQ(rangeOf(map, 0, 4), (std::vector<unsigned char>{0x0c, 0x03, 0x00, 0x00}));
  EXPECT_EQ(rangeOf(map, 1, 1), (std::vector<unsigned char>{0x03}));
  EXPECT_EQ(rangeOf(map, 2, 2), (std::vector<unsigned char>{0x00, 0x00}));
  EXPECT_EQ(rangeOf(map, 3, 1), (std::vector<unsigned char>{0x00}));
  std::vector<unsigned char> copied(4, kFiller);
  map.copyTo(copied.data());
  EXPECT_EQ(copied, whole);
  ChangedMap bits(BlockRuns{{8, 100}}, 10, 4);
  EXPECT_EQ(bits.atBlockSize()->bitCount(), 32u);
  for (uint64_t bit = 0; bit < 32; ++bit) {
    EXPECT_EQ(bits.atBlockSize()->test(bit), bit == 8 || bit == 9) << bit;
  }
}

}  // namespace
}  // namespace cbtlib_test
