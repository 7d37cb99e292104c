#include "cbtlib/core/store_marker.h"

#include "cbtlib/vss/block_list.h"
#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace {
constexpr unsigned kGranularityShift = 14;  // 16 KiB per bit
static_assert((1ull << kGranularityShift) == vss::layout::kStoreBlockSize, "store block size");
}  // namespace

void MarkBlockList(std::shared_ptr<vss::VssRecord> blockList, MarkMode mode, BitMap& target) {
  vss::BlockListReader reader(std::move(blockList));
  std::unique_ptr<BitMap> seen;
  if (mode == MarkMode::kOverlay) {
    seen = std::make_unique<BitMap>(target.byteCount());
  }
  vss::BlockDescriptor d;
  while (reader.next(&d)) {
    if ((d.flags & vss::layout::kFlagNotUsed) != 0 ||
        (d.originalOffset == 0 && d.relativeOffset == 0)) {
      continue;
    }
    const uint64_t bit = d.originalOffset >> kGranularityShift;
    if (mode == MarkMode::kPlain) {
      target.set(bit);
      continue;
    }
    if (!seen->test(bit)) {
      seen->set(bit);
    } else if (!target.test(bit) && (d.flags & vss::layout::kFlagOverlay) != 0) {
      target.set(bit);
    }
  }
}

}  // namespace trevincore
