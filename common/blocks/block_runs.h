#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// Blocks of a volume as bits and as runs, the forms every block map of the agent and of the
// changed-block tracker takes: bit k of a map is bit (k mod 8) of byte k / 8, least significant
// bit first; a run [first, end) holds the blocks first to end - 1.
namespace blocks {

constexpr uint64_t kBitsPerByte = 8;

// Blocks of `blockSize` bytes that `bytes` bytes take, the last one partial (0 for a block size
// of 0).
inline uint64_t BlocksIn(uint64_t bytes, uint64_t blockSize) {
  return blockSize == 0 ? 0 : bytes / blockSize + (bytes % blockSize != 0 ? 1 : 0);
}

// Runs of blocks, ascending, neither overlapping nor touching.
using BlockRuns = std::vector<std::pair<uint64_t, uint64_t>>;

// Appends [first, end) to ascending runs, joining the last run when it touches or overlaps it;
// `first` must not lie before the last run's first block. An empty run changes nothing.
void AppendRun(BlockRuns& runs, uint64_t first, uint64_t end);

// Runs of blocks of `from` bytes as runs of blocks of `to` bytes, in place: a block is in a run
// when any of its bytes is, and no run reaches past `limit` blocks.
void RescaleRuns(BlockRuns& runs, uint64_t from, uint64_t to, uint64_t limit);

// Sets bits [first, end) of `bytes`, which must hold them.
void SetBitRange(unsigned char* bytes, uint64_t first, uint64_t end);

}  // namespace blocks
