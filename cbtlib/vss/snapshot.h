#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cbtlib/vss/catalog.h"
#include "cbtlib/vss/guid.h"
#include "cbtlib/vss/vss_volume.h"

namespace trevincore {
namespace vss {

// One store of a volume: where its records lie on the storage volume and the volume size it
// was made for. The device text names the snapshot's device once the range selection has
// found it.
class Snapshot {
 public:
  Snapshot() = default;
  // Empty (all zero) when the location entry is zero or belongs to another store.
  Snapshot(const records::StoreEntry& store, const records::LocationEntry& location);

  bool empty() const { return IsZero(storeId_); }
  uint64_t storeInformationOffset() const { return storeInformation_; }
  uint64_t currentBitmapOffset() const { return currentBitmap_; }
  uint64_t previousBitmapOffset() const { return previousBitmap_; }
  uint64_t blockListOffset() const { return blockList_; }
  uint64_t volumeSize() const { return volumeSize_; }
  uint64_t blockRangeListOffset() const { return blockRangeList_; }
  const Guid& storeIdentifier() const { return storeId_; }
  void setDeviceText(const std::string& text) { device_ = text; }
  const std::string& deviceText() const { return device_; }

 private:
  uint64_t currentBitmap_ = 0;
  uint64_t blockList_ = 0;
  uint64_t storeInformation_ = 0;
  uint64_t volumeSize_ = 0;
  uint64_t previousBitmap_ = 0;
  uint64_t blockRangeList_ = 0;
  Guid storeId_{};
  std::string device_;
};

// The snapshot and snapshot set a store belongs to; both zero when unreadable.
struct StoreIdentity {
  Guid snapshotId{};
  Guid setId{};
};

// The volume's stores in sequence order, each located through the storage volume's catalog
// (the same catalog when the storage is on the volume itself). Empty as soon as one store has
// no location entry.
std::vector<Snapshot> BuildSnapshotList(const records::Catalog& volumeCatalog,
                                        const records::Catalog& diffAreaCatalog);

// Reads the catalog of a volume (from the offset in its header).
records::Catalog ReadCatalog(const VssVolume& volume);

StoreIdentity ReadStoreIdentity(const Snapshot& snapshot, const VssVolume& diffArea);

}  // namespace vss
}  // namespace trevincore
