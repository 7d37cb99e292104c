#pragma once

#include <cstddef>
#include <vector>

#include "cbtlib/vss/snapshot.h"
#include "cbtlib/vss/snapshot_query.h"
#include "cbtlib/vss/vss_volume.h"

namespace trevincore {

// Finds, in a volume's store list, the stores from the base snapshot's up to the new one's,
// matching stores to snapshots by snapshot set. Fails when either identifier is unknown to the
// query, when the base's store is missing or the new one's does not follow it, or when a store
// inside the range has no snapshot set. On success [*first, *last] is the range, and the first
// and last stores carry the device texts of the base and the new snapshot.
bool SelectRange(SnapshotQuery& query, const vss::VssVolume& diffArea,
                 const SnapshotIdPair& pair, std::vector<vss::Snapshot>& list, size_t* first,
                 size_t* last);

}  // namespace trevincore
