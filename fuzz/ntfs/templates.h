/*
 * Builds the valid NTFS structures that the fuzz targets XOR their input over. MftTemplateImage
 * builds a whole volume once and keeps it. Its records 5 to 10 hold a directory with an index root
 * and an index block, a compressed file, and a file whose attribute list spreads its data over
 * extension records 8 and 9. They also hold a file with resident data. IndexTemplate returns a
 * directory's root record followed by its two index blocks as one byte run, which the index target
 * splits at byte 1024.
 */
#pragma once

// The valid structures the NTFS fuzz targets start from (the input's bytes are XORed over them),
// built with the test builders; shared with the seed maker.
#include <cstdint>
#include <optional>
#include <string>

#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/layout/mft_record.h"
#include "tests/cbtlib/ntfs/record_builder.h"

namespace ntfsfuzz {

namespace attr = ntfsparsercore::layout::attribute;
namespace rec = ntfsparsercore::layout::record;
using ntfstest::Bytes;
using ntfstest::RecordBuilder;
using ntfstest::TestIndexEntry;
using ntfstest::VolumeBuilder;

// The MFT record target: records 5 to 12 of a small volume, the ones the input reaches.
constexpr uint64_t kFirstFuzzedRecord = 5;
// The template defines records 5 to 10 of this range.
constexpr uint64_t kFuzzedRecords = 8;

// One 32-byte attribute-list entry: type, its own length of 32, starting VCN, the record that
// holds the attribute, and the attribute id.
inline Bytes listEntry(uint32_t type, uint64_t vcn, uint64_t record, uint16_t id) {
  Bytes e(32, 0);
  ntfstest::storeLe(e, attr::list::kTypeOffset, type, 4);
  ntfstest::storeLe(e, attr::list::kEntryLengthOffset, 32, 2);
  ntfstest::storeLe(e, attr::list::kStartingVcnOffset, vcn, 8);
  ntfstest::storeLe(e, attr::list::kReferenceOffset, record, 8);
  ntfstest::storeLe(e, attr::list::kIdOffset, id, 2);
  return e;
}

// Records 5 to 12 of a small volume, the ones the input reaches.
inline const Bytes& MftTemplateImage() {
  // Built on the first call and kept for the process, so every run starts from the same bytes.
  static const Bytes image = [] {
    VolumeBuilder v(64);
    ntfstest::TestIndexEntry a;
    a.reference = 6;
    a.name = u"a";
    ntfstest::TestIndexEntry b;
    b.reference = 7;
    b.name = u"b";
    ntfstest::TestIndexEntry end;
    end.last = true;
    end.child = 0;
    // The directory in record 5: its index root holds a and the end entry, and the index block at
    // cluster 40 holds b.
    v.record(5, RecordBuilder(1024, rec::kFlagInUse | rec::kFlagDirectory)
                    .resident(attr::kTypeFileName, ntfstest::fileNameValue(5, u".", 3), 1)
                    .resident(attr::kTypeIndexRoot, ntfstest::indexRootValue(4096, {a, end}), 2, u"$I30")
                    .nonResident(attr::kTypeIndexAllocation, ntfstest::runList({{1, 40}}), 4096, 3,
                                 0, 0, 0, u"$I30"));
    v.clusters(40, ntfstest::indexBlock(0, 4096, {b}));
    // Record 6 is file a, whose data attribute is flagged compressed.
    v.record(6, RecordBuilder()
                    .resident(attr::kTypeFileName, ntfstest::fileNameValue(5, u"a", 1), 1)
                    .nonResident(attr::kTypeData, ntfstest::runList({{3, 20}, {13, std::nullopt}}),
                                 65536, 2, 0, attr::kFlagCompressed, 4));
    Bytes list;
    // Record 7's list sends the file name to record 7 itself, the data from VCN 0 to record 8 and
    // the data from VCN 2 to record 9. Records 8 and 9 name 7 as their base.
    for (const Bytes& e : {listEntry(attr::kTypeFileName, 0, 7, 1), listEntry(attr::kTypeData, 0, 8, 0),
                           listEntry(attr::kTypeData, 2, 9, 4)}) {
      list.insert(list.end(), e.begin(), e.end());
    }
    v.record(7, RecordBuilder()
                    .resident(attr::kTypeAttributeList, list, 0)
                    .resident(attr::kTypeFileName, ntfstest::fileNameValue(5, u"b", 1), 1));
    v.record(8, RecordBuilder().baseReference(7).nonResident(
                    attr::kTypeData, ntfstest::runList({{2, 30}}), 12000, 0));
    v.record(9, RecordBuilder().baseReference(7).nonResident(
                    attr::kTypeData, ntfstest::runList({{1, 33}}), 0, 4, 2));
    // Record 10 holds 100 bytes of resident data.
    v.record(10, RecordBuilder().resident(attr::kTypeData, Bytes(100, 'x'), 1));
    return v.build();
  }();
  return image;
}


// The directory index target: the root record (record 5), then two index blocks at cluster 40.
constexpr uint32_t kIndexBlockSize = 4096;
constexpr uint64_t kIndexCluster = 40;
constexpr uint64_t kIndexBlocks = 2;

// An index entry for a record and a name, with an optional child that is absent by default.
inline TestIndexEntry named(uint64_t record, const std::u16string& name, std::optional<uint64_t> child = {}) {
  TestIndexEntry e;
  e.reference = record;
  e.name = name;
  e.child = child;
  return e;
}

// The closing entry of a node, optionally pointing to a child.
inline TestIndexEntry last(std::optional<uint64_t> child) {
  TestIndexEntry e;
  e.last = true;
  e.child = child;
  return e;
}

// The root record (record 5), then the two index blocks: what the input flips.
inline Bytes IndexTemplate() {
  // The record is built at 1024 bytes, the size at which the index target splits the template. Its
  // root holds m with child 0 and an end entry with child 1, the same numbers given to the two
  // index blocks below.
  Bytes root = RecordBuilder(1024, rec::kFlagInUse | rec::kFlagDirectory)
                   .resident(attr::kTypeIndexRoot,
                             ntfstest::indexRootValue(kIndexBlockSize, {named(6, u"m", 0), last(1)}), 2, u"$I30")
                   .nonResident(attr::kTypeIndexAllocation, ntfstest::runList({{kIndexBlocks, kIndexCluster}}),
                                kIndexBlocks * kIndexBlockSize, 3, 0, 0, 0, u"$I30")
                   .build();
  const Bytes b0 = ntfstest::indexBlock(0, kIndexBlockSize, {named(7, u"a"), named(8, u"b")});
  const Bytes b1 = ntfstest::indexBlock(1, kIndexBlockSize, {named(9, u"x", 0), named(10, u"y")});
  // The blocks follow the 1024-byte record in order, so block 1 starts at byte 1024 + 4096 = 5120.
  root.insert(root.end(), b0.begin(), b0.end());
  root.insert(root.end(), b1.begin(), b1.end());
  return root;
}

}  // namespace ntfsfuzz
