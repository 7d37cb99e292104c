// Directory indexes: the root node and two index blocks of a directory, bytes flipped by the
// input, walked and searched.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "cbtlib/ntfs/directory_index.h"
#include "cbtlib/ntfs/ntfs_volume.h"
#include "cbtlib/ntfs/path_lookup.h"
#include "fuzz/ntfs/overlay.h"
#include "fuzz/ntfs/templates.h"
#include "tests/cbtlib/ntfs/memory_source.h"

namespace {

using ntfstest::Bytes;
using ntfstest::VolumeBuilder;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The template is built once per process. The input is XORed over at most the template's length,
  // so the bytes never grow.
  static const Bytes base = ntfsfuzz::IndexTemplate();
  const Bytes fuzzed = ntfsfuzz::overlay(base, data, std::min(size, base.size()));
  VolumeBuilder v(64);
  // Bytes from 1024 on are the two index blocks, placed at kIndexCluster.
  v.clusters(ntfsfuzz::kIndexCluster, Bytes(fuzzed.begin() + 1024, fuzzed.end()));
  Bytes image = v.build();
  // The first 1024 bytes, the root record, are copied over MFT record 5 after build(), so they
  // replace whatever the builder put there.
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
  // One name the template holds (y, in the second index block) and one it does not.
  ntfsparsercore::lookupRecord(*volume, "/y");
  ntfsparsercore::lookupRecord(*volume, "/q");
  return 0;
}
