/*
 * Parses a catalog record into store entries and location entries. The constructor walks
 * fixed-size entries from the start of the record's data, decodes each store or location body into
 * its struct, and then sorts the stores by sequence. findLocation later searches the location
 * entries in order. An end entry or any short read stops the walk, and whatever was read so far is
 * kept.
 */
#include "cbtlib/vss/catalog.h"

#include <algorithm>

#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace vss {
namespace records {

Catalog::Catalog(VssRecord& record) {
  // Entries lie inside the record's data, so the walk ends with the chain at the latest.
  const uint64_t end = record.dataSize();
  // Any trailing part of the data smaller than one entry is never visited.
  for (uint64_t a = 0; a + layout::kCatalogEntrySize <= end; a += layout::kCatalogEntrySize) {
    unsigned char type[layout::kCatalogTypeSize];
    if (record.read(type, sizeof(type), a) != sizeof(type)) {
      break;
    }
    // The type comes first in each entry, and the body that is read follows it at body.
    const uint64_t entryType = LoadLe64(type);
    if (entryType == layout::kEntryEnd) {
      break;
    }
    const uint64_t body = a + layout::kCatalogTypeSize;
    if (entryType == layout::kEntryStore) {
      unsigned char raw[layout::kStoreBodySize];
      if (record.read(raw, sizeof(raw), body) != sizeof(raw)) {
        break;
      }
      StoreEntry entry;
      entry.volumeSize = LoadLe64(raw + layout::kStoreVolumeSize);
      entry.storeId = LoadGuid(raw + layout::kStoreIdentifier);
      entry.sequence = LoadLe64(raw + layout::kStoreSequence);
      stores_.push_back(entry);
    } else if (entryType == layout::kEntryLocation) {
      unsigned char raw[layout::kLocationBodySize];
      if (record.read(raw, sizeof(raw), body) != sizeof(raw)) {
        break;
      }
      LocationEntry entry;
      entry.blockList = LoadLe64(raw + layout::kLocationBlockList);
      entry.storeId = LoadGuid(raw + layout::kLocationIdentifier);
      entry.storeInformation = LoadLe64(raw + layout::kLocationStoreInformation);
      entry.blockRangeList = LoadLe64(raw + layout::kLocationBlockRangeList);
      entry.currentBitmap = LoadLe64(raw + layout::kLocationCurrentBitmap);
      entry.previousBitmap = LoadLe64(raw + layout::kLocationPreviousBitmap);
      locations_.push_back(entry);
    }
    // Empty slots (type 1) and unknown types are skipped.
  }
  // Sorting is done once here, so storeEntries() and BuildSnapshotList always see the smallest
  // sequence first.
  std::stable_sort(stores_.begin(), stores_.end(),
                   [](const StoreEntry& a, const StoreEntry& b) { return a.sequence < b.sequence; });
}

LocationEntry Catalog::findLocation(const Guid& storeId) const {
  // The first match wins, so a second location entry for the same store is never returned.
  for (const LocationEntry& entry : locations_) {
    if (entry.storeId == storeId) {
      return entry;
    }
  }
  // A default entry has a zero storeId, which Snapshot's constructor treats as having no location.
  return LocationEntry();
}

}  // namespace records
}  // namespace vss
}  // namespace trevincore
