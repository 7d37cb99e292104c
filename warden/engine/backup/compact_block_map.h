#pragma once

#include <cstdint>
#include <memory>

#include "common/blocks/block_set.h"
#include "warden/engine/backup/block_map_source.h"

// A loaded map, never changed once handed out. It answers the read stage's and the estimates'
// lookups (a range past its end counts as set and is logged), and keeps its bits compact: a
// mostly empty volume of many terabytes costs kilobytes, not the 32 MiB per TiB of one bit per
// 4 KiB cluster.
class CompactBlockMap : public BlockMap {
 public:
  CompactBlockMap(blocks::BlockSet bits, uint64_t granularity)
      : bits_(std::move(bits)), granularity_(granularity) {}

  bool checkBlock(uint64_t offset, uint64_t length) const override;
  uint64_t granularity() const override { return granularity_; }
  uint64_t byteCount() const override { return bits_.byteCount(); }
  bool nextSetRun(uint64_t from, uint64_t* first, uint64_t* end) const override;
  std::shared_ptr<const BlockMap> regranulated(uint64_t granularity) const override;
  size_t memoryBytes() const override { return bits_.memoryBytes(); }

 private:
  blocks::BlockSet bits_;
  uint64_t granularity_;
};
