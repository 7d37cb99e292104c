/*
 * Hands out a block-list record's descriptors one at a time from a batch held in batch_; refill()
 * reads the next batch once the current one is used up. A batch that cannot be read whole is
 * retried as a single descriptor, and the list ends at the first descriptor that cannot be read.
 */
#include "cbtlib/vss/block_list.h"

#include <algorithm>

#include "cbtlib/vss/guid.h"
#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace vss {

bool BlockListReader::refill() {
  taken_ = 0;
  batched_ = 0;
  if (!record_) {
    return false;
  }
  const uint64_t size = record_->dataSize();
  // Only whole descriptors left in the record's data are counted; the division rounds down.
  const uint64_t left = size > position_ ? (size - position_) / layout::kDescriptorSize : 0;
  const size_t want = static_cast<size_t>(std::min<uint64_t>(kBatch, left));
  // When want is 0 or 1, or the batch reads short, a single descriptor is tried instead.
  if (want > 1 && record_->read(batch_, want * layout::kDescriptorSize, position_) ==
                      want * layout::kDescriptorSize) {
    batched_ = want;
  } else if (record_->read(batch_, layout::kDescriptorSize, position_) ==
             layout::kDescriptorSize) {
    batched_ = 1;
  } else {
    return false;
  }
  // position_ advances only past what was read, so the next refill continues right after this
  // batch.
  position_ += batched_ * layout::kDescriptorSize;
  return true;
}

bool BlockListReader::next(BlockDescriptor* out) {
  // taken_ and batched_ both start at 0, so the first call reads the first batch. A null record
  // ends the list at once.
  if (taken_ == batched_ && !refill()) {
    return false;
  }
  const unsigned char* raw = batch_ + taken_ * layout::kDescriptorSize;
  ++taken_;
  out->originalOffset = LoadLe64(raw + layout::kDescriptorOriginalOffset);
  out->relativeOffset = LoadLe64(raw + layout::kDescriptorRelativeOffset);
  out->storeOffset = LoadLe64(raw + layout::kDescriptorStoreOffset);
  out->flags = LoadLe32(raw + layout::kDescriptorFlags);
  out->allocationBitmap = LoadLe32(raw + layout::kDescriptorAllocationBitmap);
  return true;
}

}  // namespace vss
}  // namespace trevincore
