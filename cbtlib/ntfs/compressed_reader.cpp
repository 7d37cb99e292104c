/*
 * Reads LZNT1-compressed non-resident attributes one compression unit at a time, on top of a plain
 * run reader. The constructor derives the unit size and each run's starting data offset. layoutOf
 * maps a unit onto the runs and classes it as a hole, a stored unit or a compressed unit. read
 * decompresses compressed units through decode, which caches the last decoded unit, and passes
 * every other unit to the plain reader. extents reports where each unit's data lies.
 */
#include "cbtlib/ntfs/compressed_reader.h"

#include <algorithm>
#include <cstring>

#include "cbtlib/ntfs/layout/lznt1.h"
#include "cbtlib/ntfs/lznt1.h"

namespace ntfsparsercore {
namespace attributes {
namespace readers {

namespace lz = layout::lznt1;

CompressedReader::CompressedReader(std::shared_ptr<PlainAttributeReader> inner)
    : inner_(std::move(inner)) {
  const NtfsAttribute& a = inner_->attribute();
  const uint64_t cluster = inner_->clusterSize();
  // For example, 4096-byte clusters and a unit shift of 4 give 64 KiB units. The bound on cluster
  // keeps the shift from overflowing. When the bound fails, unitSize_ stays 0, reads deliver
  // nothing, and extents falls back to the plain reader.
  if (a.compressionUnit > 0 && a.compressionUnit <= lz::kMaxCompressionUnit && cluster > 0 &&
      cluster <= (lz::kMaxUnitSize >> a.compressionUnit)) {
    unitSize_ = cluster << a.compressionUnit;
  }
  uint64_t offset = 0;
  for (const Run& run : inner_->runs()) {
    runOffsets_.push_back(offset);
    offset += run.length;
  }
  runsEnd_ = offset;
}

CompressedReader::UnitLayout CompressedReader::layoutOf(uint64_t unit) const {
  UnitLayout layout;
  const std::vector<Run>& runs = inner_->runs();
  const uint64_t unitStart = unit * unitSize_;
  if (unitStart >= runsEnd_) {
    // Past the runs nothing follows, however large the data size claims to be: one hole to the
    // end, so no walk over the data costs more than the runs hold.
    layout.holeEnd = UINT64_MAX;
    return layout;
  }
  const uint64_t unitEnd = unitStart > UINT64_MAX - unitSize_ ? UINT64_MAX : unitStart + unitSize_;
  size_t r = static_cast<size_t>(
      std::upper_bound(runOffsets_.begin(), runOffsets_.end(), unitStart) - runOffsets_.begin());
  // upper_bound finds the first run starting after unitStart, and the run before it holds
  // unitStart. r == 0 is mapped to runs.size(), which skips the walk.
  r = r == 0 ? runs.size() : r - 1;  // the run holding unitStart
  uint64_t pos = unitStart;
  bool hole = false;
  while (pos < unitEnd && r < runs.size()) {
    const Run& run = runs[r];
    const uint64_t runEnd = runOffsets_[r] + run.length;
    // A run without clusters ends the unit's stored bytes. With nothing before it, the unit is a
    // hole up to the run's end. After fragments, it marks the unit as compressed, with the sparse
    // tail standing for the space saved.
    if (!run.hasClusters) {
      hole = true;
      if (layout.fragments.empty()) {
        layout.holeEnd = runEnd;
      }
      break;
    }
    const uint64_t n = std::min(unitEnd, runEnd) - pos;
    layout.fragments.push_back({run.start + (pos - runOffsets_[r]), n});
    layout.physical += n;
    pos += n;
    ++r;
  }
  if (layout.fragments.empty()) {
    layout.kind = UnitKind::kHole;
    if (!hole) {
      layout.holeEnd = UINT64_MAX;  // past the runs: nothing follows
    }
  } else {
    // For example, with 16-cluster units, 10 clusters followed by a sparse run make a compressed
    // unit, while 16 clusters with no sparse run make a stored unit.
    layout.kind = hole ? UnitKind::kCompressed : UnitKind::kStored;
  }
  return layout;
}

bool CompressedReader::decode(uint64_t unit, const UnitLayout& layout) {
  if (decodedUnit_ == unit) {
    return true;
  }
  // Cleared first, so a failed read or failed decompression never leaves a half-filled buffer
  // marked as cached.
  decodedUnit_ = UINT64_MAX;
  input_.resize(layout.physical);
  decoded_.resize(unitSize_);
  uint64_t filled = 0;
  for (const Fragment& f : layout.fragments) {
    if (inner_->volume().read(input_.data() + filled, f.length, f.start) != f.length) {
      return false;
    }
    filled += f.length;
  }
  if (!decompressUnit(input_.data(), input_.size(), decoded_.data(), decoded_.size())) {
    return false;
  }
  decodedUnit_ = unit;
  return true;
}

uint64_t CompressedReader::read(void* buffer, uint64_t length, uint64_t offset) {
  if (inner_->attribute().resident) {
    return inner_->read(buffer, length, offset);
  }
  if (buffer == nullptr || unitSize_ == 0 || offset >= size()) {
    return 0;
  }
  length = std::min(length, size() - offset);
  auto* out = static_cast<unsigned char*>(buffer);
  uint64_t delivered = 0;
  while (delivered < length) {
    const uint64_t pos = offset + delivered;
    const uint64_t unit = pos / unitSize_;
    const uint64_t into = pos % unitSize_;
    const uint64_t n = std::min(length - delivered, unitSize_ - into);
    const UnitLayout layout = layoutOf(unit);
    if (layout.kind == UnitKind::kCompressed) {
      if (!decode(unit, layout)) {
        break;
      }
      std::memcpy(out + delivered, decoded_.data() + into, n);
    } else {
      // Holes and stored units read the same through the runs.
      const uint64_t got = inner_->read(out + delivered, n, pos);
      // A short read returns what came, so the caller sees exactly how far the data is valid.
      if (got < n) {
        return delivered + got;
      }
    }
    delivered += n;
  }
  return delivered;
}

std::vector<Extent> CompressedReader::extents() const {
  std::vector<Extent> result;
  if (inner_->attribute().resident) {
    return result;
  }
  if (unitSize_ == 0) {
    return inner_->extents();
  }
  const uint64_t dataSize = size();
  uint64_t unit = 0;
  // The second test keeps unit * unitSize_ from overflowing.
  while (unit * unitSize_ < dataSize && unit <= UINT64_MAX / unitSize_ - 1) {
    const uint64_t unitStart = unit * unitSize_;
    const uint64_t logical = std::min(unitSize_, dataSize - unitStart);
    const UnitLayout layout = layoutOf(unit);
    if (layout.kind == UnitKind::kHole) {
      // Every whole unit inside the hole is a hole as well: report them as one extent.
      const uint64_t holeEnd = std::min(std::max(layout.holeEnd, unitStart + unitSize_), dataSize);
      const uint64_t units = std::max<uint64_t>(1, (holeEnd - unitStart) / unitSize_);
      const uint64_t span = std::min(units * unitSize_, dataSize - unitStart);
      // Neighbouring holes merge into one extent with start and physical length 0.
      if (!result.empty() && result.back().start == 0 && result.back().physicalLength == 0) {
        result.back().logicalLength += span;
      } else {
        result.push_back({span, 0, 0});
      }
      unit += units;
      continue;
    }
    if (layout.kind == UnitKind::kStored) {
      uint64_t left = logical;
      for (const Fragment& f : layout.fragments) {
        if (left == 0) {
          break;
        }
        const uint64_t n = std::min(left, f.length);
        result.push_back({n, f.start, n});
        left -= n;
      }
      if (left > 0) {
        result.push_back({left, 0, 0});  // data past the runs' end has no clusters
      }
    } else {
      for (size_t i = 0; i < layout.fragments.size(); ++i) {
        const bool last = i + 1 == layout.fragments.size();
        // Only the last fragment carries the unit's logical length, so the logical lengths still
        // sum to the data size while every cluster fragment is listed.
        result.push_back({last ? logical : 0, layout.fragments[i].start, layout.fragments[i].length});
      }
    }
    ++unit;
  }
  return result;
}

}  // namespace readers
}  // namespace attributes
}  // namespace ntfsparsercore
