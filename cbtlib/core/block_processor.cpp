/*
 * Builds a handle's changed-block map and then walks it. process works from a volume's shadow-copy
 * stores: it picks a snapshot range, opens its first and last snapshots as sources, takes the 16
 * KiB changed and compare sets from BitMapProcessor, and marks each store block list of the range
 * into the changed set. processDigests gets the changed set from two snapshots' block digests
 * instead. Both end in finish, which turns the changed set into a ChangedMap at the block size and
 * keeps the compare set for compareBitmap to build when first asked. next then moves a cursor over
 * the set bits, reading each block from the new source and, when verifying, skipping blocks whose
 * base bytes are equal.
 */
#include "cbtlib/core/block_processor.h"

#include <algorithm>
#include <cstring>

#include "cbtlib/core/bitmap_processor.h"
#include "cbtlib/core/digest_diff.h"
#include "cbtlib/core/range_selection.h"
#include "cbtlib/core/store_marker.h"
#include "platform/volume/volume.h"

namespace trevincore {

// Valid sizes are multiples of 4096 from 4096 to 131072: 12288 passes, 6144 fails as no multiple.
bool BlockProcessor::IsValidBlockSize(uint64_t blockSize) {
  return blockSize >= kMinBlockSize && blockSize <= kMaxBlockSize &&
         blockSize % kMinBlockSize == 0;
}

BlockProcessor::BlockProcessor(uint64_t blockSize, int32_t flags)
    : blockSize_(blockSize), flags_(flags) {
  // An invalid size leaves compareBuffer_ empty, and process and processDigests then refuse with
  // kFailed.
  if (IsValidBlockSize(blockSize)) {
    compareBuffer_.resize(blockSize);
  }
}

// The copy shares every map and source through shared_ptr, starts with cursor_ at 0 so it walks
// from the first block, and sizes its own compare buffer.
BlockProcessor::BlockProcessor(const BlockProcessor& model)
    : blockSize_(model.blockSize_),
      flags_(model.flags_),
      changed_(model.changed_),
      compareBitmap_(model.compareBitmap_),
      storeCompare_(model.storeCompare_),
      storeCompareRuns_(model.storeCompareRuns_),
      compareIsChanged_(model.compareIsChanged_),
      baseSource_(model.baseSource_),
      newSource_(model.newSource_),
      volumeSize_(model.volumeSize_) {
  if (IsValidBlockSize(blockSize_)) {
    compareBuffer_.resize(blockSize_);
  }
}

int64_t BlockProcessor::process(SnapshotQuery& query, VolumeProvider& provider,
                                const std::shared_ptr<vss::VssVolume>& volume,
                                const std::shared_ptr<vss::VssVolume>& diffArea,
                                const SnapshotIdPair& pair) {
  if (compareBuffer_.empty() || !volume || !diffArea) {
    return kFailed;
  }
  std::vector<vss::Snapshot> list =
      vss::BuildSnapshotList(vss::ReadCatalog(*volume), vss::ReadCatalog(*diffArea));
  size_t first = 0;
  size_t last = 0;
  // SelectRange sets first and last to the indexes in list of the range's first and last
  // snapshots.
  if (list.empty() || !SelectRange(query, *diffArea, pair, list, &first, &last)) {
    return kFailed;
  }
  // Store volume sizes size every map below: each must describe this volume.
  for (size_t i = first; i <= last; ++i) {
    if (list[i].volumeSize() == 0 || list[i].volumeSize() > volume->size()) {
      return kFailed;
    }
  }
  const uint64_t volumeSize = list[last].volumeSize();

  // Each side prefers a snapshot device and falls back to a view built from the stores.
  std::shared_ptr<ntfsparsercore::io::ISource> base = provider.openSnapshotDevice(list[first], *diffArea);
  if (!base) {
    base = provider.openStoreView(volume, diffArea, list, first);
  }
  std::shared_ptr<ntfsparsercore::io::ISource> target =
      provider.openSnapshotDevice(list[last], *diffArea);
  if (!target) {
    target = provider.openStoreView(volume, diffArea, list, last);
  }
  if (!base || !target) {
    return kFailed;
  }

  std::unique_ptr<blocks::BlockSet> changed;
  std::unique_ptr<blocks::BlockSet> compare;
  {
    // Scoped so the processor goes once both sets are taken; takeCompare gives an empty set when
    // there is none, so compare is never null below.
    BitMapProcessor derived(*diffArea, &list[first], list[last]);
    changed = derived.takeChanged();
    compare = derived.takeCompare();
  }
  // Block lists of the snapshots before the last are marked plainly; the last one's list is marked
  // only with kFlagOverlayBlocks, in overlay mode.
  for (size_t i = first; i < last; ++i) {
    MarkBlockList(diffArea->openRecord(list[i].blockListOffset()), MarkMode::kPlain, *changed);
  }
  if ((flags_ & kFlagOverlayBlocks) != 0) {
    MarkBlockList(diffArea->openRecord(list[last].blockListOffset()), MarkMode::kOverlay,
                  *changed);
  }
  // The handle outlives Init by a whole backup: the store blocks kept for Init's record reads
  // go now (a rebuilt snapshot reads its block lists again when first read).
  volume->releaseCachedBlocks();
  diffArea->releaseCachedBlocks();
  // Sources are kept only after every step has succeeded, so a failed call leaves the earlier
  // state untouched.
  baseSource_ = base;
  newSource_ = target;
  finish(volumeSize, *changed, compare.get());
  return 0;
}

int64_t BlockProcessor::processDigests(VolumeProvider& provider, const std::string& volumeName,
                                       const SnapshotProperties& base,
                                       const SnapshotProperties& target) {
  if (compareBuffer_.empty() || !platform::SameVolumeName(base.sourceVolume, volumeName) ||
      !platform::SameVolumeName(target.sourceVolume, volumeName)) {
    return kFailed;
  }
  std::shared_ptr<ntfsparsercore::io::ISource> baseSource = provider.openPath(base.device);
  std::shared_ptr<ntfsparsercore::io::ISource> newSource = provider.openPath(target.device);
  if (!baseSource || !newSource) {
    return kFailed;
  }
  DigestDiff diff;
  // compute returns nonzero on failure; the sizes let it judge blocks against each side's end.
  if (diff.compute(base, baseSource->size(), target, newSource->size()) != 0) {
    return kFailed;
  }
  baseSource_ = baseSource;
  newSource_ = newSource;
  // finish clears compareIsChanged_, so the flag below must be set after this call.
  finish(newSource->size(), *diff.takeChanged(), nullptr);
  // Any changed block may be compared (past the base's end a base read comes back short, which
  // counts as a difference): the compare map is the changed one, made only when asked.
  compareIsChanged_ = true;
  return 0;
}

namespace {

// The runs of a 16 KiB set while they cost at most half its bits; false when they cost more.
bool cheapRuns(const blocks::BlockSet& set, BlockRuns* runs) {
  // The most runs that fit in half the set's bytes: a set of 1,048,576 bytes with 16-byte runs
  // allows 32768.
  const size_t most = static_cast<size_t>(set.byteCount() / 2 / sizeof(BlockRuns::value_type));
  if (set.runs(most, runs)) return true;
  // Swapping with an empty vector frees whatever runs were gathered before giving up.
  BlockRuns().swap(*runs);
  return false;
}

std::shared_ptr<BitMap> bitsOf(const blocks::BlockSet& set) {
  // The bit form is copied byte for byte into a new map of the same size.
  auto bits = std::make_shared<BitMap>(set.byteCount());
  set.copyBytes(0, set.byteCount(), bits->data());
  return bits;
}

}  // namespace

void BlockProcessor::finish(uint64_t volumeSize, const blocks::BlockSet& storeChanged,
                            const blocks::BlockSet* storeCompare) {
  volumeSize_ = std::make_shared<uint64_t>(volumeSize);
  BlockRuns runs;
  // Cheap runs are rescaled to the block size and cut at the volume's block count, rounded up: a
  // volume of 1 GiB at 4096 bytes has 262144 blocks.
  if (cheapRuns(storeChanged, &runs)) {
    const uint64_t count = blocks::BlocksIn(volumeSize, blockSize_);
    blocks::RescaleRuns(runs, kStoreGranularity, blockSize_, count);
    // The byte count is taken from at least one store byte, so an empty set still gets a map of
    // nonzero size.
    changed_ = std::make_shared<ChangedMap>(
        std::move(runs), count,
        BitMap::RescaledBytes(std::max<uint64_t>(storeChanged.byteCount(), 1), kStoreGranularity,
                              blockSize_));
  } else {
    changed_ = std::make_shared<ChangedMap>(bitsOf(storeChanged), kStoreGranularity, blockSize_,
                                            volumeSize);
  }
  // Compare state from an earlier process is dropped, so it never outlives the sets it came from.
  compareBitmap_.reset();
  compareIsChanged_ = false;
  storeCompare_.reset();
  storeCompareRuns_.reset();
  // With no compare set, compareBitmap stays null unless processDigests sets compareIsChanged_
  // afterwards.
  if (storeCompare == nullptr) return;
  if (cheapRuns(*storeCompare, &runs)) {
    storeCompareRuns_ = std::make_shared<const BlockRuns>(std::move(runs));
  } else {
    storeCompare_ = bitsOf(*storeCompare);
  }
}

std::shared_ptr<BitMap> BlockProcessor::bitmap() const {
  return changed_ ? changed_->atBlockSize() : nullptr;
}

std::shared_ptr<BitMap> BlockProcessor::toBlockSize(const BitMap& store) const {
  std::shared_ptr<BitMap> map = store.rescale(kStoreGranularity, blockSize_);
  const uint64_t volumeSize = *volumeSize_;
  // Blocks are counted rounding up: 10000 bytes at 4096 is 3 blocks, so bits from 3 on are
  // cleared.
  map->clearFrom(volumeSize / blockSize_ + (volumeSize % blockSize_ != 0 ? 1 : 0));
  return map;
}

std::shared_ptr<BitMap> BlockProcessor::compareBitmap() {
  // The branches test the 16 KiB bit form, then its runs, then the changed-map case; whichever is
  // made is kept for later calls.
  if (!compareBitmap_ && storeCompare_) {
    compareBitmap_ = toBlockSize(*storeCompare_);
  } else if (!compareBitmap_ && storeCompareRuns_) {
    // A 16 KiB map over the whole volume, filled from the runs before being rescaled.
    BitMap store(BitMap::BytesFor(*volumeSize_, kStoreGranularity));
    for (const auto& run : *storeCompareRuns_) store.setRange(run.first, run.second);
    compareBitmap_ = toBlockSize(store);
  } else if (!compareBitmap_ && compareIsChanged_ && changed_) {
    // A separate copy of the changed map, so the two are distinct objects.
    compareBitmap_ = std::make_shared<BitMap>(*changed_->atBlockSize());
  }
  return compareBitmap_;
}

bool BlockProcessor::readBlock(ntfsparsercore::io::ISource& source, uint64_t index,
                               unsigned char* out) {
  const uint64_t offset = index * blockSize_;
  const uint64_t got = source.read(out, blockSize_, offset);
  if (got == blockSize_) {
    return true;
  }
  // The volume's last block may be cut by its end: the rest reads as zeros.
  const uint64_t end = volumeSize_ ? *volumeSize_ : 0;
  // Only a short read ending exactly at the volume's end is accepted: with 10000 bytes and blocks
  // of 4096, block 2 at 8192 reads 1808 bytes and the other 2288 are zeroed.
  if (offset < end && offset + got == end) {
    std::memset(out + got, 0, static_cast<size_t>(blockSize_ - got));
    return true;
  }
  return false;
}

int64_t BlockProcessor::next(void* buffer, uint64_t* length, bool verify) {
  // A negative cursor means the walk ended or failed; the call after a failure reports kEnd.
  if (cursor_ < 0) {
    cursor_ = kEnd;
    return kEnd;
  }
  // Checked before anything else, so a too small buffer leaves the cursor where it was and the
  // caller may retry.
  if (*length < blockSize_) {
    *length = blockSize_;
    return kFailed;
  }
  if (!changed_ || !newSource_) {
    cursor_ = kEnd;
    return kEnd;
  }
  // The first next makes the whole map at the block size, if it was still runs or at 16 KiB.
  const BitMap& changed = *changed_->atBlockSize();
  auto* out = static_cast<unsigned char*>(buffer);
  while (static_cast<uint64_t>(cursor_) < changed.bitCount()) {
    const uint64_t i = static_cast<uint64_t>(cursor_);
    // The cursor moves past the block before it is read, so the next call resumes after it.
    ++cursor_;
    if (!changed.test(i)) {
      continue;
    }
    if (!readBlock(*newSource_, i, out)) {
      cursor_ = kFailed;
      return kFailed;
    }
    *length = blockSize_;
    // Without verify or a base source every changed block is returned.
    if (!verify || !baseSource_) {
      return static_cast<int64_t>(i);
    }
    const std::shared_ptr<BitMap> compare = compareBitmap();
    // Blocks outside the compare map cannot be verified and are returned as changed.
    if (!compare || !compare->test(i)) {
      return static_cast<int64_t>(i);
    }
    // Equal contents let the loop go on to the next changed block; a failed base read returns the
    // block as changed.
    if (!readBlock(*baseSource_, i, compareBuffer_.data()) ||
        std::memcmp(out, compareBuffer_.data(), static_cast<size_t>(blockSize_)) != 0) {
      return static_cast<int64_t>(i);
    }
  }
  cursor_ = kEnd;
  return kEnd;
}

// Without a map the buffer is left as it was.
void BlockProcessor::copyBitmap(void* buffer) const {
  if (changed_) {
    changed_->copyTo(buffer);
  }
}

void BlockProcessor::copyBitmapRange(uint64_t first, uint64_t count, void* buffer) const {
  if (changed_) {
    changed_->copyRange(first, count, static_cast<unsigned char*>(buffer));
  }
}

}  // namespace trevincore
