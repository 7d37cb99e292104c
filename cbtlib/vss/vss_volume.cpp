#include "cbtlib/vss/vss_volume.h"

#include <cstring>

#include "cbtlib/vss/store_block_cache.h"
#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace vss {

VssVolume::VssVolume(std::shared_ptr<ntfsparsercore::io::ISource> source)
    : source_(std::move(source)) {
  if (!source_) {
    return;
  }
  records_ = std::make_shared<StoreBlockCache>(source_);
  unsigned char header[layout::kVolumeHeaderSize];
  // Through the block cache: the header shares its block with whatever the catalog reads next
  // there, and a volume that is only looked at needs no second buffer.
  if (records_->read(header, sizeof(header), layout::kVolumeHeaderOffset) != sizeof(header) ||
      std::memcmp(header + layout::kVolumeHeaderIdentifier, layout::kVssIdentifier,
                  layout::kGuidSize) != 0 ||
      LoadLe32(header + layout::kVolumeHeaderRecordType) != layout::kVolumeHeaderType ||
      LoadLe64(header + layout::kVolumeHeaderSelfOffset) != layout::kVolumeHeaderOffset) {
    return;
  }
  catalogOffset_ = LoadLe64(header + layout::kVolumeHeaderCatalogOffset);
  volumeId_ = LoadGuid(header + layout::kVolumeHeaderVolumeId);
  storageId_ = LoadGuid(header + layout::kVolumeHeaderStorageId);
}

void VssVolume::releaseCachedBlocks() const {
  if (records_) {
    records_->release();
  }
}

std::shared_ptr<VssRecord> VssVolume::openRecord(uint64_t offset) const {
  return std::make_shared<VssRecord>(records_, offset);
}

}  // namespace vss
}  // namespace trevincore
