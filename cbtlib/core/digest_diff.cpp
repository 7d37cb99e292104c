/*
 * Builds the set of changed 16 KiB blocks between two snapshots by comparing their per-block
 * digests. compute opens a digest reader for each snapshot and checks each reader's volume size
 * against the size the caller gives. It then reads both digest streams in fixed-size runs and
 * marks every block whose digests differ, plus the blocks the new volume has past the base's end.
 * The set is stored only on success and handed out by takeChanged.
 */
#include "cbtlib/core/digest_diff.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "cbtlib/core/bitmap.h"
#include "platform/snapshot/block_digest.h"
#include "platform/snapshot/block_digest_format.h"

namespace trevincore {
namespace {
// Digests read per call; the two buffers hold this many digests each, so memory stays fixed
// whatever the volume size.
constexpr uint64_t kBlocksPerRun = 4096;
constexpr uint64_t kDigestSize = platform::digest_format::kDigestSize;
constexpr uint64_t kGranularity = platform::digest_format::kBlockSize;

// An empty digest path means the snapshot has no digest file of its own, so the reader computes
// its digests from the device.
int openDigests(const SnapshotProperties& snapshot, platform::BlockDigestReader* reader) {
  return snapshot.digestPath.empty() ? reader->openComputed(snapshot.device)
                                     : reader->open(snapshot.digestPath);
}

}  // namespace

int DigestDiff::compute(const SnapshotProperties& baseSnapshot, uint64_t baseSize,
                        const SnapshotProperties& newSnapshot, uint64_t newSize) {
  // Cleared first so that a failed compute leaves takeChanged nothing from an earlier call.
  changed_.reset();
  platform::BlockDigestReader base;
  platform::BlockDigestReader target;
  if (openDigests(baseSnapshot, &base) != 0 || openDigests(newSnapshot, &target) != 0 ||
      base.volumeSize() != baseSize || target.volumeSize() != newSize || newSize == 0) {
    return -1;
  }
  auto changed = std::make_unique<blocks::BlockSet>(BitMap::BytesFor(newSize, kGranularity));
  // Only blocks both volumes have can be compared; any blocks the new volume has beyond this count
  // are added after the loop.
  const uint64_t common = std::min(base.blockCount(), target.blockCount());
  std::vector<unsigned char> a(kBlocksPerRun * kDigestSize);
  std::vector<unsigned char> b(kBlocksPerRun * kDigestSize);
  for (uint64_t first = 0; first < common; first += kBlocksPerRun) {
    // The last run may be short: with common = 5000 the runs hold 4096 and then 904 digests.
    const uint64_t count = std::min(kBlocksPerRun, common - first);
    if (base.read(first, count, a.data()) != 0 || target.read(first, count, b.data()) != 0) {
      return -1;
    }
    for (uint64_t i = 0; i < count; ++i) {
      if (std::memcmp(a.data() + i * kDigestSize, b.data() + i * kDigestSize, kDigestSize) != 0) {
        changed->add(first + i);
      }
    }
  }
  // A last base block cut short by a smaller base volume holds fewer bytes than the same block
  // of the new one; its digest already differs unless the new volume ends there too.
  changed->addRun(common, target.blockCount());
  // Published only after every read succeeded.
  changed_ = std::move(changed);
  return 0;
}

}  // namespace trevincore
