// vss_inspect: what the changed-block tracker sees of a volume.
//
//   vss_inspect stores VOLUME
//       the volume's shadow-copy stores in sequence order: store, snapshot and snapshot set
//       identifiers, the volume size each was made for, and where the storage lies
//   vss_inspect bitmap VOLUME BASE-SNAPSHOT NEW-SNAPSHOT [BLOCK-SIZE]
//       the changed blocks between two snapshots, as ranges of block indexes
//
// VOLUME is a volume name (\\?\Volume{guid}\) of the machine description ($WARDEN_MACHINE or
// <data dir>/machine.json) or an absolute path; snapshots are looked up in the snapshot registry
// (<data dir>/shadow, the data dir under $PROGRAMDATA).
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cbtlib/core/tracker_handle.h"
#include "cbtlib/io/source_factory.h"
#include "cbtlib/vss/catalog.h"
#include "cbtlib/vss/snapshot.h"
#include "cbtlib/vss/volume_provider.h"

namespace {

constexpr uint64_t kDefaultBlockSize = 4096;

int usage() {
  std::fprintf(stderr,
               "usage: vss_inspect stores VOLUME\n"
               "       vss_inspect bitmap VOLUME BASE-SNAPSHOT NEW-SNAPSHOT [BLOCK-SIZE]\n");
  return 2;
}

int listStores(const std::string& name) {
  trevincore::VolumeProvider provider(std::make_shared<ntfsparsercore::io::SourceFactory>());
  std::shared_ptr<trevincore::vss::VssVolume> volume = provider.openVolume(name);
  if (!volume) {
    std::fprintf(stderr, "%s: no volume with shadow-copy storage\n", name.c_str());
    return 1;
  }
  std::printf("volume %s\nstorage on volume %s\n",
              trevincore::vss::IdentifierText(volume->volumeIdentifier()).c_str(),
              trevincore::vss::IdentifierText(volume->storageVolumeIdentifier()).c_str());
  std::shared_ptr<trevincore::vss::VssVolume> diffArea = provider.findDiffArea(volume);
  if (!diffArea) {
    std::fprintf(stderr, "the volume holding the storage was not found\n");
    return 1;
  }
  const trevincore::vss::records::Catalog own = trevincore::vss::ReadCatalog(*volume);
  const trevincore::vss::records::Catalog storage = trevincore::vss::ReadCatalog(*diffArea);
  int order = 0;
  for (const auto& entry : own.storeEntries()) {
    const trevincore::vss::Snapshot snapshot(entry, storage.findLocation(entry.storeId));
    std::printf("store %d sequence %" PRIu64 " id %s volume-size %" PRIu64, ++order, entry.sequence,
                trevincore::vss::IdentifierText(entry.storeId).c_str(), entry.volumeSize);
    if (snapshot.empty()) {
      std::printf(" (no location entry)\n");
      continue;
    }
    const trevincore::vss::StoreIdentity identity = trevincore::vss::ReadStoreIdentity(snapshot, *diffArea);
    std::printf(" snapshot %s set %s\n", trevincore::vss::IdentifierText(identity.snapshotId).c_str(),
                trevincore::vss::IdentifierText(identity.setId).c_str());
  }
  return 0;
}

int printBitmap(const std::string& volume, const std::string& base, const std::string& target,
                uint64_t blockSize) {
  std::unique_ptr<TrackerHandle> handle;
  if (trevincore::CreateTracker(volume.c_str(), base.c_str(), target.c_str(), blockSize, 0,
                                std::string(), &handle) != trevincore::kTrackerOk) {
    std::fprintf(stderr, "no changed-block bitmap for these snapshots\n");
    return 1;
  }
  const std::shared_ptr<trevincore::BitMap> map = handle->processor->bitmap();
  uint64_t changed = 0;
  for (uint64_t i = 0; i < map->bitCount(); ++i) {
    changed += map->test(i) ? 1 : 0;
  }
  std::printf("block-size %" PRIu64 " bytes %" PRIu64 " changed %" PRIu64 "\n", blockSize,
              map->byteCount(), changed);
  for (uint64_t i = 0; i < map->bitCount();) {
    if (!map->test(i)) {
      ++i;
      continue;
    }
    uint64_t end = i;
    while (end + 1 < map->bitCount() && map->test(end + 1)) ++end;
    std::printf("%" PRIu64 "-%" PRIu64 "\n", i, end);
    i = end + 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "stores") == 0) {
    return listStores(argv[2]);
  }
  if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "bitmap") == 0) {
    uint64_t blockSize = kDefaultBlockSize;
    if (argc == 6) {
      char* end = nullptr;
      blockSize = std::strtoull(argv[5], &end, 10);
      if (end == argv[5] || *end != '\0') return usage();
    }
    return printBitmap(argv[2], argv[3], argv[4], blockSize);
  }
  return usage();
}
