#include "warden/engine/backup/compact_block_map.h"

#include <algorithm>

#include "warden/log/log.h"

namespace {

constexpr const char kComponent[] = "bitmap_context";
constexpr uint64_t kBitsPerByte = 8;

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
  const uint64_t set = bits_.findSet(from);
  if (set >= bits_.bitCount()) return false;
  *first = set;
  *end = bits_.findClear(set);
  return true;
}

// A new bit k covers old bits [k * g' / g, ceil((k + 1) * g' / g)): it is set when one of them is,
// or when they reach past the old map, as BitmapContext::regranulate does.
std::shared_ptr<const BlockMap> CompactBlockMap::regranulated(uint64_t granularity) const {
  if (granularity == 0 || granularity_ == 0) {
    return std::make_shared<CompactBlockMap>(bits_, granularity_);
  }
  const uint64_t old_bits = bits_.bitCount();
  const uint64_t bytes = (bits_.byteCount() * granularity_ + granularity - 1) / granularity;
  const uint64_t new_bits = bytes * kBitsPerByte;
  const auto scaled_down = [&](uint64_t bit) { return bit * granularity_ / granularity; };
  const auto scaled_up = [&](uint64_t bit) {
    return (bit * granularity_ + granularity - 1) / granularity;
  };
  CompactBitmap::Builder builder;
  uint64_t run_first = 0;
  uint64_t run_end = 0;  // the run being merged; none while equal
  const auto add = [&](uint64_t first, uint64_t end) {
    end = std::min(end, new_bits);
    if (first >= end) return;
    if (run_first < run_end && first <= run_end) {
      run_end = std::max(run_end, end);
      return;
    }
    builder.appendRun(run_first, run_end);
    run_first = first;
    run_end = end;
  };
  uint64_t first = 0;
  uint64_t end = 0;
  for (uint64_t from = 0; nextSetRun(from, &first, &end); from = end) {
    add(scaled_down(first), scaled_up(end));
  }
  add(scaled_down(old_bits), new_bits);  // bits that reach past the old map
  builder.appendRun(run_first, run_end);
  return std::make_shared<CompactBlockMap>(builder.finish(bytes), granularity);
}
