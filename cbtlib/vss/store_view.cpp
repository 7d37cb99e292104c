#include "cbtlib/vss/store_view.h"

#include <algorithm>

#include "cbtlib/vss/block_list.h"
#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace vss {
namespace {

bool isBlockInside(uint64_t offset, uint64_t size) {
  return offset % layout::kStoreBlockSize == 0 && offset <= size &&
         size - offset >= layout::kStoreBlockSize;
}

}  // namespace

std::unique_ptr<StoreView> StoreView::create(std::shared_ptr<VssVolume> live,
                                             std::shared_ptr<VssVolume> diffArea,
                                             const std::vector<Snapshot>& snapshots,
                                             size_t index) {
  if (!live || !diffArea || index >= snapshots.size()) {
    return nullptr;
  }
  std::unique_ptr<StoreView> view(
      new StoreView(live, diffArea, snapshots[index].volumeSize()));
  const uint64_t storageSize = diffArea->size();
  for (size_t i = index; i < snapshots.size(); ++i) {
    Store store;
    BlockListReader reader(diffArea->openRecord(snapshots[i].blockListOffset()));
    BlockDescriptor d;
    while (reader.next(&d)) {
      if ((d.flags & (layout::kFlagNotUsed | layout::kFlagOverlay)) != 0 ||
          (d.originalOffset == 0 && d.relativeOffset == 0) ||
          d.originalOffset % layout::kStoreBlockSize != 0) {
        continue;
      }
      Kept kept;
      kept.forwarder = (d.flags & layout::kFlagForwarder) != 0;
      kept.at = kept.forwarder ? d.relativeOffset : d.storeOffset;
      // Kept contents must lie inside the storage volume, forward targets on a block boundary.
      const bool valid = kept.forwarder ? kept.at % layout::kStoreBlockSize == 0
                                        : isBlockInside(kept.at, storageSize);
      if (valid) {
        store.emplace(d.originalOffset, kept);  // the first descriptor of a block wins
      }
    }
    view->stores_.push_back(std::move(store));
  }
  return view;
}

void StoreView::locate(uint64_t block, bool* onStorage, uint64_t* at) const {
  // Each store is consulted once, so a forwarder chain ends after the newest store.
  for (const Store& store : stores_) {
    const auto found = store.find(block);
    if (found == store.end()) {
      continue;
    }
    if (found->second.forwarder) {
      block = found->second.at;
      continue;
    }
    *onStorage = true;
    *at = found->second.at;
    return;
  }
  *onStorage = false;
  *at = block;
}

uint64_t StoreView::read(void* buffer, uint64_t length, uint64_t offset) {
  if (buffer == nullptr || offset >= volumeSize_) {
    return 0;
  }
  length = std::min(length, volumeSize_ - offset);
  auto* out = static_cast<unsigned char*>(buffer);
  uint64_t done = 0;
  while (done < length) {
    const uint64_t p = offset + done;
    const uint64_t block = p - p % layout::kStoreBlockSize;
    const uint64_t inBlock = p - block;
    const uint64_t n = std::min(length - done, layout::kStoreBlockSize - inBlock);
    bool onStorage = false;
    uint64_t at = 0;
    locate(block, &onStorage, &at);
    const auto& source = onStorage ? diffArea_->source() : live_->source();
    const uint64_t got = source ? source->read(out + done, n, at + inBlock) : 0;
    done += got;
    if (got != n) {
      break;
    }
  }
  return done;
}

}  // namespace vss
}  // namespace trevincore
