#pragma once

#include <cstdint>
#include <memory>

#include "cbtlib/core/block_processor.h"
#include "cbtlib/vss/volume_provider.h"

// What a handle of the library holds. Made by CreateTracker (or, sharing a processor's bitmaps,
// by the file exclusion), owned by the library until the caller frees it.
struct TrackerHandle {
  std::unique_ptr<trevincore::VolumeProvider> provider;  // null in a derived handle
  std::unique_ptr<trevincore::BlockProcessor> processor;
};

namespace trevincore {

// Results of CreateTracker.
constexpr int kTrackerOk = 0;
constexpr int kTrackerFailed = -3;

// Computes the changed blocks of `volume` between two snapshots and gives a new handle.
// `registryFolder` empty: the snapshot registry's default folder.
int CreateTracker(const char* volume, const char* baseSnapshotId, const char* newSnapshotId,
                  uint64_t blockSize, int32_t flags, const std::string& registryFolder,
                  std::unique_ptr<TrackerHandle>* out);

}  // namespace trevincore
