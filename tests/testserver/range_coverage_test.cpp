// Which bytes a set of ranges covers once, twice or never.
#include <gtest/gtest.h>

#include <vector>

#include "testserver/core/range_coverage.h"

using testserver::ByteRange;
using testserver::RangeCoverage;

namespace {

struct Case {
  const char* name;
  std::vector<ByteRange> added;
  uint64_t length;
  std::vector<ByteRange> twice;
  std::vector<ByteRange> never;
};

// Each row adds its ranges in the listed order, then compares twice() with the bytes covered at
// least twice and never(length) with the gaps in [0, length), all as {offset, length}. For "one
// range bridging two", {5,20} spans bytes 5..25 and overlaps {0,10} at 5..10 and {20,10} at
// 20..25. That gives twice {{5,5},{20,5}}, and never is empty because 0..30 is fully covered.
TEST(RangeCoverage, TwiceAndNeverAsATable) {
  const Case cases[] = {
      {"nothing added", {}, 100, {}, {{0, 100}}},
      {"adjacent ranges in any order", {{50, 50}, {0, 50}}, 100, {}, {}},
      {"a gap in the middle and at the end", {{0, 10}, {20, 10}}, 40, {}, {{10, 10}, {30, 10}}},
      {"an overlap", {{0, 60}, {40, 60}}, 100, {{40, 20}}, {}},
      {"a range inside another", {{0, 100}, {10, 5}}, 100, {{10, 5}}, {}},
      {"three times the same bytes", {{0, 10}, {0, 10}, {5, 10}}, 20, {{0, 10}}, {{15, 5}}},
      {"one range bridging two", {{0, 10}, {20, 10}, {5, 20}}, 30, {{5, 5}, {20, 5}}, {}},
      {"zero lengths change nothing", {{5, 0}, {0, 10}, {5, 0}}, 10, {}, {}},
      {"ranges past the length", {{0, 10}, {50, 10}}, 20, {}, {{10, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RangeCoverage coverage;
    for (const ByteRange& r : c.added) coverage.add(r.offset, r.length);
    EXPECT_EQ(coverage.twice(), c.twice);
    EXPECT_EQ(coverage.never(c.length), c.never);
  }
}

// 0..10 and 5..15 merge into 0..15, which is 15 bytes, and the byte at 100 adds one. The result is
// 16, not the 21 that summing the lengths would give.
TEST(RangeCoverage, CoveredBytesCountsEachByteOnce) {
  RangeCoverage coverage;
  coverage.add(0, 10);
  coverage.add(5, 10);
  coverage.add(100, 1);
  EXPECT_EQ(coverage.coveredBytes(), 16u);
}

}  // namespace
