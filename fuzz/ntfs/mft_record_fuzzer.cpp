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
#include "cbtlib/ntfs/ntfs_volume.h"
#include "cbtlib/ntfs/path_lookup.h"
#include "fuzz/ntfs/overlay.h"
#include "fuzz/ntfs/templates.h"
#include "tests/cbtlib/ntfs/memory_source.h"

namespace {

using ntfstest::Bytes;
using ntfstest::VolumeBuilder;

constexpr uint64_t kReadLimit = 1 << 18;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Bytes& image = ntfsfuzz::MftTemplateImage();
  const size_t first = VolumeBuilder::kMftCluster * VolumeBuilder::kClusterSize +
                       ntfsfuzz::kFirstFuzzedRecord * VolumeBuilder::kRecordSize;
  const size_t span = ntfsfuzz::kFuzzedRecords * VolumeBuilder::kRecordSize;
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
  for (uint64_t i = ntfsfuzz::kFirstFuzzedRecord; i < ntfsfuzz::kFirstFuzzedRecord + ntfsfuzz::kFuzzedRecords; ++i) {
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
