// Attribute readers on hand-made attributes: resident values, run lists with holes and an
// initialised size, malformed run lists, and compressed data unit by unit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cbtlib/ntfs/compressed_reader.h"
#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/mft_reader.h"
#include "cbtlib/ntfs/plain_attribute_reader.h"
#include "cbtlib/ntfs/readers_factory.h"
#include "tests/cbtlib/ntfs/memory_source.h"
#include "tests/cbtlib/ntfs/record_builder.h"

namespace ntfsparsercore::attributes::readers {
// Prints an extent as {logicalLength, start, physicalLength} so gtest failures show the values. It
// sits in the type's own namespace so argument-dependent lookup finds it.
void PrintTo(const Extent& e, std::ostream* os) {
  *os << "{" << e.logicalLength << ", " << e.start << ", " << e.physicalLength << "}";
}
}  // namespace ntfsparsercore::attributes::readers

namespace {

namespace attr = ntfsparsercore::layout::attribute;
using ntfsparsercore::MftRecord;
using ntfsparsercore::NtfsAttribute;
using ntfsparsercore::attributes::readers::CompressedReader;
using ntfsparsercore::attributes::readers::Extent;
using ntfsparsercore::attributes::readers::IReader;
using ntfsparsercore::attributes::readers::ReadersFactory;
using ntfstest::Bytes;
using ntfstest::RecordBuilder;

constexpr uint64_t kCluster = 4096;
// A unit of 16 clusters is 65536 bytes, the size that compression unit exponent 4 gives below (2^4
// clusters).
constexpr uint64_t kUnit = 16 * kCluster;


// A volume of `clusters` clusters where cluster c is filled with the byte (c % 200) + 1.
std::shared_ptr<ntfstest::MemorySource> patternVolume(uint64_t clusters) {
  Bytes b(clusters * kCluster);
  // Cluster 10 holds 11 and cluster 5 holds 6; the expected bytes in the tests follow from this
  // rule.
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<unsigned char>((i / kCluster) % 200 + 1);
  return std::make_shared<ntfstest::MemorySource>(b);
}

NtfsAttribute firstAttribute(const RecordBuilder& builder) {
  // Takes the builder's bytes before fix-up as record 30 and makes an attribute from its first
  // header alone.
  auto record = std::make_shared<const MftRecord>(30, builder.plain());
  auto headers = ntfsparsercore::attributeHeaders(record);
  return NtfsAttribute::fromPieces({headers.at(0)});
}

std::shared_ptr<IReader> readerFor(std::shared_ptr<ntfsparsercore::io::ISource> volume,
                                   const RecordBuilder& builder) {
  // The factory chooses the reader type from the attribute, with clusters of kCluster bytes.
  return ReadersFactory(std::move(volume), kCluster).createReader(firstAttribute(builder));
}

TEST(PlainReader, ResidentReadIsCutAtTheValue) {
  auto reader = readerFor(patternVolume(1),
                          RecordBuilder().resident(attr::kTypeData, Bytes{'0', '1', '2', '3', '4',
                                                                          '5', '6', '7', '8', '9'}, 1));
  char buffer[20] = {};
  // A 20-byte read at 4 stops at the 10-byte value and gives 6 bytes. A read at the value's end or
  // into a null buffer gives 0, and resident data has no extents.
  EXPECT_EQ(reader->read(buffer, 20, 4), 6u);
  EXPECT_EQ(std::string(buffer, 6), "456789");
  EXPECT_EQ(reader->read(buffer, 20, 10), 0u);
  EXPECT_EQ(reader->read(nullptr, 20, 0), 0u);
  EXPECT_TRUE(reader->extents().empty());
}

TEST(PlainReader, ReadsAcrossRunsHolesAndTheInitialisedSize) {
  // Runs: 2 clusters at 10, a hole of 1, 1 cluster at 5; data 3.5 clusters, initialised 3.25.
  const uint64_t size = 3 * kCluster + kCluster / 2;
  auto reader = readerFor(patternVolume(20),
                          RecordBuilder().nonResident(attr::kTypeData,
                                                      ntfstest::runList({{2, 10}, {1, std::nullopt}, {1, 5}}),
                                                      size, 1, 0, 0, 0, u"", 3 * kCluster + kCluster / 4));
  ASSERT_EQ(reader->size(), size);
  std::vector<unsigned char> all(size + 100, 0xEE);
  // The read stops at the 3.5-cluster data size even though the buffer has 100 bytes more.
  ASSERT_EQ(reader->read(all.data(), all.size(), 0), size);
  // Clusters 10 and 11 give 11 and 12, and the hole gives zeros. Cluster 5 gives 6 only up to the
  // initialised size at 3.25 clusters; the quarter cluster after that reads as zeros.
  for (uint64_t i = 0; i < size; ++i) {
    unsigned char expected = 0;
    if (i < 2 * kCluster) expected = static_cast<unsigned char>(11 + i / kCluster);  // clusters 10, 11
    else if (i >= 3 * kCluster && i < 3 * kCluster + kCluster / 4) expected = 6;  // cluster 5
    ASSERT_EQ(all[i], expected) << i;
  }
  // 100 bytes before the end of the first run and 100 after it.
  unsigned char part[200];
  ASSERT_EQ(reader->read(part, 200, 2 * kCluster - 100), 200u);
  // part[99] is the last byte of cluster 11 (value 12), and part[100] is the first byte of the
  // hole.
  EXPECT_EQ(part[99], 12);
  EXPECT_EQ(part[100], 0);
  // The hole has start 0. The last run is cut to the half cluster the data size leaves, in both
  // logical and physical length.
  const std::vector<Extent> expected = {{2 * kCluster, 10 * kCluster, 2 * kCluster},
                                        {kCluster, 0, kCluster},
                                        {kCluster / 2, 5 * kCluster, kCluster / 2}};
  EXPECT_EQ(reader->extents(), expected);
}

TEST(PlainReader, ShortVolumeReadEndsTheRead) {
  // The run claims clusters 3 and 4 of a 4-cluster volume. Cluster 4 lies past its end, so only
  // one cluster comes back.
  auto reader = readerFor(patternVolume(4), RecordBuilder().nonResident(
                                                attr::kTypeData, ntfstest::runList({{2, 3}}), 2 * kCluster, 1));
  std::vector<unsigned char> all(2 * kCluster);
  EXPECT_EQ(reader->read(all.data(), all.size(), 0), kCluster);
}

TEST(PlainReader, MalformedRunListReadsNothing) {
  RecordBuilder b;
  // Header byte 0x19 asks for a 9-byte length field, wider than 64 bits, and nothing is read from
  // any run.
  b.nonResident(attr::kTypeData, Bytes{0x19, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, kCluster, 1);
  auto reader = readerFor(patternVolume(4), b);
  std::vector<unsigned char> all(kCluster);
  EXPECT_EQ(reader->read(all.data(), all.size(), 0), 0u);
  EXPECT_TRUE(reader->extents().empty());
}

// One LZNT1 chunk that produces `length` bytes of `letter`: a literal then one back-reference.
Bytes letterChunk(char letter, size_t length) {
  // The literal gives one byte. The reference, 1 byte back, repeats it for (token & 0xFFF) + 3
  // bytes, so 4096 bytes need token 4092 and 100 bytes need token 96.
  const uint16_t token = static_cast<uint16_t>(length - 1 - 3);  // displacement 1
  // 0xB003, read little-endian, marks a compressed chunk with size field 3 (the 6-byte chunk minus
  // 3). Flag byte 0x02 marks a literal followed by a reference.
  Bytes c = {0x03, 0xB0, 0x02, static_cast<unsigned char>(letter),
             static_cast<unsigned char>(token), static_cast<unsigned char>(token >> 8)};
  return c;
}

// A compressed unit of 16 chunks, chunk k of letter 'A' + k; chunk 5 decodes short (100 bytes).
// With storedFirst the first chunk is stored as is (4096 bytes after its header).
Bytes compressedUnit(char first, bool storedFirst = false) {
  Bytes unit;
  if (storedFirst) {
    // 0x3FFF has the compressed bit clear and size field 4095, so the chunk is 4098 bytes: 2 of
    // header and 4096 stored.
    unit = {0xFF, 0x3F};
    unit.insert(unit.end(), 4096, static_cast<unsigned char>(first));
  }
  for (int k = storedFirst ? 1 : 0; k < 16; ++k) {
    const Bytes c = letterChunk(static_cast<char>(first + k), k == 5 ? 100 : 4096);
    unit.insert(unit.end(), c.begin(), c.end());
  }
  // A zero chunk header ends the unit's chunks.
  unit.push_back(0);
  unit.push_back(0);
  return unit;
}

// Each chunk decodes to 4096 bytes; chunk 5 holds 100 letters followed by zeros.
std::string expectedUnit(char first) {
  std::string s;
  for (int k = 0; k < 16; ++k) {
    std::string chunk(4096, static_cast<char>(first + k));
    if (k == 5) std::fill(chunk.begin() + 100, chunk.end(), '\0');
    s += chunk;
  }
  return s;
}

class CompressedReading : public ::testing::Test {
 protected:
  // Units: 0 compressed in 3 clusters at 40; 1 stored in 16 clusters at 60; 2 a hole;
  // 3 compressed in two fragments (cluster 90, then cluster 95); 4 (last, partial) compressed.
  void SetUp() override {
    volumeSource = patternVolume(128);
    auto& bytes = volumeSource->bytes();
    const Bytes u0 = compressedUnit('A');
    // Unit 0 is 16 * 6 + 2 = 98 bytes, well inside the first of its 3 clusters. The rest of those
    // clusters keeps the pattern.
    std::copy(u0.begin(), u0.end(), bytes.begin() + 40 * kCluster);
    // Unit 3 starts with a stored chunk, so its stream spans its two fragments.
    Bytes u3 = compressedUnit('a', true);
    // Unit 3 is 2 + 4096 + 15 * 6 + 2 = 4190 bytes. It is padded to two clusters and split over
    // clusters 90 and 95.
    u3.resize(2 * kCluster, 0);
    std::copy(u3.begin(), u3.begin() + kCluster, bytes.begin() + 90 * kCluster);
    std::copy(u3.begin() + kCluster, u3.end(), bytes.begin() + 95 * kCluster);
    const Bytes u4 = compressedUnit('0');
    std::copy(u4.begin(), u4.end(), bytes.begin() + 100 * kCluster);
    // Four whole units plus 5 clusters of the fifth: 4 * 65536 + 5 * 4096 = 282624 bytes.
    size = 4 * kUnit + 5 * kCluster;
    RecordBuilder b;
    // Each unit spans 16 clusters of runs. They are: 3 stored and 13 of hole (compressed), 16
    // (stored), 16 of hole (sparse), 1 + 1 + 14 of hole (two fragments), and 1 + 15 of hole (the
    // partial last unit). The final 4 gives 16-cluster units.
    b.nonResident(attr::kTypeData,
                  ntfstest::runList({{3, 40}, {13, std::nullopt}, {16, 60}, {16, std::nullopt},
                                     {1, 90}, {1, 95}, {14, std::nullopt}, {1, 100},
                                     {15, std::nullopt}}),
                  size, 1, 0, attr::kFlagCompressed, 4);
    reader = readerFor(volumeSource, b);
  }

  std::string expectedContent() const {
    std::string s = expectedUnit('A');
    // The stored unit reads straight from clusters 60 to 75, so it carries the volume pattern c %
    // 200 + 1.
    for (uint64_t c = 60; c < 76; ++c) s += std::string(kCluster, static_cast<char>(c % 200 + 1));
    s += std::string(kUnit, '\0');
    s += expectedUnit('a');
    // Only the first 5 clusters of unit 4 lie within the data size.
    s += expectedUnit('0').substr(0, 5 * kCluster);
    return s;
  }

  std::shared_ptr<ntfstest::MemorySource> volumeSource;
  std::shared_ptr<IReader> reader;
  uint64_t size = 0;
};

TEST_F(CompressedReading, FactoryPicksTheCompressedReader) {
  ASSERT_NE(dynamic_cast<CompressedReader*>(reader.get()), nullptr);
  EXPECT_EQ(dynamic_cast<CompressedReader*>(reader.get())->unitSize(), kUnit);
  EXPECT_EQ(reader->size(), size);
}

TEST_F(CompressedReading, ReadsWholeAndInPiecesAcrossUnits) {
  const std::string expected = expectedContent();
  std::string all(size, '\x7F');
  ASSERT_EQ(reader->read(all.data(), all.size(), 0), size);
  ASSERT_TRUE(all == expected);
  // Steps of 1000 and 70001 start reads mid-chunk and cross unit ends. Each read must give the
  // whole step, or what remains before the end.
  for (uint64_t step : {1000u, 4096u, 65536u, 70001u}) {
    std::string pieces;
    std::string buffer(step, '\0');
    for (uint64_t pos = 0; pos < size; pos += step) {
      const uint64_t got = reader->read(buffer.data(), step, pos);
      ASSERT_EQ(got, std::min<uint64_t>(step, size - pos));
      pieces.append(buffer.data(), got);
    }
    ASSERT_TRUE(pieces == expected) << step;
  }
}

TEST_F(CompressedReading, ExtentsFollowTheUnits) {
  // The hole unit has start and physical length 0. Unit 3 gives one extent per fragment, with the
  // whole 65536 logical bytes on the second. The last extent covers only the 5 clusters within the
  // data size.
  const std::vector<Extent> expected = {
      {kUnit, 40 * kCluster, 3 * kCluster},
      {kUnit, 60 * kCluster, kUnit},
      {kUnit, 0, 0},
      {0, 90 * kCluster, kCluster},
      {kUnit, 95 * kCluster, kCluster},
      {5 * kCluster, 100 * kCluster, kCluster},
  };
  EXPECT_EQ(reader->extents(), expected);
}

TEST_F(CompressedReading, DamagedUnitEndsTheReadBeforeIt) {
  volumeSource->bytes()[40 * kCluster + 2] = 0x01;  // first chunk: a reference at position 0
  std::string all(size, '\0');
  // Unit 0 cannot decode, so a read from 0 gives nothing. A read that starts in the stored unit 1
  // is unaffected.
  EXPECT_EQ(reader->read(all.data(), all.size(), 0), 0u);
  EXPECT_EQ(reader->read(all.data(), 100, kUnit), 100u);  // the stored unit is still readable
}

TEST(CompressedReader, UnusableCompressionUnitReadsNothing) {
  // The exponent sets a unit of 2^n clusters. With every value here, a read of a 16-cluster run
  // gives 0.
  for (uint16_t unit : {0, 17, 9}) {  // 9: 2 MiB units with 4096-byte clusters
    RecordBuilder b;
    b.nonResident(attr::kTypeData, ntfstest::runList({{16, 2}}), kUnit, 1, 0,
                  attr::kFlagCompressed, unit);
    auto reader = readerFor(patternVolume(32), b);
    std::vector<unsigned char> buffer(100);
    EXPECT_EQ(reader->read(buffer.data(), buffer.size(), 0), 0u) << unit;
  }
}

TEST(CompressedReader, HugeHoleIsOneExtent) {
  RecordBuilder b;
  // The hole is 2^40 / 4096 = 2^28 clusters in one run, followed by one stored unit at cluster 3.
  const uint64_t size = (uint64_t{1} << 40) + kUnit;
  b.nonResident(attr::kTypeData,
                ntfstest::runList({{(uint64_t{1} << 40) / kCluster, std::nullopt}, {16, 3}}), size, 1,
                0, attr::kFlagCompressed, 4);
  auto reader = readerFor(patternVolume(32), b);
  const std::vector<Extent> expected = {{uint64_t{1} << 40, 0, 0}, {kUnit, 3 * kCluster, kUnit}};
  EXPECT_EQ(reader->extents(), expected);
  std::vector<unsigned char> buffer(10, 0xEE);
  // A read at 2^39, in the middle of the hole, gives 10 zero bytes.
  EXPECT_EQ(reader->read(buffer.data(), 10, uint64_t{1} << 39), 10u);
  EXPECT_EQ(buffer[0], 0);
}

// A record may claim a data size far past its runs: whatever lies past them is one hole, so the
// extents stay as many as the runs hold, whether the runs end with a hole or with clusters.
TEST(CompressedReader, DataSizePastTheRunsIsOneHole) {
  // 2^50 bytes, far past the 16 or 24 clusters the runs cover.
  const uint64_t size = uint64_t{1} << 50;
  struct Case {
    const char* name;
    std::vector<std::pair<uint64_t, std::optional<int64_t>>> runs;
    std::vector<Extent> expected;
  };
  // In the second case, the 8 clusters at 20 are less than a unit and get one extent with equal
  // logical and physical length. The rest up to 2^50 is one hole of size - 65536 - 32768 bytes.
  const std::vector<Case> cases = {
      {"ends with a hole", {{3, 20}, {13, std::nullopt}},
       {{kUnit, 20 * kCluster, 3 * kCluster}, {size - kUnit, 0, 0}}},
      {"ends with clusters", {{16, 2}, {8, 20}},
       {{kUnit, 2 * kCluster, kUnit}, {8 * kCluster, 20 * kCluster, 8 * kCluster},
        {size - kUnit - 8 * kCluster, 0, 0}}},
  };
  for (const Case& c : cases) {
    RecordBuilder b;
    b.nonResident(attr::kTypeData, ntfstest::runList(c.runs), size, 1, 0, attr::kFlagCompressed, 4);
    auto reader = readerFor(patternVolume(32), b);
    EXPECT_EQ(reader->extents(), c.expected) << c.name;
  }
}

}  // namespace
