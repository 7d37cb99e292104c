/*
 * Works on block ranges in two forms. AppendRun and RescaleRuns keep ascending runs merged as they
 * are built or converted to another block size. SetBitRange writes a run into a byte bitmap.
 */
#include "common/blocks/block_runs.h"

#include <algorithm>
#include <cstring>

namespace blocks {

void AppendRun(BlockRuns& runs, uint64_t first, uint64_t end) {
  if (first >= end) return;
  // Touching runs are joined too, so [0,4) followed by [4,6) becomes [0,6).
  if (!runs.empty() && first <= runs.back().second) {
    runs.back().second = std::max(runs.back().second, end);
  } else {
    runs.emplace_back(first, end);
  }
}

void RescaleRuns(BlockRuns& runs, uint64_t from, uint64_t to, uint64_t limit) {
  // Each rescaled run starts at or after the one before it, so they are rebuilt in place;
  // larger blocks can join runs that were apart.
  size_t kept = 0;
  for (const auto& run : runs) {
    // The start rounds down and the end rounds up. For example, from 4096 to 65536, the run
    // [15,17) becomes [0,2).
    const uint64_t first = run.first * from / to;
    const uint64_t end = std::min(limit, BlocksIn(run.second * from, to));
    if (first >= end) continue;
    if (kept != 0 && first <= runs[kept - 1].second) {
      runs[kept - 1].second = std::max(runs[kept - 1].second, end);
    } else {
      runs[kept++] = {first, end};
    }
  }
  runs.resize(kept);
}

void SetBitRange(unsigned char* bytes, uint64_t first, uint64_t end) {
  const auto setBit = [bytes](uint64_t bit) {
    bytes[bit / kBitsPerByte] |= static_cast<unsigned char>(1u << (bit % kBitsPerByte));
  };
  if (first >= end) return;
  // Bits before the first byte boundary are set one at a time, whole bytes are set by memset, and
  // the tail bits are set singly. For first 3 and end 21 this sets bits 3–7, then byte 1, then
  // bits 16–20.
  for (; first < end && first % kBitsPerByte != 0; ++first) setBit(first);
  const uint64_t whole = (end - first) / kBitsPerByte;
  std::memset(bytes + first / kBitsPerByte, 0xff, static_cast<size_t>(whole));
  for (first += whole * kBitsPerByte; first < end; ++first) setBit(first);
}

}  // namespace blocks
