#include "cbtlib/core/tracker_handle.h"

#include "cbtlib/io/source_factory.h"
#include "cbtlib/vss/snapshot_query.h"
#include "platform/volume/disk_file.h"

namespace trevincore {

int CreateTracker(const char* volume, const char* baseSnapshotId, const char* newSnapshotId,
                  uint64_t blockSize, int32_t flags, const std::string& registryFolder,
                  std::unique_ptr<TrackerHandle>* out) {
  if (volume == nullptr || baseSnapshotId == nullptr || newSnapshotId == nullptr) {
    return kTrackerFailed;
  }
  auto handle = std::make_unique<TrackerHandle>();
  handle->provider = std::make_unique<VolumeProvider>(
      std::make_shared<ntfsparsercore::io::SourceFactory>(), VolumeProvider::kWindowSize);
  handle->processor = std::make_unique<BlockProcessor>(blockSize, flags);

  // Each disk is opened once per Init, however many of its volumes are read.
  const platform::DiskFileView diskView;
  SnapshotQuery query(registryFolder);
  const SnapshotIdPair pair{baseSnapshotId, newSnapshotId};
  SnapshotProperties base;
  SnapshotProperties target;
  int64_t rc = BlockProcessor::kFailed;
  // Snapshots of the Linux provider have no store on the volume: two clones are compared by
  // their extent maps, any other pair by block digests (a clone's computed when needed).
  const bool known = query.lookup(pair.baseId, &base) && query.lookup(pair.newId, &target);
  // A clone without digests of its own has them computed.
  const auto hasDigests = [&query](SnapshotProperties* s) {
    return query.findDigests(s) || s->cloned;
  };
  if (known && base.cloned && target.cloned) {
    rc = handle->processor->processExtents(*handle->provider, volume, base, target);
  } else if (known && hasDigests(&base) && hasDigests(&target)) {
    rc = handle->processor->processDigests(*handle->provider, volume, base, target);
  } else {
    std::shared_ptr<vss::VssVolume> opened = handle->provider->openVolume(volume);
    std::shared_ptr<vss::VssVolume> diffArea =
        opened ? handle->provider->findDiffArea(opened) : nullptr;
    if (diffArea) {
      rc = handle->processor->process(query, *handle->provider, opened, diffArea, pair);
    }
  }
  if (rc != 0) {
    return kTrackerFailed;
  }
  *out = std::move(handle);
  return kTrackerOk;
}

}  // namespace trevincore
