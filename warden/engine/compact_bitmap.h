#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A volume bitmap (bit k is bit k mod 8 of byte k / 8) kept by segments of kSegmentBytes: a
// segment whose bits are all clear or all set costs four bytes, any other one its own bytes. The
// map of a volume of many terabytes that is mostly empty (or mostly full) thus costs little,
// and no map costs much more than its plain bits. Built once by a Builder, then read-only;
// reads may come from any thread.
class CompactBitmapBuilder;

class CompactBitmap {
 public:
  static constexpr uint64_t kSegmentBytes = 4096;

  using Builder = CompactBitmapBuilder;

  uint64_t byteCount() const { return bytes_; }
  uint64_t bitCount() const { return bytes_ * 8; }
  // True when any bit in [first, end) is set; end <= bitCount().
  bool anySet(uint64_t first, uint64_t end) const;
  // The first set (or clear) bit at or after `from`; bitCount() when there is none.
  uint64_t findSet(uint64_t from) const { return find(from, true, bitCount()); }
  uint64_t findClear(uint64_t from) const { return find(from, false, bitCount()); }
  // Heap bytes the map holds.
  size_t memoryBytes() const;

 private:
  friend class CompactBitmapBuilder;
  static constexpr uint32_t kClear = 0xffffffffu;
  static constexpr uint32_t kFull = 0xfffffffeu;

  // The first bit at or after `from` and before `limit` (<= bitCount()) that is `set`; `limit`
  // when there is none.
  uint64_t find(uint64_t from, bool set, uint64_t limit) const;

  uint64_t bytes_ = 0;
  std::vector<uint32_t> segments_;  // kClear, kFull, or the index of its bytes in mixed_
  std::vector<uint8_t> mixed_;      // kSegmentBytes for each segment neither clear nor full
};

// Takes the map's bytes in order, piece by piece, or its set runs in ascending order.
class CompactBitmapBuilder {
 public:
  // The next `count` bytes of the map; only at a byte boundary.
  void appendBytes(const uint8_t* bytes, size_t count);
  // Clear bits up to `first`, then bits [first, end) set; what lies before the bits given so
  // far is left as given.
  void appendRun(uint64_t first, uint64_t end);
  // The map of `byte_count` bytes: what was not given is clear, what was given past it is cut.
  CompactBitmap finish(uint64_t byte_count);

 private:
  void fillBits(uint64_t count, bool set);
  void pushBytes(uint8_t value, uint64_t count);
  void pushSegment();

  CompactBitmap map_;
  std::vector<uint8_t> segment_;  // the bytes of the segment being filled
  uint64_t bits_ = 0;             // bits given so far
  uint8_t partial_ = 0;           // the bits of a byte not yet complete
};
