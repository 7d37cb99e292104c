#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cbtlib/io/source.h"

namespace trevincore {
namespace vss {

// A store record: a chain of 16 KiB store blocks on a volume, read as one byte stream of the
// blocks' data parts (position 0 is the first data byte of the first block).
// A block whose header is unreadable, not a store block, or placed elsewhere than where it was
// read, empties the whole record; a block offset seen twice ends the chain. Blocks must lie
// inside the source. Shares the source; one thread at a time.
class VssRecord {
 public:
  VssRecord(std::shared_ptr<ntfsparsercore::io::ISource> source, uint64_t startOffset);
  virtual ~VssRecord() = default;
  VssRecord(const VssRecord&) = delete;
  VssRecord& operator=(const VssRecord&) = delete;

  // `length` when all bytes were delivered, else 0 (bytes already copied stay in the buffer).
  virtual uint64_t read(void* buffer, uint64_t length, uint64_t position);

  const std::vector<uint64_t>& blocks() const { return blocks_; }
  uint32_t recordType() const { return recordType_; }
  // Data bytes the chain holds.
  uint64_t dataSize() const;

 private:
  std::shared_ptr<ntfsparsercore::io::ISource> source_;
  std::vector<uint64_t> blocks_;
  uint32_t recordType_ = 0;
};

}  // namespace vss
}  // namespace trevincore
