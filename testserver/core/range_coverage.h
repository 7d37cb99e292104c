#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace testserver {

// A half-open byte range [offset, offset + length).
struct ByteRange {
  uint64_t offset = 0;
  uint64_t length = 0;

  uint64_t end() const { return offset + length; }
  bool operator==(const ByteRange& other) const { return offset == other.offset && length == other.length; }
};

// Which bytes of an image the objects of an upload covered: every range added is kept merged
// with its neighbours, and every byte added more than once is remembered. Memory grows with
// the number of separate runs, not with the number of objects. Not thread-safe.
class RangeCoverage {
 public:
  // Adds [offset, offset + length); a range of length 0 changes nothing. The caller keeps
  // offset + length from overflowing.
  void add(uint64_t offset, uint64_t length);
  // Bytes added more than once, merged, in order.
  std::vector<ByteRange> twice() const;
  // Bytes of [0, length) never added, in order.
  std::vector<ByteRange> never(uint64_t length) const;
  // Bytes added at least once.
  uint64_t coveredBytes() const;

 private:
  static void insertMerged(std::map<uint64_t, uint64_t>& ranges, uint64_t begin, uint64_t end);

  std::map<uint64_t, uint64_t> m_covered;  // begin -> end, disjoint and not adjacent
  std::map<uint64_t, uint64_t> m_twice;    // the same form
};

}  // namespace testserver
