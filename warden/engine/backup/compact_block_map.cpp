#include "warden/engine/backup/compact_block_map.h"

#include "common/blocks/block_runs.h"
#include "warden/log/log.h"

namespace {
constexpr const char kComponent[] = "bitmap_context";
}  // namespace

bool CompactBlockMap::checkBlock(uint64_t offset, uint64_t length) const {
  const uint64_t bit_count = bits_.bitCount();
  // A map without a granularity covers nothing, so every range reaches past it.
  const uint64_t end =
      granularity_ == 0 ? bit_count + 1 : (offset + length + granularity_ - 1) / granularity_;
  if (end > bit_count) {
    WLOG_INFO(kComponent, "request block %llu %llu is greater than that in bitmap (length %d)\n",
              static_cast<unsigned long long>(offset), static_cast<unsigned long long>(length),
              static_cast<int>(bits_.byteCount()));
    return true;
  }
  return bits_.anySet(offset / granularity_, end);
}

bool CompactBlockMap::nextSetRun(uint64_t from, uint64_t* first, uint64_t* end) const {
  return bits_.nextSetRun(from, first, end);
}

// A new bit k covers old bits [k * g' / g, ceil((k + 1) * g' / g)): it is set when one of them is,
// or when they reach past the old map. The old map's set runs, and a run from its end on, are
// rescaled to the new bits one run at a time.
std::shared_ptr<const BlockMap> CompactBlockMap::regranulated(uint64_t granularity) const {
  if (granularity == 0 || granularity_ == 0) {
    return std::make_shared<CompactBlockMap>(bits_, granularity_);
  }
  const uint64_t bytes = (bits_.byteCount() * granularity_ + granularity - 1) / granularity;
  const uint64_t new_bits = bytes * blocks::kBitsPerByte;
  blocks::BlockSet rescaled(bytes);
  blocks::BlockRuns run(1);
  const auto add = [&](uint64_t first, uint64_t end) {
    run.assign(1, {first, end});
    blocks::RescaleRuns(run, granularity_, granularity, new_bits);
    if (!run.empty()) rescaled.addRun(run.front().first, run.front().second);
  };
  uint64_t first = 0;
  uint64_t end = 0;
  for (uint64_t from = 0; bits_.nextSetRun(from, &first, &end); from = end) add(first, end);
  // Bits that reach past the old map: from the new bit that holds its end on.
  rescaled.addRun(bits_.bitCount() * granularity_ / granularity, new_bits);
  return std::make_shared<CompactBlockMap>(std::move(rescaled), granularity);
}
