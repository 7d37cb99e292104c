/*
 * Checks a fixed-up record once, at construction, and caches its header fields. Any failed check
 * clears the bytes, so an invalid record has allocated() 0 and read() gives nothing.
 */
#include "cbtlib/ntfs/mft_record.h"

#include <algorithm>
#include <cstring>

#include "cbtlib/ntfs/byte_order.h"
#include "cbtlib/ntfs/layout/mft_record.h"

namespace ntfsparsercore {

namespace rec = layout::record;

MftRecord::MftRecord(uint64_t index, std::vector<unsigned char> bytes)
    : index_(index), bytes_(std::move(bytes)) {
  if (bytes_.size() < rec::kHeaderSize) {
    bytes_.clear();
    return;
  }
  const uint16_t flags = loadLe16(bytes_.data() + rec::kFlagsOffset);
  if ((flags & rec::kFlagInUse) == 0) {
    bytes_.clear();
    return;
  }
  const uint32_t allocated = loadLe32(bytes_.data() + rec::kBytesAllocatedOffset);
  // The allocated size is cut to what was loaded: a header claiming 4096 bytes with 1024 loaded
  // gives 1024, so data() and read() stay inside the buffer.
  allocated_ = static_cast<uint32_t>(std::min<uint64_t>(allocated, bytes_.size()));
  firstAttributeOffset_ = loadLe16(bytes_.data() + rec::kFirstAttributeOffset);
  // The first attribute must lie past the header minimum and inside the allocated bytes; otherwise
  // attribute parsing would start outside the record.
  if (firstAttributeOffset_ < rec::kMinFirstAttributeOffset || firstAttributeOffset_ >= allocated_) {
    bytes_.clear();
    allocated_ = 0;
    firstAttributeOffset_ = 0;
    return;
  }
  valid_ = true;
  directory_ = (flags & rec::kFlagDirectory) != 0;
  baseReference_ = rec::recordNumber(loadLe64(bytes_.data() + rec::kBaseReferenceOffset));
}

uint64_t MftRecord::read(void* buffer, uint64_t length, uint64_t position) const {
  if (buffer == nullptr || position >= allocated_) {
    return 0;
  }
  // For allocated 1024, position 1000 and length 100, this copies 24 bytes.
  const uint64_t n = std::min<uint64_t>(length, allocated_ - position);
  std::memcpy(buffer, bytes_.data() + position, n);
  return n;
}

}  // namespace ntfsparsercore
