// Directory indexes: the root node and two index blocks of a directory, bytes flipped by the
// input, walked and searched.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cbtlib/ntfs/directory_index.h"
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
using ntfstest::TestIndexEntry;
using ntfstest::VolumeBuilder;

constexpr uint32_t kBlock = 4096;
constexpr uint64_t kIndexCluster = 40;
constexpr uint64_t kBlocks = 2;

TestIndexEntry named(uint64_t record, const std::u16string& name, std::optional<uint64_t> child = {}) {
  TestIndexEntry e;
  e.reference = record;
  e.name = name;
  e.child = child;
  return e;
}

TestIndexEntry last(std::optional<uint64_t> child) {
  TestIndexEntry e;
  e.last = true;
  e.child = child;
  return e;
}

// The root record (record 5), then the two index blocks: what the input flips.
Bytes templateBytes() {
  Bytes root = RecordBuilder(1024, rec::kFlagInUse | rec::kFlagDirectory)
                   .resident(attr::kTypeIndexRoot,
                             ntfstest::indexRootValue(kBlock, {named(6, u"m", 0), last(1)}), 2, u"$I30")
                   .nonResident(attr::kTypeIndexAllocation, ntfstest::runList({{kBlocks, kIndexCluster}}),
                                kBlocks * kBlock, 3, 0, 0, 0, u"$I30")
                   .build();
  const Bytes b0 = ntfstest::indexBlock(0, kBlock, {named(7, u"a"), named(8, u"b")});
  const Bytes b1 = ntfstest::indexBlock(1, kBlock, {named(9, u"x", 0), named(10, u"y")});
  root.insert(root.end(), b0.begin(), b0.end());
  root.insert(root.end(), b1.begin(), b1.end());
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Bytes base = templateBytes();
  const Bytes fuzzed = ntfsfuzz::overlay(base, data, std::min(size, base.size()));
  VolumeBuilder v(64);
  v.clusters(kIndexCluster, Bytes(fuzzed.begin() + 1024, fuzzed.end()));
  Bytes image = v.build();
  std::copy(fuzzed.begin(), fuzzed.begin() + 1024,
            image.begin() + VolumeBuilder::kMftCluster * VolumeBuilder::kClusterSize +
                5 * VolumeBuilder::kRecordSize);
  auto volume = ntfsparsercore::NtfsVolume::open(std::make_shared<ntfstest::MemorySource>(image));
  if (!volume) {
    return 0;
  }
  const auto& reader = volume->mftReader();
  auto root = reader.readRecord(5);
  ntfsparsercore::directoryEntries(reader, root);
  ntfsparsercore::listDirectory(reader, root);
  ntfsparsercore::lookupRecord(*volume, "/y");
  ntfsparsercore::lookupRecord(*volume, "/q");
  return 0;
}
