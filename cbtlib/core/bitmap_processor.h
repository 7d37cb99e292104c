#pragma once

#include <memory>

#include "cbtlib/core/bitmap.h"
#include "common/blocks/block_set.h"
#include "cbtlib/vss/snapshot.h"
#include "cbtlib/vss/vss_volume.h"

namespace trevincore {

// Derives, from the stores' allocation bitmaps (16 KiB per bit), the blocks that changed between
// the first and the last snapshot of a range and the blocks whose contents may be compared:
//   two snapshots:            changed = first's AND NOT last's, compare = NOT first's
//   one, with a previous map: changed = previous AND NOT current, compare = NOT previous
//   one, without:             changed = NOT current, no compare bits
// Both are sets over the last snapshot's volume; bits past each volume's end stay clear. The
// bitmaps are read a piece at a time, so a large volume whose sets are few runs costs little.
class BitMapProcessor {
 public:
  // `first` may be null (a single snapshot).
  BitMapProcessor(const vss::VssVolume& diffArea, const vss::Snapshot* first,
                  const vss::Snapshot& last);
  BitMapProcessor(const BitMapProcessor&) = delete;
  BitMapProcessor& operator=(const BitMapProcessor&) = delete;

  // Sets in `target` every block of the changed set (bits past the target's end are dropped).
  void markChanged(BitMap& target);
  // The same for the compare set; nothing when there is none.
  void markCompare(BitMap& target);
  // The sets, handed over; the compare set is empty when there is none.
  std::unique_ptr<blocks::BlockSet> takeChanged();
  std::unique_ptr<blocks::BlockSet> takeCompare();

 private:
  uint64_t bytes_ = 0;  // of either set's bit form
  std::unique_ptr<blocks::BlockSet> changed_;
  std::unique_ptr<blocks::BlockSet> compare_;
};

}  // namespace trevincore
