#include "cbtlib/core/store_marker.h"

#include "cbtlib/vss/block_list.h"
#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace {
constexpr unsigned kGranularityShift = 14;  // 16 KiB per bit
static_assert((1ull << kGranularityShift) == vss::layout::kStoreBlockSize, "store block size");

template <typename Mark>
void markListed(std::shared_ptr<vss::VssRecord> blockList, MarkMode mode, const Mark& mark) {
  vss::BlockListReader reader(std::move(blockList));
  vss::BlockDescriptor d;
  while (reader.next(&d)) {
    const bool overlay = (d.flags & vss::layout::kFlagOverlay) != 0;
    // An empty slot is all zero; an overlay is known by its flag, also on the volume's first block.
    if ((d.flags & vss::layout::kFlagNotUsed) != 0 ||
        (!overlay && d.originalOffset == 0 && d.relativeOffset == 0)) {
      continue;
    }
    // Plain: the store kept the block. Overlay: an overlay rewrites sectors of the snapshot
    // itself, whether or not the store also kept the block and in whichever order the two are
    // listed; a block only kept changes nothing.
    if (mode == MarkMode::kPlain || overlay) {
      mark(d.originalOffset >> kGranularityShift);
    }
  }
}

}  // namespace

void MarkBlockList(std::shared_ptr<vss::VssRecord> blockList, MarkMode mode,
                   blocks::BlockSet& target) {
  markListed(std::move(blockList), mode, [&target](uint64_t block) { target.add(block); });
}

void MarkBlockList(std::shared_ptr<vss::VssRecord> blockList, MarkMode mode, BitMap& target) {
  markListed(std::move(blockList), mode, [&target](uint64_t block) { target.set(block); });
}

}  // namespace trevincore
