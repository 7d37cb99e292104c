#include "cbtlib/vss/block_list.h"

#include "cbtlib/vss/guid.h"
#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace vss {

bool BlockListReader::next(BlockDescriptor* out) {
  unsigned char raw[layout::kDescriptorSize];
  if (!record_ || record_->read(raw, sizeof(raw), position_) != sizeof(raw)) {
    return false;
  }
  position_ += sizeof(raw);
  out->originalOffset = LoadLe64(raw + layout::kDescriptorOriginalOffset);
  out->relativeOffset = LoadLe64(raw + layout::kDescriptorRelativeOffset);
  out->storeOffset = LoadLe64(raw + layout::kDescriptorStoreOffset);
  out->flags = LoadLe32(raw + layout::kDescriptorFlags);
  out->allocationBitmap = LoadLe32(raw + layout::kDescriptorAllocationBitmap);
  return true;
}

}  // namespace vss
}  // namespace trevincore
