#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cbtlib/core/bitmap.h"
#include "common/blocks/block_set.h"
#include "cbtlib/core/changed_map.h"
#include "cbtlib/io/source.h"
#include "cbtlib/vss/snapshot_query.h"
#include "cbtlib/vss/volume_provider.h"
#include "cbtlib/vss/vss_volume.h"

namespace trevincore {

// The object behind a tracker handle: builds the changed-block bitmap of a volume between two
// snapshots, and walks the changed blocks, reading them from the new snapshot.
// Work on stores is done at 16 KiB per bit and rescaled to the caller's block size at the end.
// A copy shares the bitmaps and snapshot sources with its model and has its own cursor.
// One thread at a time (a model and its copies included).
class BlockProcessor {
 public:
  static constexpr uint64_t kStoreGranularity = 16384;
  static constexpr uint64_t kMinBlockSize = 4096;
  static constexpr uint64_t kMaxBlockSize = 131072;
  static constexpr int64_t kEnd = -1;
  static constexpr int64_t kFailed = -3;
  static constexpr int32_t kFlagOverlayBlocks = 1;

  static bool IsValidBlockSize(uint64_t blockSize);

  BlockProcessor(uint64_t blockSize, int32_t flags);
  BlockProcessor(const BlockProcessor& model);
  BlockProcessor& operator=(const BlockProcessor&) = delete;
  virtual ~BlockProcessor() = default;

  // From a volume's shadow-copy stores. 0, or kFailed.
  virtual int64_t process(SnapshotQuery& query, VolumeProvider& provider,
                          const std::shared_ptr<vss::VssVolume>& volume,
                          const std::shared_ptr<vss::VssVolume>& diffArea,
                          const SnapshotIdPair& pair);
  // From two snapshots that keep block digests instead of a store: the blocks whose digests
  // differ. Both must be snapshots of `volumeName`. 0, or kFailed.
  int64_t processDigests(VolumeProvider& provider, const std::string& volumeName,
                         const SnapshotProperties& base, const SnapshotProperties& target);
  // From two snapshots that are clones of the volume (extent_processing.cpp): the blocks that
  // do not lie in the same place on the device in both; nothing is read. 0, or kFailed.
  int64_t processExtents(VolumeProvider& provider, const std::string& volumeName,
                         const SnapshotProperties& base, const SnapshotProperties& target);

  // The next changed block (ascending index) read into `buffer`: its index, kEnd, or kFailed
  // (buffer too small: *length is set to the block size and the cursor stays; or a read error,
  // which ends the walk). With `verify`, blocks whose base contents are equal are skipped.
  virtual int64_t next(void* buffer, uint64_t* length, bool verify);
  // Writes bitmapBytes() bytes, the changed-block map at the block size.
  virtual void copyBitmap(void* buffer) const;
  // Writes `count` of those bytes from byte `first` on; first + count <= bitmapBytes().
  virtual void copyBitmapRange(uint64_t first, uint64_t count, void* buffer) const;
  virtual uint64_t blockSize() const { return blockSize_; }
  // The changed-block map at the block size (null before a successful process); shared with
  // copies. Made on first use: GetDiffBitmap needs only bitmapBytes and copyBitmap.
  virtual std::shared_ptr<BitMap> bitmap() const;
  // Its byte count; 0 before a successful process.
  uint64_t bitmapBytes() const { return changed_ ? changed_->byteCount() : 0; }
  virtual std::shared_ptr<ntfsparsercore::io::ISource> newSnapshotSource() const {
    return newSource_;
  }
  virtual std::shared_ptr<ntfsparsercore::io::ISource> baseSnapshotSource() const {
    return baseSource_;
  }
  // Blocks that verification may compare, at the block size; made on first use, since most
  // callers never verify.
  std::shared_ptr<BitMap> compareBitmap();

 private:
  // Keeps both 16 KiB sets: the changed one becomes the map at the block size (as runs while
  // runs cost less than half its bits), the compare one (null: none) a map when verification
  // first asks for it. Blocks past the volume's end are dropped.
  void finish(uint64_t volumeSize, const blocks::BlockSet& storeChanged,
              const blocks::BlockSet* storeCompare);
  // The map at the block size for one at 16 KiB, without bits past the volume's end.
  std::shared_ptr<BitMap> toBlockSize(const BitMap& store) const;
  // Reads block `index` of `source`; a last block cut by the volume's end is zero-filled.
  bool readBlock(ntfsparsercore::io::ISource& source, uint64_t index, unsigned char* out);

  int64_t cursor_ = 0;
  uint64_t blockSize_;
  int32_t flags_;
  std::shared_ptr<ChangedMap> changed_;
  std::shared_ptr<BitMap> compareBitmap_;  // null until compareBitmap() first makes it
  std::shared_ptr<const BitMap> storeCompare_;  // the compare map at 16 KiB, shared with copies
  std::shared_ptr<const BlockRuns> storeCompareRuns_;  // or the same as runs
  bool compareIsChanged_ = false;  // the compare map is a copy of the changed one (clones, copies)
  std::shared_ptr<ntfsparsercore::io::ISource> baseSource_;
  std::shared_ptr<ntfsparsercore::io::ISource> newSource_;
  std::shared_ptr<uint64_t> volumeSize_;  // bytes the maps describe, shared with copies
  std::vector<unsigned char> compareBuffer_;
};

}  // namespace trevincore
