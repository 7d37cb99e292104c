/*
 * Tests the update sequence fix-up in UsnController and the header checks in MftRecord, using
 * records made by RecordBuilder. In those records, build() gives the bytes as written and plain()
 * gives the bytes before the fix-up was applied.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cbtlib/ntfs/layout/mft_record.h"
#include "cbtlib/ntfs/layout/multi_sector.h"
#include "cbtlib/ntfs/mft_record.h"
#include "cbtlib/ntfs/usn_controller.h"
#include "tests/cbtlib/ntfs/memory_source.h"
#include "tests/cbtlib/ntfs/record_builder.h"

namespace {

namespace ms = ntfsparsercore::layout::multisector;
using ntfsparsercore::MftRecord;
using ntfsparsercore::UsnController;
using ntfstest::Bytes;
using ntfstest::MemorySource;
using ntfstest::RecordBuilder;

// Makes a record with one resident 0x80 attribute whose value is half the record long and filled
// with i * 7 + 3, so neighbouring bytes differ.
RecordBuilder sample(uint32_t size) {
  Bytes value(size / 2, 0);
  for (size_t i = 0; i < value.size(); ++i) value[i] = static_cast<unsigned char>(i * 7 + 3);
  RecordBuilder r(size);
  r.resident(0x80, value, 1);
  return r;
}

TEST(UsnController, RestoresEveryStrideOfRecordsOfBothSizes) {
  for (uint32_t size : {1024u, 4096u}) {
    const RecordBuilder r = sample(size);
    MemorySource source(r.build());
    UsnController usn(source, 0, size, ms::kMagicFile);
    ASSERT_TRUE(usn.valid()) << size;
    // Everything but the update sequence array itself reads as the record was before writing.
    Bytes expected = r.plain();
    Bytes got = usn.bytes();
    // The array holds the sequence number plus one two-byte entry per stride, starting at 0x30:
    // 0x30 + 2 * 3 = 0x36 for 1024 bytes and 0x30 + 2 * 9 = 0x42 for 4096.
    const size_t arrayEnd = 0x30 + 2 * (size / ms::kStride + 1);
    // The array's contents are zeroed on both sides, so only the rest of the record is compared.
    std::fill(expected.begin() + 0x30, expected.begin() + arrayEnd, 0);
    std::fill(got.begin() + 0x30, got.begin() + arrayEnd, 0);
    EXPECT_EQ(got, expected) << size;
    // A read across the first stride's end sees the saved bytes at 510 and 511.
    unsigned char part[20];
    // The read covers bytes 500 to 519, so part[10] and part[11] are bytes 510 and 511, the last
    // two of the first stride.
    ASSERT_EQ(usn.read(part, sizeof part, 500), sizeof part);
    EXPECT_EQ(part[10], r.plain()[510]);
    EXPECT_EQ(part[11], r.plain()[511]);
  }
}

TEST(UsnController, RejectsBadArraysShortReadsAndWrongMagic) {
  const Bytes good = sample(1024).build();
  struct Case {
    const char* what;
    size_t offset;
    uint16_t value;
  };
  // Each case writes one two-byte little-endian field over a good 1024-byte record. A 1024-byte
  // record has 2 strides and so at most 3 entries, which makes a count of 4 too many; an array
  // offset of 508 puts entries past the first stride.
  const Case cases[] = {
      {"count zero", ms::kUsaCountOffset, 0},
      {"count beyond strides", ms::kUsaCountOffset, 4},
      {"array inside prologue", ms::kUsaOffsetOffset, 4},
      {"array past first stride", ms::kUsaOffsetOffset, 508},
  };
  for (const Case& c : cases) {
    Bytes bad = good;
    ntfstest::storeLe(bad, c.offset, c.value, 2);
    MemorySource source(bad);
    EXPECT_FALSE(UsnController(source, 0, 1024, ms::kMagicFile).valid()) << c.what;
  }
  // A 1000-byte source cannot supply the whole 1024-byte record.
  MemorySource truncated(Bytes(good.begin(), good.begin() + 1000));
  EXPECT_FALSE(UsnController(truncated, 0, 1024, ms::kMagicFile).valid());
  MemorySource source(good);
  // Asking for the index magic on a file record fails, but magic() still reports the magic that
  // was read.
  UsnController indx(source, 0, 1024, ms::kMagicIndx);
  EXPECT_FALSE(indx.valid());
  EXPECT_EQ(indx.magic(), ms::kMagicFile);
  EXPECT_FALSE(UsnController(source, 0, 1000, ms::kMagicFile).valid());  // not whole strides
}

TEST(UsnController, FewerEntriesThanStridesLeaveTheRestAsRead) {
  Bytes bytes = sample(1024).build();
  // A count of 2 is the sequence number and one entry, so only the end of the first stride is
  // restored and byte 1022 stays as written.
  ntfstest::storeLe(bytes, ms::kUsaCountOffset, 2, 2);  // only the first stride is fixed
  MemorySource source(bytes);
  UsnController usn(source, 0, 1024, ms::kMagicFile);
  ASSERT_TRUE(usn.valid());
  EXPECT_EQ(usn.bytes()[1022], 0x01);  // still the sequence number
}

TEST(MftRecord, ReadsHeaderFieldsAndCutsReadsAtAllocated) {
  RecordBuilder builder(1024, ntfsparsercore::layout::record::kFlagInUse |
                                  ntfsparsercore::layout::record::kFlagDirectory);
  // The top 16 bits carry sequence number 7 and the low 48 bits carry record 300.
  builder.baseReference((uint64_t{7} << 48) | 300);
  MftRecord record(12, builder.plain());
  ASSERT_TRUE(record.valid());
  EXPECT_TRUE(record.directory());
  EXPECT_EQ(record.index(), 12u);
  EXPECT_EQ(record.baseReference(), 300u);  // sequence number bits dropped
  EXPECT_EQ(record.allocated(), 1024u);
  unsigned char buffer[64];
  // Reads stop at the allocated size: 64 bytes asked at 1000 give the 24 up to 1024, and a read at
  // 1024 gives none.
  EXPECT_EQ(record.read(buffer, 64, 1000), 24u);
  EXPECT_EQ(record.read(buffer, 64, 1024), 0u);
}

TEST(MftRecord, NotInUseOrBrokenHeaderIsInvalid) {
  // Flags of 0 leave the in-use bit clear, so the record is invalid, reports 0 allocated bytes and
  // reads nothing.
  MftRecord unused(3, RecordBuilder(1024, 0).plain());
  EXPECT_FALSE(unused.valid());
  EXPECT_EQ(unused.allocated(), 0u);
  unsigned char b[8];
  EXPECT_EQ(unused.read(b, sizeof b, 0), 0u);

  Bytes badFirst = RecordBuilder().plain();
  ntfstest::storeLe(badFirst, ntfsparsercore::layout::record::kFirstAttributeOffset, 2000, 2);
  EXPECT_FALSE(MftRecord(1, badFirst).valid());

  Bytes smallAllocated = RecordBuilder().plain();
  // An allocated size of 40 is smaller than the header, whose update sequence array starts at
  // 0x30.
  ntfstest::storeLe(smallAllocated, ntfsparsercore::layout::record::kBytesAllocatedOffset, 40, 4);
  EXPECT_FALSE(MftRecord(1, smallAllocated).valid());

  // Twenty zero bytes are too short for a header and carry no magic.
  EXPECT_FALSE(MftRecord(1, Bytes(20, 0)).valid());
}

}  // namespace
