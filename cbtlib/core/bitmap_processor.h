#pragma once

#include <memory>

#include "cbtlib/core/bitmap.h"
#include "cbtlib/vss/snapshot.h"
#include "cbtlib/vss/vss_volume.h"

namespace trevincore {

// Derives, from the stores' allocation bitmaps (16 KiB per bit), the blocks that changed between
// the first and the last snapshot of a range and the blocks whose contents may be compared:
//   two snapshots:            changed = first's AND NOT last's, compare = NOT first's
//   one, with a previous map: changed = previous AND NOT current, compare = NOT previous
//   one, without:             changed = NOT current, no compare bits
// Bits past each volume's end stay clear.
class BitMapProcessor {
 public:
  // `first` may be null (a single snapshot).
  BitMapProcessor(const vss::VssVolume& diffArea, const vss::Snapshot* first,
                  const vss::Snapshot& last);
  virtual ~BitMapProcessor() = default;
  BitMapProcessor(const BitMapProcessor&) = delete;
  BitMapProcessor& operator=(const BitMapProcessor&) = delete;

  // Sets in `target` every bit set in `changed` (bits past the target's end are dropped).
  virtual void markChanged(BitMap& target) const;
  // The same for `compare`; nothing when there is no compare bitmap.
  virtual void markCompare(BitMap& target) const;
  // What marking a clear map of `byteCount` bytes would give, without a second map: the
  // processor hands its own over and keeps none (a clear map when it has no compare bitmap).
  std::unique_ptr<BitMap> takeChanged(uint64_t byteCount);
  std::unique_ptr<BitMap> takeCompare(uint64_t byteCount);

 private:
  std::unique_ptr<BitMap> changed_;
  std::unique_ptr<BitMap> compare_;
};

}  // namespace trevincore
