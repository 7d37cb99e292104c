/*
 * Tracks byte coverage in two maps from range begin to range end: m_covered holds every byte
 * added, and m_twice holds every byte added again. add takes the overlaps against m_covered before
 * merging the new range in, and insertMerged keeps both maps merged.
 */
#include "testserver/core/range_coverage.h"

#include <algorithm>

namespace testserver {

// Touching ranges merge too. With {0->10, 20->30}, inserting [10, 20) steps back to 0->10 because
// its end 10 reaches begin, absorbs both ranges and leaves 0->30.
void RangeCoverage::insertMerged(std::map<uint64_t, uint64_t>& ranges, uint64_t begin, uint64_t end) {
  auto it = ranges.upper_bound(begin);
  if (it != ranges.begin() && std::prev(it)->second >= begin) --it;
  while (it != ranges.end() && it->first <= end) {
    begin = std::min(begin, it->first);
    end = std::max(end, it->second);
    it = ranges.erase(it);
  }
  ranges.emplace(begin, end);
}

void RangeCoverage::add(uint64_t offset, uint64_t length) {
  if (length == 0) return;
  const uint64_t end = offset + length;
  // Every part of the new range that an earlier one holds is covered a second time.
  auto it = m_covered.upper_bound(offset);
  // The range starting at or before offset may reach into the new one; the overlap check skips it
  // when it does not.
  if (it != m_covered.begin()) --it;
  for (; it != m_covered.end() && it->first < end; ++it) {
    const uint64_t overlap_begin = std::max(offset, it->first);
    const uint64_t overlap_end = std::min(end, it->second);
    if (overlap_begin < overlap_end) insertMerged(m_twice, overlap_begin, overlap_end);
  }
  // Merged only after the overlaps are taken, so the new range is never compared with itself.
  insertMerged(m_covered, offset, end);
}

std::vector<ByteRange> RangeCoverage::twice() const {
  std::vector<ByteRange> out;
  for (const auto& [begin, end] : m_twice) out.push_back(ByteRange{begin, end - begin});
  return out;
}

// With {2->4} and length 6 the gaps are [0, 2) and [4, 6). A range running past length leaves no
// tail.
std::vector<ByteRange> RangeCoverage::never(uint64_t length) const {
  std::vector<ByteRange> out;
  uint64_t cursor = 0;
  for (const auto& [begin, end] : m_covered) {
    if (begin >= length) break;
    if (begin > cursor) out.push_back(ByteRange{cursor, begin - cursor});
    cursor = std::max(cursor, end);
  }
  if (cursor < length) out.push_back(ByteRange{cursor, length - cursor});
  return out;
}

uint64_t RangeCoverage::coveredBytes() const {
  uint64_t total = 0;
  for (const auto& [begin, end] : m_covered) total += end - begin;
  return total;
}

}  // namespace testserver
