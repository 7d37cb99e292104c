#pragma once

#include <cstdint>
#include <memory>

#include "warden/engine/backup/block_map_source.h"
#include "warden/engine/compact_bitmap.h"

// A loaded map, never changed once handed out. It answers as BitmapContext does (the same
// lookups, the same log line for a range past its end, the same regranulation), but keeps its
// bits compact: a mostly empty volume of many terabytes costs kilobytes, not the 32 MiB per TiB
// of one bit per 4 KiB cluster.
class CompactBlockMap : public BlockMap {
 public:
  CompactBlockMap(CompactBitmap bits, uint64_t granularity)
      : bits_(std::move(bits)), granularity_(granularity) {}

  bool checkBlock(uint64_t offset, uint64_t length) const override;
  uint64_t granularity() const override { return granularity_; }
  uint64_t byteCount() const override { return bits_.byteCount(); }
  bool nextSetRun(uint64_t from, uint64_t* first, uint64_t* end) const override;
  std::shared_ptr<const BlockMap> regranulated(uint64_t granularity) const override;
  // Heap bytes the map holds.
  size_t memoryBytes() const { return bits_.memoryBytes(); }

 private:
  CompactBitmap bits_;
  uint64_t granularity_;
};
