/*
 * Rebuilds a snapshot's contents from its stores. create checks its arguments, and the first read
 * calls load. load turns the block lists of the viewed store and each newer one into maps keyed by
 * original block offset. For the newest store, loadUnused also builds a bitmap of blocks that read
 * as zeros. read splits a request at 16 KiB boundaries; readInBlock asks locate where the block
 * lies, then reads runs of sectors either from the viewed store's overlay or from that place,
 * through readFrom. Every loop stops at the first short read.
 */
#include "cbtlib/vss/store_view.h"

#include <algorithm>
#include <cstring>

#include "cbtlib/vss/block_list.h"
#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace vss {
namespace {

constexpr uint64_t kSectorSize = 512;
// The overlay bitmap is a u32, so a block must hold exactly 32 sectors: 16384 / 512 = 32.
static_assert(layout::kStoreBlockSize / kSectorSize == 32, "one overlay bit per sector");

// True when the offset is block-aligned and a whole block fits; checking offset <= size first
// keeps size - offset from wrapping. With size 49152, offset 32768 leaves 16384 bytes and is
// inside, while offset 40960 is not aligned.
bool isBlockInside(uint64_t offset, uint64_t size) {
  return offset % layout::kStoreBlockSize == 0 && offset <= size &&
         size - offset >= layout::kStoreBlockSize;
}

}  // namespace

std::unique_ptr<StoreView> StoreView::create(std::shared_ptr<VssVolume> live,
                                             std::shared_ptr<VssVolume> diffArea,
                                             const std::vector<Snapshot>& snapshots,
                                             size_t index) {
  // Must run before the constructor, which reads snapshots[index].
  if (!live || !diffArea || index >= snapshots.size()) {
    return nullptr;
  }
  return std::unique_ptr<StoreView>(
      new StoreView(std::move(live), std::move(diffArea), snapshots, index));
}

void StoreView::load() {
  // Set first, so load runs at most once even when its reads fail.
  loaded_ = true;
  const uint64_t storageSize = diffArea_->size();
  // Starting at index_ makes stores_[0] the viewed store and the rest newer ones, in list order.
  for (size_t i = index_; i < snapshots_.size(); ++i) {
    Store store;
    BlockListReader reader(diffArea_->openRecord(snapshots_[i].blockListOffset()));
    BlockDescriptor d;
    while (reader.next(&d)) {
      if ((d.flags & layout::kFlagNotUsed) != 0 ||
          d.originalOffset % layout::kStoreBlockSize != 0) {
        continue;
      }
      if ((d.flags & layout::kFlagOverlay) != 0) {
        // Overlays of one block add up; their sectors all lie in the first overlay's block.
        const auto found = store.find(d.originalOffset);
        // A later overlay of the same block only adds its sectors; overlayAt stays at the first
        // overlay's block.
        if (found != store.end() && found->second.overlaySectors != 0) {
          found->second.overlaySectors |= d.allocationBitmap;
        } else if (isBlockInside(d.storeOffset, storageSize)) {
          Entry& entry = store[d.originalOffset];
          entry.overlayAt = d.storeOffset;
          entry.overlaySectors = d.allocationBitmap;
        }
        continue;
      }
      if (d.originalOffset == 0 && d.relativeOffset == 0) {
        continue;  // an empty slot
      }
      Kept kept;
      kept.forwarder = (d.flags & layout::kFlagForwarder) != 0;
      // A forwarder's relativeOffset names another original block; a copy's storeOffset is on the
      // storage volume.
      kept.at = kept.forwarder ? d.relativeOffset : d.storeOffset;
      // Kept contents must lie inside the storage volume, forward targets on a block boundary.
      const bool valid = kept.forwarder ? kept.at % layout::kStoreBlockSize == 0
                                        : isBlockInside(kept.at, storageSize);
      if (!valid) {
        continue;
      }
      Entry& entry = store[d.originalOffset];
      if (!entry.copied) {  // the first copy of a block wins
        entry.copied = true;
        entry.copy = kept;
      }
    }
    stores_.push_back(std::move(store));
  }
  if (index_ + 1 == snapshots_.size()) {
    // Only a view of the newest store gets the zero-read bitmap; otherwise unused_ stays empty.
    loadUnused(*diffArea_, snapshots_[index_]);
  }
}

