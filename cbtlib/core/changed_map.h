#pragma once

#include <cstdint>
#include <memory>

#include "cbtlib/core/bitmap.h"

namespace trevincore {

// The changed-block map of a handle. Built at a coarser granularity (a store's 16 KiB), it is
// rescaled to the caller's block size only when that map is needed whole: a copy to the caller
// goes straight into the caller's buffer, so Init touches no memory for the larger map.
// Bits past the volume's end are never set. Shared by a block processor and its copies (what one
// clears, all see); one thread at a time.
class ChangedMap {
 public:
  // `built` holds one bit per `granularity` bytes of a volume of `volumeSize` bytes.
  ChangedMap(std::shared_ptr<const BitMap> built, uint64_t granularity, uint64_t blockSize,
             uint64_t volumeSize);
  // A map already at the block size.
  explicit ChangedMap(std::shared_ptr<BitMap> atBlockSize);
  ChangedMap(const ChangedMap&) = delete;
  ChangedMap& operator=(const ChangedMap&) = delete;

  // Bytes of the map at the block size.
  uint64_t byteCount() const;
  // Writes those bytes to `buffer`, which must hold byteCount() bytes.
  void copyTo(void* buffer) const;
  // The map at the block size, made on first use; never null.
  const std::shared_ptr<BitMap>& atBlockSize();

 private:
  std::shared_ptr<const BitMap> built_;  // null once atBlockSize_ is made
  uint64_t granularity_ = 0;
  uint64_t blockSize_ = 0;
  uint64_t volumeSize_ = 0;
  std::shared_ptr<BitMap> atBlockSize_;
};

}  // namespace trevincore
