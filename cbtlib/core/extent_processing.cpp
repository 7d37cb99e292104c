#include <algorithm>

#include "cbtlib/core/block_processor.h"
#include "platform/snapshot/extent_map.h"
#include "platform/volume/volume.h"

namespace trevincore {
namespace {

// The extent maps are compared at the smallest block the caller may ask for.
constexpr uint64_t kExtentGranularity = BlockProcessor::kMinBlockSize;

uint64_t blocksIn(uint64_t bytes, uint64_t blockSize) {
  return bytes / blockSize + (bytes % blockSize != 0 ? 1 : 0);
}

// The changed blocks of `blockSize` bytes of a file of `newSize` bytes whose unchanged bytes are
// `same`: a block of kExtentGranularity bytes is unchanged when one range holds all of it (its end
// cut at the file's), and a larger block is changed when any of its smaller blocks is. The map is
// kept as runs, so a large volume with few changes costs little.
BlockRuns changedRuns(const std::vector<platform::ByteRange>& same, uint64_t newSize,
                      uint64_t blockSize) {
  const uint64_t small = blocksIn(newSize, kExtentGranularity);
  BlockRuns runs;
  const auto addChanged = [&](uint64_t first, uint64_t end) {  // in small blocks
    if (first >= end) return;
    const uint64_t from = first * kExtentGranularity / blockSize;
    const uint64_t to = blocksIn(end * kExtentGranularity, blockSize);
    if (!runs.empty() && from <= runs.back().second) {
      runs.back().second = std::max(runs.back().second, to);
    } else {
      runs.emplace_back(from, to);
    }
  };
  uint64_t next = 0;  // the first small block not yet placed
  for (const platform::ByteRange& range : same) {
    const uint64_t first = blocksIn(range.begin, kExtentGranularity);
    const uint64_t end = range.end >= newSize ? small : range.end / kExtentGranularity;
    if (first >= end) continue;
    addChanged(next, first);
    next = std::max(next, end);
  }
  addChanged(next, small);
  return runs;
}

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
  BlockRuns runs = changedRuns(
      platform::SameRangesOfExtents(baseExtents, baseSize, newExtents, newSize), newSize,
      blockSize_);
  // Blocks verification may compare are the changed ones: the bitmap is made only when asked.
  compareBitmap_.reset();
  storeCompare_.reset();
  storeCompareRuns_.reset();
  compareIsChanged_ = true;
  // The map has the size a bitmap at kExtentGranularity rescaled to the block size has.
  const uint64_t bytes = BitMap::RescaledBytes(
      std::max<uint64_t>(1, (blocksIn(newSize, kExtentGranularity) + 7) / 8), kExtentGranularity,
      blockSize_);
  changed_ = std::make_shared<ChangedMap>(std::move(runs), blocksIn(newSize, blockSize_), bytes);
  baseSource_ = baseSource;
  newSource_ = newSource;
  volumeSize_ = std::make_shared<uint64_t>(newSize);
  return 0;
}

}  // namespace trevincore
