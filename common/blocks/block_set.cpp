/*
 * Implements the segmented bitmap. Each 4096-byte segment is marked kClear or kFull, or indexes
 * its own bytes in m_mixed. ownBytes turns a marked segment into real bytes only when a partial
 * write needs them. addRun and appendBytes set bits this way and mark whole segments kFull without
 * bytes. find skips marked segments and zero or 0xff bytes to reach set or clear bits quickly, and
 * nextSetRun, runs and anySet build on it.
 */
#include "common/blocks/block_set.h"

#include <algorithm>
#include <cstring>

namespace blocks {
namespace {

constexpr unsigned char kAllSet = 0xff;

bool allEqual(const unsigned char* bytes, size_t count, unsigned char value) {
  for (size_t i = 0; i < count; ++i) {
    if (bytes[i] != value) return false;
  }
  return true;
}

}  // namespace

void BlockSet::resize(uint64_t byteCount) {
  // The segment count rounds up, so 4097 bytes take two segments; new segments start clear.
  const uint64_t segments = BlocksIn(byteCount, kSegmentBytes);
  const uint64_t old = m_bytes;
  m_bytes = byteCount;
  m_segments.resize(static_cast<size_t>(segments), kClear);
  // Cutting clears the leftover tail of the last segment, so growing again later shows those bits
  // clear.
  if (byteCount < old) clearPastEnd();
  // Later appends continue from the new end when the map was cut below what had been appended.
  m_appended = std::min(m_appended, m_bytes);
}

void BlockSet::clearPastEnd() {
  const uint64_t used = m_bytes % kSegmentBytes;
  // A clear last segment has nothing past the end to clear; a full one first gets its own bytes of
  // 0xff.
  if (used == 0 || m_segments.back() == kClear) return;
  unsigned char* bytes = ownBytes(m_segments.size() - 1);
  const uint64_t endBit = bitCount() % kSegmentBits;
  // The last byte's bits past the end, then the bytes after it.
  if (endBit % kBitsPerByte != 0) {
    bytes[endBit / kBitsPerByte] &= static_cast<unsigned char>((1u << (endBit % kBitsPerByte)) - 1);
  }
  std::memset(bytes + used, 0, static_cast<size_t>(kSegmentBytes - used));
}

unsigned char* BlockSet::ownBytes(uint64_t index) {
  uint32_t& segment = m_segments[static_cast<size_t>(index)];
  if (segment != kClear && segment != kFull) {
    // The pointer is good only until the next call that adds bytes, since the insert below may
    // move m_mixed.
    return m_mixed.data() + static_cast<size_t>(segment) * kSegmentBytes;
  }
  const unsigned char fill = segment == kFull ? kAllSet : 0;
  // The new bytes go at the end of m_mixed, so their index is the number of segments already held
  // there.
  segment = static_cast<uint32_t>(m_mixed.size() / kSegmentBytes);
  m_mixed.insert(m_mixed.end(), static_cast<size_t>(kSegmentBytes), fill);
  return m_mixed.data() + static_cast<size_t>(segment) * kSegmentBytes;
}

void BlockSet::addRun(uint64_t first, uint64_t end) {
  end = std::min(end, bitCount());
  while (first < end) {
    // Handles one segment per pass. For example, with 32768 bits per segment, addRun(32760, 65546)
    // sets bits 32760–32767 of segment 0, marks segment 1 kFull, and sets bits 0–9 of segment 2.
    const uint64_t index = first / kSegmentBits;
    const uint64_t origin = index * kSegmentBits;
    const uint64_t stop = std::min(end, origin + kSegmentBits);
    uint32_t& segment = m_segments[static_cast<size_t>(index)];
    if (segment != kFull) {
      if (first == origin && stop == origin + kSegmentBits) {
        segment = kFull;  // bytes it held are left unused
      } else {
        SetBitRange(ownBytes(index), first - origin, stop - origin);
      }
    }
    first = stop;
  }
}

void BlockSet::appendBytes(const unsigned char* bytes, size_t count) {
  if (m_appended + count > m_bytes) resize(m_appended + count);
  while (count > 0) {
    const uint64_t index = m_appended / kSegmentBytes;
    const uint64_t offset = m_appended % kSegmentBytes;
    const size_t take = static_cast<size_t>(std::min<uint64_t>(count, kSegmentBytes - offset));
    uint32_t& segment = m_segments[static_cast<size_t>(index)];
    // An all-zero chunk adds nothing, so a clear segment stays without bytes of its own.
    if (segment != kFull && !allEqual(bytes, take, 0)) {
      if (take == kSegmentBytes && allEqual(bytes, take, kAllSet)) {
        segment = kFull;
      } else {
        unsigned char* own = ownBytes(index) + offset;
        // Bits are ORed rather than copied, so bits added earlier through addRun survive.
        for (size_t i = 0; i < take; ++i) own[i] |= bytes[i];
      }
    }
    bytes += take;
    count -= take;
    m_appended += take;
  }
}

bool BlockSet::anySet(uint64_t first, uint64_t end) const {
  return first < end && find(first, true, end) < end;
}

uint64_t BlockSet::find(uint64_t from, bool set, uint64_t limit) const {
  const unsigned char skip = set ? 0 : kAllSet;  // a byte without the bit looked for
  while (from < limit) {
    const uint64_t index = from / kSegmentBits;
    const uint32_t segment = m_segments[static_cast<size_t>(index)];
    const uint64_t segmentEnd = std::min(limit, (index + 1) * kSegmentBits);
    // A segment marked with the sought value holds the answer at `from` itself, with no bytes to
    // read.
    if (segment == (set ? kFull : kClear)) return from;
    if (segment == (set ? kClear : kFull)) {
      from = segmentEnd;
      continue;
    }
    const unsigned char* bytes = m_mixed.data() + static_cast<size_t>(segment) * kSegmentBytes;
    const uint64_t origin = index * kSegmentBits;
    while (from < segmentEnd) {
      const unsigned char byte = bytes[(from - origin) / kBitsPerByte];
      // A whole byte without the sought bit is passed over in one step, but only from a byte
      // boundary.
      if (from % kBitsPerByte == 0 && byte == skip) {
        from += kBitsPerByte;
        continue;
      }
      if (((byte >> (from % kBitsPerByte)) & 1) == (set ? 1 : 0)) return from;
      ++from;
    }
  }
  return limit;
}

bool BlockSet::nextSetRun(uint64_t from, uint64_t* first, uint64_t* end) const {
  const uint64_t set = findSet(from);
  if (set >= bitCount()) return false;
  *first = set;
  *end = findClear(set);
  return true;
}

bool BlockSet::runs(size_t maxRuns, BlockRuns* out) const {
  out->clear();
  uint64_t first = 0;
  uint64_t end = 0;
  for (uint64_t from = 0; nextSetRun(from, &first, &end); from = end) {
    // Stops only when one more run exists, so exactly maxRuns runs still return true.
    if (out->size() == maxRuns) return false;
    out->emplace_back(first, end);
  }
  return true;
}

void BlockSet::copyBytes(uint64_t firstByte, uint64_t count, unsigned char* out) const {
  while (count > 0) {
    const uint64_t index = firstByte / kSegmentBytes;
    const uint64_t offset = firstByte % kSegmentBytes;
    const size_t take = static_cast<size_t>(std::min<uint64_t>(count, kSegmentBytes - offset));
    const uint32_t segment = m_segments[static_cast<size_t>(index)];
    // Segments without bytes of their own are written out as 0 or 0xff bytes.
    if (segment == kClear || segment == kFull) {
      std::memset(out, segment == kFull ? kAllSet : 0, take);
    } else {
      std::memcpy(out, m_mixed.data() + static_cast<size_t>(segment) * kSegmentBytes + offset, take);
    }
    out += take;
    firstByte += take;
    count -= take;
  }
}

size_t BlockSet::memoryBytes() const {
  // Counts capacities, so spare room and the bytes of segments later marked kFull are included.
  return m_segments.capacity() * sizeof(uint32_t) + m_mixed.capacity();
}

}  // namespace blocks
