/*
 * Tests attributeHeaders, which walks the attributes of an MFT record built by RecordBuilder and
 * returns one parsed header per attribute. Field checks cover resident and non-resident
 * attributes, flags, names and sizes. A parameterized case breaks one bound of the second
 * attribute and expects the walk to keep the first and stop. Further checks make run-list offsets
 * outside the attribute, invalid records and a null record give no headers at all.
 */
#include "cbtlib/ntfs/attribute_header.h"

#include <gtest/gtest.h>

#include <ostream>

#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/mft_record.h"
#include "tests/cbtlib/ntfs/record_builder.h"

namespace {

namespace attr = ntfsparsercore::layout::attribute;
using ntfsparsercore::attributeHeaders;
using ntfsparsercore::MftRecord;
using ntfstest::Bytes;
using ntfstest::RecordBuilder;

constexpr size_t kFirst = 0x38;  // where RecordBuilder places the first attribute

std::shared_ptr<const MftRecord> recordOf(const Bytes& plain) {
  return std::make_shared<const MftRecord>(1, plain);
}

TEST(AttributeHeader, ParsesResidentAndNonResidentPieces) {
  RecordBuilder b;
  b.resident(attr::kTypeFileName, ntfstest::fileNameValue(5, u"x", 1), 2)
      .nonResident(attr::kTypeData, ntfstest::runList({{4, 100}}), 10000, 3, 0,
                   attr::kFlagCompressed, 4, u"s", 9000)
      .resident(attr::kTypeData, Bytes(10, 'v'), 4, u"alt", attr::kFlagSparse);
  const auto headers = attributeHeaders(recordOf(b.plain()));
  ASSERT_EQ(headers.size(), 3u);
  EXPECT_EQ(headers[0].type, attr::kTypeFileName);
  EXPECT_TRUE(headers[0].resident);
  // 68 bytes: the 66-byte fixed part of a file name value plus one UTF-16 character.
  EXPECT_EQ(headers[0].valueLength, 68u);
  EXPECT_EQ(headers[1].type, attr::kTypeData);
  EXPECT_FALSE(headers[1].resident);
  EXPECT_TRUE(headers[1].compressed);
  EXPECT_TRUE(headers[1].named);
  EXPECT_EQ(headers[1].name, "s");
  EXPECT_EQ(headers[1].dataSize, 10000u);
  // The initialized size is read separately from the data size: 9000 against 10000.
  EXPECT_EQ(headers[1].initializedSize, 9000u);
  EXPECT_EQ(headers[1].compressionUnit, 4u);
  EXPECT_EQ(headers[1].attributeId, 3u);
  EXPECT_TRUE(headers[2].sparse);
  EXPECT_EQ(headers[2].name, "alt");
}

// A piece starting at VCN 8 is not the first, so its data size reads as 0 although 10000 was given
// to the builder.
TEST(AttributeHeader, DataSizeOnlyFromTheFirstPiece) {
  RecordBuilder b;
  b.nonResident(attr::kTypeData, ntfstest::runList({{4, 100}}), 10000, 3, 8);
  const auto headers = attributeHeaders(recordOf(b.plain()));
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(headers[0].startingVcn, 8u);
  EXPECT_EQ(headers[0].dataSize, 0u);
}

// Each case breaks one bound of the second attribute; the walk keeps the first and stops there.
struct BoundCase {
  const char* name;
  // Offset counted from the start of the second attribute, where `width` bytes of `value` are
  // stored little-endian.
  size_t offsetInAttribute;
  uint64_t value;
  size_t width;
};

// Lets gtest print the case's name when a case fails.
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class AttributeBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(AttributeBounds, WalkStopsAtTheBrokenAttribute) {
  RecordBuilder b;
  b.resident(attr::kTypeStandardInformation, Bytes(48, 1), 0)
      .resident(attr::kTypeData, Bytes(16, 2), 1, u"n")
      .resident(attr::kTypeFileName, ntfstest::fileNameValue(5, u"y", 1), 2);
  Bytes plain = b.plain();
  // The second attribute begins at 0x38 + 72 = 0x80.
  const size_t second = kFirst + 72;  // 24-byte header + 48-byte value
  ntfstest::storeLe(plain, second + GetParam().offsetInAttribute, GetParam().value, GetParam().width);
  const auto headers = attributeHeaders(recordOf(plain));
  // Only the standard information attribute before the broken one survives.
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(headers[0].type, attr::kTypeStandardInformation);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeBounds,
    ::testing::Values(BoundCase{"LengthZero", attr::kLengthOffset, 0, 4},
                      BoundCase{"LengthBelowHeader", attr::kLengthOffset, 16, 4},
                      BoundCase{"LengthPastRecord", attr::kLengthOffset, 2000, 4},
                      BoundCase{"ValuePastAttribute", attr::kValueLengthOffset, 100, 4},
                      BoundCase{"ValueOffsetPastAttribute", attr::kValueOffsetOffset, 500, 2},
                      BoundCase{"NamePastAttribute", attr::kNameLengthOffset, 40, 1},
                      BoundCase{"EndMarker", attr::kTypeOffset, 0xFFFFFFFF, 4},
                      BoundCase{"TypeAboveLast", attr::kTypeOffset, 0x1001, 4}),
    [](const ::testing::TestParamInfo<BoundCase>& p) { return p.param.name; });

TEST(AttributeHeader, NonResidentRunListMustLieInTheAttribute) {
  RecordBuilder b;
  b.nonResident(attr::kTypeData, ntfstest::runList({{4, 100}}), 10000, 3);
  Bytes plain = b.plain();
  // Run-list offset 400 lies past the end of this single attribute.
  ntfstest::storeLe(plain, kFirst + attr::kRunListOffsetOffset, 400, 2);
  EXPECT_TRUE(attributeHeaders(recordOf(plain)).empty());
  // An offset of 16 points inside the header, which the walk also refuses.
  ntfstest::storeLe(plain, kFirst + attr::kRunListOffsetOffset, 16, 2);  // inside the header
  EXPECT_TRUE(attributeHeaders(recordOf(plain)).empty());
}

TEST(AttributeHeader, InvalidRecordHasNoAttributes) {
  // Neither this record nor a null record yields any header.
  EXPECT_TRUE(attributeHeaders(recordOf(RecordBuilder(1024, 0).plain())).empty());
  EXPECT_TRUE(attributeHeaders(nullptr).empty());
}

}  // namespace