void StoreView::loadUnused(const VssVolume& diffArea, const Snapshot& newest) {
  // Rounds up, so a 40000-byte volume has 3 blocks and needs 1 bitmap byte.
  const uint64_t blocks = (volumeSize_ + layout::kStoreBlockSize - 1) / layout::kStoreBlockSize;
  const uint64_t bytes = (blocks + 7) / 8;
  std::vector<unsigned char> current(static_cast<size_t>(bytes), 0);
  // Bytes the record does not deliver stay 0, which marks their blocks as in use.
  diffArea.openRecord(newest.currentBitmapOffset())->read(current.data(), bytes, 0);
  if (newest.previousBitmapOffset() != 0) {
    std::vector<unsigned char> previous(static_cast<size_t>(bytes), 0);
    diffArea.openRecord(newest.previousBitmapOffset())->read(previous.data(), bytes, 0);
    // After the AND, a block counts as unused only when both bitmaps set its bit.
    for (size_t i = 0; i < current.size(); ++i) current[i] &= previous[i];
  }
  // A block that the store forwards another block to still holds what it held.
  for (const auto& [block, entry] : stores_.front()) {
    if (entry.copied && entry.copy.forwarder) {
      // A target at 49152 gives bit 3, which clears mask 0x08 in byte 0.
      const uint64_t bit = entry.copy.at / layout::kStoreBlockSize;
      if (bit / 8 < current.size()) current[bit / 8] &= static_cast<unsigned char>(~(1u << (bit % 8)));
    }
  }
  unused_ = std::move(current);
}

StoreView::Place StoreView::locate(uint64_t block, uint64_t* at) const {
  // Each store is consulted once, so a forwarder chain ends after the newest store.
  for (const Store& store : stores_) {
    // A forwarder sets block to its target, which is then looked up in the next, newer store and
    // not in the store that named it.
    const auto found = store.find(block);
    if (found == store.end() || !found->second.copied) {
      continue;
    }
    if (found->second.copy.forwarder) {
      block = found->second.copy.at;
      continue;
    }
    *at = found->second.copy.at;
    return Place::kStorage;
  }
  *at = block;
  const uint64_t bit = block / layout::kStoreBlockSize;
  // Block 81920 is bit 5 of byte 0; a bitmap too short for a block leaves it on the live volume.
  if (bit / 8 < unused_.size() && ((unused_[bit / 8] >> (bit % 8)) & 1u) != 0) {
    return Place::kZeros;
  }
  return Place::kLive;
}

uint64_t StoreView::readFrom(Place place, unsigned char* out, uint64_t n, uint64_t at) const {
  if (place == Place::kZeros) {
    std::memset(out, 0, static_cast<size_t>(n));
    return n;
  }
  const auto& source = place == Place::kStorage ? diffArea_->source() : live_->source();
  // A missing source gives 0 bytes, which ends the caller's loop.
  return source ? source->read(out, n, at) : 0;
}

uint64_t StoreView::readInBlock(unsigned char* out, uint64_t n, uint64_t block,
                                uint64_t inBlock) const {
  uint64_t at = 0;
  const Place place = locate(block, &at);
  uint32_t overlay = 0;
  uint64_t overlayAt = 0;
  // Overlays come only from the viewed store, stores_.front(); the newer stores' overlays are
  // never used.
  if (!stores_.empty()) {
    const auto found = stores_.front().find(block);
    if (found != stores_.front().end()) {
      overlay = found->second.overlaySectors;
      overlayAt = found->second.overlayAt;
    }
  }
  // Runs of sectors that read from the same place: the overlay, or the block resolved above.
  uint64_t done = 0;
  while (done < n) {
    const uint64_t p = inBlock + done;
    const bool overlaid = ((overlay >> (p / kSectorSize)) & 1u) != 0;
    uint64_t end = (p / kSectorSize + 1) * kSectorSize;
    // The end < inBlock + n test comes first, and inBlock + n is at most 16384, so the shift stays
    // below 32. With inBlock 0, n 1536 and overlay 0b010, the runs are sector 0 from place, sector
    // 1 from the overlay, then sector 2 from place.
    while (end < inBlock + n && (((overlay >> (end / kSectorSize)) & 1u) != 0) == overlaid) {
      end += kSectorSize;
    }
    const uint64_t len = std::min(end, inBlock + n) - p;
    // An overlaid sector reads from the same offset p within the overlay's block.
    const uint64_t got = overlaid ? readFrom(Place::kStorage, out + done, len, overlayAt + p)
                                  : readFrom(place, out + done, len, at + p);
    done += got;
    if (got != len) {
      break;
    }
  }
  return done;
}

uint64_t StoreView::read(void* buffer, uint64_t length, uint64_t offset) {
  // Also checked before load, so an out-of-range read never loads the block lists.
  if (buffer == nullptr || offset >= volumeSize_) {
    return 0;
  }
  if (!loaded_) {
    load();
  }
  length = std::min(length, volumeSize_ - offset);
  auto* out = static_cast<unsigned char*>(buffer);
  uint64_t done = 0;
  while (done < length) {
    const uint64_t p = offset + done;
    // Offset 20000 with length 20000 reads 12768 bytes from block 16384 at inBlock 3616, then 7232
    // bytes from block 32768.
    const uint64_t block = p - p % layout::kStoreBlockSize;
    const uint64_t inBlock = p - block;
    const uint64_t n = std::min(length - done, layout::kStoreBlockSize - inBlock);
    const uint64_t got = readInBlock(out + done, n, block, inBlock);
    done += got;
    if (got != n) {
      break;
    }
  }
  return done;
}

}  // namespace vss
}  // namespace trevincore
