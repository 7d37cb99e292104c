#include "cbtlib/core/extent_comparer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace trevincore {
namespace {

constexpr unsigned char kAllChanged = 0xFF;

// One unit of comparison: an extent, or a compressed unit with the fragments before it.
struct Piece {
  uint64_t length = 0;  // logical bytes left
  uint64_t start = 0;   // volume offset of the bytes left; 0 without clusters
  std::vector<Extent> fragments;
  bool fresh = true;  // nothing consumed yet: the fragments still describe what is left
};

std::vector<Piece> piecesOf(const std::vector<Extent>& extents) {
  std::vector<Piece> pieces;
  std::vector<Extent> pending;
  for (const Extent& e : extents) {
    pending.push_back(e);
    if (e.logicalLength == 0) {
      continue;
    }
    Piece p;
    p.length = e.logicalLength;
    p.start = pending.front().start;
    p.fragments = std::move(pending);
    pending.clear();
    pieces.push_back(std::move(p));
  }
  return pieces;
}

bool sameFragments(const std::vector<Extent>& a, const std::vector<Extent>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// Consumes `bytes` of a piece (all of it when it has fewer).
uint64_t consume(Piece& p, uint64_t bytes) {
  const uint64_t taken = std::min(p.length, bytes);
  p.length -= taken;
  if (p.start != 0) {
    p.start += taken;
  }
  p.fresh = false;
  return taken;
}

void setBits(BitMap& map, uint64_t first, uint64_t last) {
  for (uint64_t bit = first; bit <= last && bit < map.bitCount(); ++bit) {
    map.set(bit);
  }
}

}  // namespace

void ExtentComparer::compare(BitMap& result, uint64_t step) const {
  const bool comparable = base_ && !new_.resident && base_->resident == new_.resident &&
                          base_->compressed == new_.compressed;
  if (!comparable || blockSize_ == 0 || step == 0) {
    std::memset(result.data(), kAllChanged, result.byteCount());
    return;
  }
  step = std::min(step, blockSize_);
  std::vector<Piece> bases = piecesOf(base_->extents);
  size_t bi = 0;
  uint64_t pos = 0;
  for (Piece n : piecesOf(new_.extents)) {
    while (n.length > 0) {
      if (bi < bases.size() && bases[bi].length == 0) {
        ++bi;
        continue;
      }
      if (bi >= bases.size()) {
        // Nothing to compare with: every step of what is left counts as moved.
        const uint64_t steps = (n.length + step - 1) / step;
        setBits(result, pos / blockSize_, (pos + (steps - 1) * step) / blockSize_);
        pos += consume(n, n.length);
        break;
      }
      Piece& b = bases[bi];
      // A unit spread over fragments is where it was only when every fragment is.
      const bool fragmented = n.fragments.size() > 1 || b.fragments.size() > 1;
      const bool sameFresh =
          !fragmented || !n.fresh || !b.fresh || sameFragments(n.fragments, b.fragments);
      if (n.length == b.length && n.start == b.start && sameFresh) {
        pos += consume(n, n.length);
        consume(b, b.length);
        ++bi;
        break;
      }
      // As many whole steps as both have (at least one); the starts keep their distance over
      // them, so they differ at every step or at none.
      const uint64_t steps = std::max<uint64_t>(1, std::min(n.length, b.length) / step);
      if (n.start != b.start || !sameFresh) {
        setBits(result, pos / blockSize_, (pos + (steps - 1) * step) / blockSize_);
      }
      pos += consume(n, steps * step);
      consume(b, steps * step);
    }
  }
}

}  // namespace trevincore
