// MFT records with everything a record can hold (names, resident and non-resident data, an
// attribute list spread over extension records, a compressed attribute, a directory index),
// bytes flipped by the input, read through every operation of the reader.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "cbtlib/ntfs/directory_index.h"
#include "cbtlib/ntfs/file_name.h"
#include "cbtlib/ntfs/layout/attribute.h"
#include "cbtlib/ntfs/layout/mft_record.h"
#include "cbtlib/ntfs/ntfs_volume.h"
#include "cbtlib/ntfs/path_lookup.h"
#include "fuzz/ntfs/overlay.h"
#include "tests/cbtlib/ntfs/memory_source.h"
#include "tests/cbtlib/ntfs/record_builder.h"

namespace {

namespace attr = ntfsparsercore::layout::attribute;
namespace rec = ntfsparsercore::layout::record;
using ntfstest::Bytes;
using ntfstest::RecordBuilder;
using ntfstest::VolumeBuilder;

constexpr uint64_t kReadLimit = 1 << 18;
constexpr uint64_t kFirstFuzzedRecord = 5;
constexpr uint64_t kFuzzedRecords = 8;

Bytes listEntry(uint32_t type, uint64_t vcn, uint64_t record, uint16_t id) {
  Bytes e(32, 0);
  ntfstest::storeLe(e, attr::list::kTypeOffset, type, 4);
  ntfstest::storeLe(e, attr::list::kEntryLengthOffset, 32, 2);
  ntfstest::storeLe(e, attr::list::kStartingVcnOffset, vcn, 8);
  ntfstest::storeLe(e, attr::list::kReferenceOffset, record, 8);
  ntfstest::storeLe(e, attr::list::kIdOffset, id, 2);
  return e;
}

// Records 5 to 12 of a small volume, the ones the input reaches.
const Bytes& templateImage() {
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
    v.record(5, RecordBuilder(1024, rec::kFlagInUse | rec::kFlagDirectory)
                    .resident(attr::kTypeFileName, ntfstest::fileNameValue(5, u".", 3), 1)
                    .resident(attr::kTypeIndexRoot, ntfstest::indexRootValue(4096, {a, end}), 2, u"$I30")
                    .nonResident(attr::kTypeIndexAllocation, ntfstest::runList({{1, 40}}), 4096, 3,
                                 0, 0, 0, u"$I30"));
    v.clusters(40, ntfstest::indexBlock(0, 4096, {b}));
    v.record(6, RecordBuilder()
                    .resident(attr::kTypeFileName, ntfstest::fileNameValue(5, u"a", 1), 1)
                    .nonResident(attr::kTypeData, ntfstest::runList({{3, 20}, {13, std::nullopt}}),
                                 65536, 2, 0, attr::kFlagCompressed, 4));
    Bytes list;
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
    v.record(10, RecordBuilder().resident(attr::kTypeData, Bytes(100, 'x'), 1));
    return v.build();
  }();
  return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Bytes& image = templateImage();
  const size_t first = VolumeBuilder::kMftCluster * VolumeBuilder::kClusterSize +
                       kFirstFuzzedRecord * VolumeBuilder::kRecordSize;
  const size_t span = kFuzzedRecords * VolumeBuilder::kRecordSize;
  Bytes records(image.begin() + first, image.begin() + first + span);
  records = ntfsfuzz::overlay(std::move(records), data, std::min(size, span));
  Bytes fuzzed = image;
  std::copy(records.begin(), records.end(), fuzzed.begin() + first);

  auto volume = ntfsparsercore::NtfsVolume::open(std::make_shared<ntfstest::MemorySource>(fuzzed));
  if (!volume) {
    return 0;
  }
  const auto& reader = volume->mftReader();
  std::vector<unsigned char> buffer(kReadLimit);
  for (uint64_t i = kFirstFuzzedRecord; i < kFirstFuzzedRecord + kFuzzedRecords; ++i) {
    auto record = reader.readRecord(i);
    reader.attributes(record);
    ntfsparsercore::fileName(reader, record);
    ntfsparsercore::listDirectory(reader, record);
    auto file = volume->openFile(i);
    file->read(buffer.data(), buffer.size(), 0);
    file->read(buffer.data(), 1000, 60000);
    file->extents();
  }
  ntfsparsercore::lookupPath(*volume, "/a");
  ntfsparsercore::lookupPath(*volume, "/B");
  return 0;
}
