/*
 * Joins a store entry from the volume's catalog with its location entry from the storage volume's
 * catalog to make a Snapshot. It also reads a store's snapshot and set identifiers from its store
 * information record. BuildSnapshotList walks the volume's stores in sequence order and makes one
 * findLocation call per store.
 */
#include "cbtlib/vss/snapshot.h"

#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace vss {

Snapshot::Snapshot(const records::StoreEntry& store, const records::LocationEntry& location) {
  // A zero id covers findLocation's not-found result. Every field then stays zero, so empty() is
  // true.
  if (IsZero(location.storeId) || location.storeId != store.storeId) {
    return;
  }
  currentBitmap_ = location.currentBitmap;
  blockList_ = location.blockList;
  storeInformation_ = location.storeInformation;
  volumeSize_ = store.volumeSize;
  previousBitmap_ = location.previousBitmap;
  blockRangeList_ = location.blockRangeList;
  storeId_ = location.storeId;
}

std::vector<Snapshot> BuildSnapshotList(const records::Catalog& volumeCatalog,
                                        const records::Catalog& diffAreaCatalog) {
  std::vector<Snapshot> list;
  for (const records::StoreEntry& store : volumeCatalog.storeEntries()) {
    Snapshot snapshot(store, diffAreaCatalog.findLocation(store.storeId));
    if (snapshot.empty()) {
      // One store without a location discards the whole list, so callers get either every store or
      // none.
      return std::vector<Snapshot>();
    }
    list.push_back(snapshot);
  }
  return list;
}

// The Catalog keeps its entries in its own vectors, so the record is no longer needed once
// construction returns.
records::Catalog ReadCatalog(const VssVolume& volume) {
  std::shared_ptr<VssRecord> record = volume.openRecord(volume.catalogOffset());
  return records::Catalog(*record);
}

StoreIdentity ReadStoreIdentity(const Snapshot& snapshot, const VssVolume& diffArea) {
  StoreIdentity identity;
  std::shared_ptr<VssRecord> record = diffArea.openRecord(snapshot.storeInformationOffset());
  unsigned char raw[layout::kStoreInformationReadSize];
  // On a short read both identifiers stay zero; no partial identity is returned.
  if (record->read(raw, sizeof(raw), 0) != sizeof(raw)) {
    return identity;
  }
  identity.snapshotId = LoadGuid(raw + layout::kStoreInformationSnapshotId);
  identity.setId = LoadGuid(raw + layout::kStoreInformationSetId);
  return identity;
}

}  // namespace vss
}  // namespace trevincore
