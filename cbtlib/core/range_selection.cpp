/*
 * Walks a volume's store list once, reading each store's snapshot set and matching it against the
 * sets of the base and new snapshots. Keeping starts at the base's store and stops after the new
 * one's. The walk records the kept range and rejects a range that never opens, never closes, is
 * broken, or holds a store without a set. Only on success are the device texts of the two end
 * stores set.
 */
#include "cbtlib/core/range_selection.h"

namespace trevincore {

bool SelectRange(SnapshotQuery& query, const vss::VssVolume& diffArea,
                 const SnapshotIdPair& pair, std::vector<vss::Snapshot>& list, size_t* first,
                 size_t* last) {
  SnapshotProperties base;
  SnapshotProperties target;
  // An unknown identifier would look up as an all-zero set, which must never match a store.
  if (!query.lookup(pair.baseId, &base) || !query.lookup(pair.newId, &target) ||
      vss::IsZero(base.setId) || vss::IsZero(target.setId)) {
    return false;
  }
  // Sets are matched by the text of their identifiers.
  const std::string baseText = vss::IdentifierText(base.setId);
  const std::string newText = vss::IdentifierText(target.setId);

  bool dropping = true;
  bool baseFound = false;
  bool zeroSetSeen = false;
  bool kept = false;
  bool gap = false;
  size_t from = 0;
  size_t to = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const vss::StoreIdentity identity = vss::ReadStoreIdentity(list[i], diffArea);
    const bool zero = vss::IsZero(identity.setId);
    // A store without a set counts only while the range is open, so one before the base's store or
    // after the new one's is ignored.
    if (!dropping && zero) {
      zeroSetSeen = true;
    }
    const std::string text = zero ? std::string() : vss::IdentifierText(identity.setId);
    if (!zero && text == baseText) {
      dropping = false;
      baseFound = true;
    }
    // The new snapshot's store is kept even when the base's store was not seen; baseFound then
    // stays false and the check below fails.
    bool keep = !dropping;
    if (!zero && text == newText) {
      dropping = true;
      keep = true;
    }
    if (keep) {
      if (!kept) {
        from = i;
      } else if (to + 1 != i) {
        gap = true;  // the same set twice: no single range
      }
      kept = true;
      to = i;
    }
  }
  // A range still open at the end means no store of the new snapshot's set followed the base's.
  if (zeroSetSeen || !dropping || !baseFound || !kept || gap) {
    return false;
  }
  list[from].setDeviceText(base.device);
  list[to].setDeviceText(target.device);
  *first = from;
  *last = to;
  return true;
}

}  // namespace trevincore
