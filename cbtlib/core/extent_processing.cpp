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
  const std::vector<unsigned char> bits = platform::ChangedBlocksFromExtents(
      baseExtents, baseSize, newExtents, newSize, kExtentGranularity);
  auto changed = std::make_shared<BitMap>(bits.size());
  std::copy(bits.begin(), bits.end(), changed->data());
  std::shared_ptr<BitMap> atBlockSize = changed->rescale(kExtentGranularity, blockSize_);
  const uint64_t blocks = newSize / blockSize_ + (newSize % blockSize_ != 0 ? 1 : 0);
  atBlockSize->clearFrom(blocks);
  compareBitmap_ = std::make_shared<BitMap>(*atBlockSize);
  changed_ = std::make_shared<ChangedMap>(std::move(atBlockSize));
  baseSource_ = baseSource;
  newSource_ = newSource;
  volumeSize_ = std::make_shared<uint64_t>(newSize);
  return 0;
}

}  // namespace trevincore
