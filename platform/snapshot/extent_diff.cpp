#include <algorithm>

#include "platform/snapshot/extent_map.h"

namespace platform {
namespace {

struct Range {
  uint64_t begin;
  uint64_t end;
};

// The holes of a file of `size` bytes: the gaps between its extents.
std::vector<Range> holesOf(const std::vector<FileExtent>& extents, uint64_t size) {
  std::vector<Range> holes;
  uint64_t at = 0;
  for (const FileExtent& e : extents) {
    if (e.logical > at) holes.push_back({at, std::min(e.logical, size)});
    at = std::max(at, e.logical + e.length);
    if (at >= size) break;
  }
  if (at < size) holes.push_back({at, size});
  return holes;
}

// Appends the parts of [x.begin, x.end) and [y.begin, y.end) that overlap below `limit`.
void appendOverlap(Range x, Range y, uint64_t limit, std::vector<Range>* out) {
  const uint64_t begin = std::max(x.begin, y.begin);
  const uint64_t end = std::min({x.end, y.end, limit});
  if (begin < end) out->push_back({begin, end});
}

// The byte ranges that lie at the same place on the device in both files.
void appendSharedExtents(const std::vector<FileExtent>& a, const std::vector<FileExtent>& b,
                         uint64_t limit, std::vector<Range>* out) {
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const FileExtent& x = a[i];
    const FileExtent& y = b[j];
    // Same place: the two extents map logical offsets to the device with the same shift.
    if (x.exact && y.exact && x.physical - x.logical == y.physical - y.logical) {
      appendOverlap({x.logical, x.logical + x.length}, {y.logical, y.logical + y.length}, limit,
                    out);
    }
    if (x.logical + x.length <= y.logical + y.length) {
      ++i;
    } else {
      ++j;
    }
  }
}

void appendCommonHoles(const std::vector<Range>& a, const std::vector<Range>& b, uint64_t limit,
                       std::vector<Range>* out) {
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    appendOverlap(a[i], b[j], limit, out);
    if (a[i].end <= b[j].end) {
      ++i;
    } else {
      ++j;
    }
  }
}

}  // namespace

std::vector<ByteRange> SameRangesOfExtents(const std::vector<FileExtent>& base, uint64_t baseSize,
                                           const std::vector<FileExtent>& target,
                                           uint64_t newSize) {
  const uint64_t limit = std::min(baseSize, newSize);
  std::vector<Range> same;
  appendSharedExtents(base, target, limit, &same);
  appendCommonHoles(holesOf(base, baseSize), holesOf(target, newSize), limit, &same);
  std::sort(same.begin(), same.end(),
            [](const Range& x, const Range& y) { return x.begin < y.begin; });
  // Ranges that touch make one: a block may span the end of one extent and the start of the
  // next.
  std::vector<ByteRange> merged;
  for (const Range& r : same) {
    if (!merged.empty() && r.begin <= merged.back().end) {
      merged.back().end = std::max(merged.back().end, r.end);
    } else {
      merged.push_back({r.begin, r.end});
    }
  }
  return merged;
}

blocks::BlockRuns ChangedRunsOfExtents(const std::vector<FileExtent>& base, uint64_t baseSize,
                                       const std::vector<FileExtent>& target, uint64_t newSize,
                                       uint64_t granularity) {
  const uint64_t count = blocks::BlocksIn(newSize, granularity);
  blocks::BlockRuns runs;
  uint64_t next = 0;  // the first block not yet placed
  // A block is unchanged when one merged range holds all of it (its end cut at the file's);
  // the blocks between such blocks changed.
  for (const ByteRange& same : SameRangesOfExtents(base, baseSize, target, newSize)) {
    const uint64_t first = blocks::BlocksIn(same.begin, granularity);
    const uint64_t end = same.end >= newSize ? count : same.end / granularity;
    if (first >= end) continue;
    blocks::AppendRun(runs, next, first);
    next = std::max(next, end);
  }
  blocks::AppendRun(runs, next, count);
  return runs;
}

}  // namespace platform
