#pragma once

#include <cstdint>
#include <memory>

#include "cbtlib/vss/store_layout.h"
#include "cbtlib/vss/vss_record.h"

namespace trevincore {
namespace vss {

// One entry of a store's block list.
struct BlockDescriptor {
  uint64_t originalOffset = 0;  // volume offset of the 16 KiB block whose old contents are kept
  uint64_t relativeOffset = 0;  // for a forwarder: the block whose contents this one has
  uint64_t storeOffset = 0;     // where the kept contents lie on the storage volume
  uint32_t flags = 0;
  uint32_t allocationBitmap = 0;
};

// Reads a block-list record one descriptor after the other, until a read comes back short.
// Descriptors are read from the record a batch at a time (a list runs to thousands of them);
// where a batch cannot be read whole, one at a time, so a list ends where its first unreadable
// descriptor lies.
class BlockListReader {
 public:
  static constexpr size_t kBatch = 64;

  explicit BlockListReader(std::shared_ptr<VssRecord> record) : record_(std::move(record)) {}

  // False at the end of the list.
  bool next(BlockDescriptor* out);

 private:
  bool refill();

  std::shared_ptr<VssRecord> record_;
  uint64_t position_ = 0;  // where the descriptor after the batch lies
  unsigned char batch_[kBatch * layout::kDescriptorSize];
  size_t batched_ = 0;
  size_t taken_ = 0;
};

}  // namespace vss
}  // namespace trevincore
