// Changed blocks from two extent maps, as a table of hand-made maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/snapshot/block_digest.h"
#include "platform/snapshot/extent_map.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

// The block size handed to ChangedRunsOfExtents, 4096 bytes rather than 1024. Every offset and
// length in the table below is a multiple or fraction of it.
constexpr uint64_t kB = 4096;

// One character per block, '1' for a block in a run.
std::string bitsText(const blocks::BlockRuns& runs, uint64_t count) {
  // Starts with `count` zeros, so blocks no run covers read as unchanged.
  std::string text(count, '0');
  // Runs are half-open [first, second). For example, {{1,3}} with count 4 gives "0110", while
  // {{2,5}} gives "0011!". Each block past `count` appends a '!', so a run that overshoots
  // lengthens the text and fails the comparison.
  for (const auto& run : runs) {
    for (uint64_t i = run.first; i < run.second; ++i) {
      if (i < count) text[i] = '1';
      else text += '!';  // a run past the file's blocks
    }
  }
  return text;
}

// Extents are written as {file offset, disk place, length, flag}. With the flag false, even
// identical maps mark every block changed.
TEST(ExtentDiff, BlocksInTheSamePlaceInBothAreUnchanged) {
  // A trace of "an extent boundary inside a block": block 0 (0..4096) lies wholly in the first
  // target extent at the base's place, so it is '0'. Block 1 (4096..8192) holds 512 bytes at the
  // same place and the rest at 5 MiB, so it is '1', as are blocks 2 to 7. "A short last block" has
  // a size of 2*kB+100, which rounds up to three blocks.
  const struct {
    const char* name;
    std::vector<FileExtent> base;
    uint64_t baseSize;
    std::vector<FileExtent> target;
    uint64_t newSize;
    const char* changed;  // one character per 4 KiB block of the new file
  } cases[] = {
      {"one shared extent", {{0, 1 << 20, 8 * kB, true}}, 8 * kB, {{0, 1 << 20, 8 * kB, true}},
       8 * kB, "00000000"},
      {"one block moved",
       {{0, 1 << 20, 8 * kB, true}}, 8 * kB,
       {{0, 1 << 20, 3 * kB, true}, {3 * kB, 9 << 20, kB, true}, {4 * kB, (1 << 20) + 4 * kB, 4 * kB, true}},
       8 * kB, "00010000"},
      {"the same bytes split differently",
       {{0, 1 << 20, 2 * kB, true}, {2 * kB, (1 << 20) + 2 * kB, 6 * kB, true}}, 8 * kB,
       {{0, 1 << 20, 5 * kB, true}, {5 * kB, (1 << 20) + 5 * kB, 3 * kB, true}}, 8 * kB,
       "00000000"},
      {"an extent boundary inside a block", {{0, 1 << 20, 8 * kB, true}}, 8 * kB,
       {{0, 1 << 20, kB + 512, true}, {kB + 512, 5 << 20, 6 * kB + 3584, true}}, 8 * kB,
       "01111111"},
      {"holes in both, a hole filled", {{2 * kB, 1 << 20, kB, true}}, 8 * kB,
       {{2 * kB, 1 << 20, kB, true}, {5 * kB, 7 << 20, kB, true}}, 8 * kB, "00000100"},
      {"a place that is not exact", {{0, 1 << 20, 4 * kB, false}}, 4 * kB,
       {{0, 1 << 20, 4 * kB, false}}, 4 * kB, "1111"},
      {"a new file longer than the base", {{0, 1 << 20, 2 * kB, true}}, 2 * kB,
       {{0, 1 << 20, 4 * kB, true}}, 4 * kB, "0011"},
      {"a short last block", {{0, 1 << 20, 3 * kB, true}}, 2 * kB + 100,
       {{0, 1 << 20, 3 * kB, true}}, 2 * kB + 100, "000"},
  };
  // The expected string's length sets the block count given to bitsText. The case name is printed
  // with any mismatch.
  for (const auto& c : cases) {
    const std::string expected = c.changed;
    EXPECT_EQ(bitsText(ChangedRunsOfExtents(c.base, c.baseSize, c.target, c.newSize, kB),
                       expected.size()),
              expected)
        << c.name;
  }
  // No run reaches past the last block.
  EXPECT_EQ(ChangedRunsOfExtents({}, 0, {}, 3 * kB, kB), (blocks::BlockRuns{{0, 3}}));
}

// Reads the extent map of a real 3-block file. Success returns 0 and fills the size. A missing
// path must return nonzero, and only the return code is checked there.
TEST(ExtentMap, AnOrdinaryFileHasAMapOrAnError) {
  testsupport::TempDir dir;
  ASSERT_TRUE(testsupport::writeFile(dir.file("f"), std::string(3 * kB, 'x')));
  std::vector<FileExtent> extents;
  uint64_t size = 0;
  ASSERT_EQ(ReadExtentMap(dir.file("f"), &extents, &size), 0);
  EXPECT_EQ(size, 3 * kB);
  ASSERT_FALSE(extents.empty());
  EXPECT_EQ(extents[0].logical, 0u);
  EXPECT_NE(ReadExtentMap(dir.file("missing"), &extents, &size), 0);
}

// 5*16384 full bytes plus a 77-byte tail, with a count of 6 expected, so the tail counts as a
// block of its own. Bytes follow i*7 so blocks differ. Each digest takes 32 bytes in the buffers,
// and the digests written to a file must equal those computed straight from the volume.
TEST(BlockDigests, ComputedDigestsEqualTheFileOnes) {
  testsupport::TempDir dir;
  std::string bytes(5 * 16384 + 77, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  ASSERT_TRUE(testsupport::writeFile(dir.file("vol"), bytes));
  ASSERT_EQ(WriteBlockDigests(dir.file("vol"), dir.file("digest")), 0);
  BlockDigestReader stored;
  BlockDigestReader computed;
  ASSERT_EQ(stored.open(dir.file("digest")), 0);
  ASSERT_EQ(computed.openComputed(dir.file("vol")), 0);
  ASSERT_EQ(computed.blockCount(), 6u);
  std::vector<unsigned char> a(6 * 32);
  std::vector<unsigned char> b(6 * 32);
  ASSERT_EQ(stored.read(0, 6, a.data()), 0);
  ASSERT_EQ(computed.read(0, 6, b.data()), 0);
  EXPECT_EQ(a, b);
  EXPECT_NE(computed.openComputed(dir.file("missing")), 0);
}

}  // namespace
}  // namespace platform
