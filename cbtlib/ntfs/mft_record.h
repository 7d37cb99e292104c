#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace ntfsparsercore {

// One MFT record, held in memory with its update sequence applied. A record that is not in use,
// or could not be read, is invalid and reads as empty. Immutable; shared by the attributes that
// were parsed from it.
class MftRecord {
 public:
  // `bytes` is the fixed-up record (empty when it could not be read).
  MftRecord(uint64_t index, std::vector<unsigned char> bytes);
  MftRecord(const MftRecord&) = delete;
  MftRecord& operator=(const MftRecord&) = delete;

  bool valid() const { return valid_; }
  bool directory() const { return directory_; }
  uint64_t index() const { return index_; }
  // Record number of the base record (0 for a base record itself).
  uint64_t baseReference() const { return baseReference_; }
  uint16_t firstAttributeOffset() const { return firstAttributeOffset_; }
  // Bytes of the record that may be read: its allocated size, cut at what was loaded.
  uint32_t allocated() const { return allocated_; }
  const unsigned char* data() const { return bytes_.data(); }

  // Copies up to `length` bytes at `position`; nothing at or beyond allocated().
  uint64_t read(void* buffer, uint64_t length, uint64_t position) const;

 private:
  uint64_t index_;
  std::vector<unsigned char> bytes_;
  bool valid_ = false;
  bool directory_ = false;
  uint16_t firstAttributeOffset_ = 0;
  uint32_t allocated_ = 0;
  uint64_t baseReference_ = 0;
};

}  // namespace ntfsparsercore
