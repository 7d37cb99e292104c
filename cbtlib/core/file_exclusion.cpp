/*
 * Merges the extents into contiguous runs and clears only the blocks each run covers completely,
 * so a block shared with other data keeps its bit.
 */
#include "cbtlib/core/file_exclusion.h"

#include <algorithm>

namespace trevincore {

void ClearBlocksInside(std::vector<Extent> extents, BitMap& bitmap, uint64_t blockSize) {
  if (blockSize == 0) {
    return;
  }
  // Extents starting at 0 carry no clusters (holes) and are dropped together with empty ones.
  extents.erase(std::remove_if(extents.begin(), extents.end(),
                               [](const Extent& e) { return e.start == 0 || e.physicalLength == 0; }),
                extents.end());
  std::stable_sort(extents.begin(), extents.end(),
                   [](const Extent& a, const Extent& b) { return a.start < b.start; });
  size_t i = 0;
  while (i < extents.size()) {
    const uint64_t start = extents[i].start;
    // Lengths are capped so that the end stops at UINT64_MAX instead of wrapping.
    uint64_t end = start + std::min(extents[i].physicalLength, UINT64_MAX - start);
    for (++i; i < extents.size() && extents[i].start == end; ++i) {
      end += std::min(extents[i].physicalLength, UINT64_MAX - end);
    }
    // Blocks k with start <= k * blockSize and (k + 1) * blockSize <= end.
    const uint64_t first = start / blockSize + (start % blockSize != 0 ? 1 : 0);
    const uint64_t last = std::min(end / blockSize, bitmap.bitCount());
    for (uint64_t k = first; k < last; ++k) {
      bitmap.clear(k);
    }
  }
}

}  // namespace trevincore
