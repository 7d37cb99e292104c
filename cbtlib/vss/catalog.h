#pragma once

#include <cstdint>
#include <vector>

#include "cbtlib/vss/guid.h"
#include "cbtlib/vss/vss_record.h"

namespace trevincore {
namespace vss {
namespace records {

// A catalog entry of type 2: one store of the volume.
struct StoreEntry {
  uint64_t volumeSize = 0;  // bytes of the volume when the store was made
  Guid storeId{};
  uint64_t sequence = 0;
};

// A catalog entry of type 3: where a store's records lie on the volume holding the storage.
struct LocationEntry {
  uint64_t blockList = 0;
  Guid storeId{};
  uint64_t storeInformation = 0;
  uint64_t blockRangeList = 0;
  uint64_t currentBitmap = 0;
  uint64_t previousBitmap = 0;  // 0 when there is none
};

// The catalog of a volume, read from its catalog record: the store entries, ordered by
// sequence number (ties keep catalog order), and the location entries in catalog order.
class Catalog {
 public:
  explicit Catalog(VssRecord& record);
  virtual ~Catalog() = default;

  // The location entry of a store; an all-zero entry when there is none.
  virtual LocationEntry findLocation(const Guid& storeId) const;
  virtual const std::vector<StoreEntry>& storeEntries() const { return stores_; }
  const std::vector<LocationEntry>& locationEntries() const { return locations_; }

 private:
  std::vector<StoreEntry> stores_;
  std::vector<LocationEntry> locations_;
};

}  // namespace records
}  // namespace vss
}  // namespace trevincore
