#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/blocks/block_runs.h"

namespace blocks {

// A set of blocks of a volume, kept as a bitmap (bit k is bit k mod 8 of byte k / 8) by
// segments of kSegmentBytes: a segment whose bits are all clear or all set costs four bytes, any
// other one its own bytes. A map of many terabytes that is mostly empty or mostly full, or whose
// changes gather in a few places, thus costs little, and no map costs much more than its plain
// bits. Blocks may be added in any order; the map grows as bytes are appended, or has its size
// from the start. Not thread-safe while it changes; once built, reads may come from any thread.
class BlockSet {
 public:
  static constexpr uint64_t kSegmentBytes = 4096;

  BlockSet() = default;
  // A map of `byteCount` bytes, all clear.
  explicit BlockSet(uint64_t byteCount) { resize(byteCount); }

  uint64_t byteCount() const { return m_bytes; }
  uint64_t bitCount() const { return m_bytes * kBitsPerByte; }
  // Grows the map (new bits clear) or cuts it (its bits past the new end dropped).
  void resize(uint64_t byteCount);

  // Adds one block; one past the map is dropped.
  void add(uint64_t block) { addRun(block, block + 1); }
  // Adds blocks [first, end), in any order; those past the map are dropped.
  void addRun(uint64_t first, uint64_t end);
  // Adds the set bits of the map's next `count` bytes, after those appended before (from byte 0
  // on); the map grows to hold them.
  void appendBytes(const unsigned char* bytes, size_t count);

  bool test(uint64_t bit) const { return bit < bitCount() && anySet(bit, bit + 1); }
  // True when any bit in [first, end) is set; end <= bitCount().
  bool anySet(uint64_t first, uint64_t end) const;
  // The first set (or clear) bit at or after `from`; bitCount() when there is none.
  uint64_t findSet(uint64_t from) const { return find(from, true, bitCount()); }
  uint64_t findClear(uint64_t from) const { return find(from, false, bitCount()); }
  // The first run of set bits that holds bit `from` or lies after it: true with its bits
  // [*first, *end); false when no bit at or after `from` is set.
  bool nextSetRun(uint64_t from, uint64_t* first, uint64_t* end) const;
  // The set runs, ascending; `maxRuns` or fewer, else false (the runs then hold the first ones).
  bool runs(size_t maxRuns, BlockRuns* out) const;
  // Writes bytes [firstByte, firstByte + count) of the map to `out`; they must lie in it.
  void copyBytes(uint64_t firstByte, uint64_t count, unsigned char* out) const;
  // Heap bytes the map holds.
  size_t memoryBytes() const;

 private:
  static constexpr uint32_t kClear = 0xffffffffu;
  static constexpr uint32_t kFull = 0xfffffffeu;
  static constexpr uint64_t kSegmentBits = kSegmentBytes * kBitsPerByte;

  // The first bit at or after `from` and before `limit` (<= bitCount()) that is `set`; `limit`
  // when there is none.
  uint64_t find(uint64_t from, bool set, uint64_t limit) const;
  // The bytes of segment `index`, made from what it holds when it has none of its own.
  unsigned char* ownBytes(uint64_t index);
  // Clears what lies past the map's end in its last segment.
  void clearPastEnd();

  uint64_t m_bytes = 0;
  uint64_t m_appended = 0;           // bytes given through appendBytes
  std::vector<uint32_t> m_segments;  // kClear, kFull, or the index of its bytes in m_mixed
  std::vector<unsigned char> m_mixed;  // kSegmentBytes for each segment neither clear nor full
};

}  // namespace blocks
