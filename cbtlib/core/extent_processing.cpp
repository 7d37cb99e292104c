#include <algorithm>

#include "cbtlib/core/block_processor.h"
#include "platform/snapshot/extent_map.h"
#include "platform/volume/volume.h"

namespace trevincore {
namespace {

// The extent maps are compared at the smallest block the caller may ask for.
constexpr uint64_t kExtentGranularity = BlockProcessor::kMinBlockSize;

}  // namespace

int64_t BlockProcessor::processExtents(VolumeProvider& provider, const std::string& volumeName,
                                       const SnapshotProperties& base,
                                       const SnapshotProperties& target) {
  if (compareBuffer_.empty() || !platform::SameVolumeName(base.sourceVolume, volumeName) ||
      !platform::SameVolumeName(target.sourceVolume, volumeName)) {
    return kFailed;
  }
  std::vector<platform::FileExtent> baseExtents;
  std::vector<platform::FileExtent> newExtents;
  uint64_t baseSize = 0;
  uint64_t newSize = 0;
  if (platform::ReadExtentMap(base.device, &baseExtents, &baseSize) != 0 ||
      platform::ReadExtentMap(target.device, &newExtents, &newSize) != 0 || newSize == 0) {
    return kFailed;
  }
  std::shared_ptr<ntfsparsercore::io::ISource> baseSource = provider.openPath(base.device);
  std::shared_ptr<ntfsparsercore::io::ISource> newSource = provider.openPath(target.device);
  if (!baseSource || !newSource) {
    return kFailed;
  }
  // Changed blocks at kExtentGranularity, then at the block size: a larger block changed when
  // any of its smaller blocks did.
  BlockRuns runs = platform::ChangedRunsOfExtents(baseExtents, baseSize, newExtents, newSize,
                                                  kExtentGranularity);
  const uint64_t count = blocks::BlocksIn(newSize, blockSize_);
  blocks::RescaleRuns(runs, kExtentGranularity, blockSize_, count);
  // Blocks verification may compare are the changed ones: the bitmap is made only when asked.
  compareBitmap_.reset();
  storeCompare_.reset();
  storeCompareRuns_.reset();
  compareIsChanged_ = true;
  // The map has the size a bitmap at kExtentGranularity rescaled to the block size has.
  const uint64_t bytes = BitMap::RescaledBytes(
      std::max<uint64_t>(1, blocks::BlocksIn(blocks::BlocksIn(newSize, kExtentGranularity),
                                             blocks::kBitsPerByte)),
      kExtentGranularity, blockSize_);
  changed_ = std::make_shared<ChangedMap>(std::move(runs), count, bytes);
  baseSource_ = baseSource;
  newSource_ = newSource;
  volumeSize_ = std::make_shared<uint64_t>(newSize);
  return 0;
}

}  // namespace trevincore
