/*
 * Table-driven checks of decodeRunList with 4096-byte clusters. Each case gives raw run-list
 * bytes, whether decoding succeeds, and the expected runs as byte start, byte length and whether
 * clusters back them. Two more tests cover a zero cluster size and a round trip through
 * ntfstest::runList.
 */
#include "cbtlib/ntfs/run_list.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/cbtlib/ntfs/record_builder.h"

namespace {

using ntfsparsercore::decodeRunList;
using NtfsRun = ntfsparsercore::Run;
using ntfstest::Bytes;

constexpr uint64_t kRunCluster = 4096;

struct RunCase {
  const char* name;
  Bytes bytes;
  bool ok;
  std::vector<NtfsRun> runs;  // only checked when ok
};

// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class RunListDecoding : public ::testing::TestWithParam<RunCase> {};

// The reported cluster count includes holes: SparseRun gives 4 + 5 + 1 = 10.
TEST_P(RunListDecoding, DecodesOrRejects) {
  const RunCase& c = GetParam();
  std::vector<NtfsRun> runs;
  uint64_t clusters = 0;
  ASSERT_EQ(decodeRunList(c.bytes.data(), c.bytes.size(), kRunCluster, runs, &clusters), c.ok);
  if (!c.ok) {
    return;
  }
  ASSERT_EQ(runs.size(), c.runs.size());
  uint64_t total = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].start, c.runs[i].start) << i;
    EXPECT_EQ(runs[i].length, c.runs[i].length) << i;
    EXPECT_EQ(runs[i].hasClusters, c.runs[i].hasClusters) << i;
    total += runs[i].length / kRunCluster;
  }
  EXPECT_EQ(clusters, total);
}

// Header 0x21 means a 1-byte count and a 2-byte offset, so OneRun is 24 clusters at 0x5634.
// Offsets are relative: in NegativeOneByteOffset, 0xF0 is -16, taking 64 to 48. BeforeFirstCluster
// goes from 2 by -3 to -1 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunListDecoding,
    ::testing::Values(
        RunCase{"OneRun", {0x21, 0x18, 0x34, 0x56, 0x00}, true, {{0x5634 * kRunCluster, 24 * kRunCluster, true}}},
        RunCase{"NegativeOneByteOffset",
                {0x11, 0x04, 0x40, 0x11, 0x02, 0xF0, 0x00},
                true,
                {{64 * kRunCluster, 4 * kRunCluster, true}, {48 * kRunCluster, 2 * kRunCluster, true}}},
        RunCase{"SparseRun",
                {0x11, 0x04, 0x40, 0x01, 0x05, 0x11, 0x01, 0x01, 0x00},
                true,
                {{64 * kRunCluster, 4 * kRunCluster, true}, {0, 5 * kRunCluster, false}, {65 * kRunCluster, kRunCluster, true}}},
        RunCase{"FiveByteNegativeOffset",
                {0x11, 0x01, 0x20, 0x51, 0x01, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0x00},
                true,
                {{32 * kRunCluster, kRunCluster, true}, {16 * kRunCluster, kRunCluster, true}}},
        RunCase{"EndOfBytesEndsTheList", {0x11, 0x02, 0x08}, true, {{8 * kRunCluster, 2 * kRunCluster, true}}},
        RunCase{"EmptyList", {0x00}, true, {}},
        RunCase{"BootClusterHasClusters", {0x11, 0x02, 0x00, 0x00}, true, {{0, 2 * kRunCluster, true}}},
        RunCase{"CountFieldTooWide", {0x19, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00}, false, {}},
        RunCase{"OffsetFieldTooWide", {0x91, 0x01, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0x00}, false, {}},
        RunCase{"ZeroCountField", {0x10, 0x05, 0x00}, false, {}},
        RunCase{"CountOfZero", {0x11, 0x00, 0x05, 0x00}, false, {}},
        RunCase{"FieldsPastTheEnd", {0x21, 0x18, 0x34}, false, {}},
        RunCase{"BeforeFirstCluster", {0x11, 0x01, 0x02, 0x11, 0x01, 0xFD, 0x00}, false, {}},
        RunCase{"LengthOverflows", {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, false, {}},
        RunCase{"StartOverflows", {0x81, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00}, false, {}}),
    [](const ::testing::TestParamInfo<RunCase>& p) { return p.param.name; });

// Rejected even with a null cluster-count pointer.
TEST(RunList, ZeroClusterSizeIsRejected) {
  const Bytes bytes = {0x11, 0x01, 0x01, 0x00};
  std::vector<NtfsRun> runs;
  EXPECT_FALSE(decodeRunList(bytes.data(), bytes.size(), 0, runs, nullptr));
}

// Checks the builder's widths. The hole between runs keeps 100 as the base, so {7,20} encodes -80,
// and 70000 - 20 needs a 3-byte offset because 2 signed bytes reach only 32767.
TEST(RunList, BuilderRoundTrips) {
  const Bytes bytes = ntfstest::runList({{3, 100}, {13, std::nullopt}, {7, 20}, {1, 70000}});
  std::vector<NtfsRun> runs;
  ASSERT_TRUE(decodeRunList(bytes.data(), bytes.size(), kRunCluster, runs, nullptr));
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].start, 100 * kRunCluster);
  EXPECT_FALSE(runs[1].hasClusters);
  EXPECT_EQ(runs[2].start, 20 * kRunCluster);
  EXPECT_EQ(runs[3].start, 70000 * kRunCluster);
}

}  // namespace
