#pragma once

#include <cstdint>
#include <vector>

#include "cbtlib/core/bitmap.h"
#include "cbtlib/core/file_layout.h"

namespace trevincore {

// Clears from `bitmap` (one bit per `blockSize` bytes of the volume) every block that lies
// wholly inside the files' clusters: extents without clusters are dropped, the rest sorted by
// start and runs that continue one another joined before the blocks inside each are cleared.
void ClearBlocksInside(std::vector<Extent> extents, BitMap& bitmap, uint64_t blockSize);

}  // namespace trevincore
