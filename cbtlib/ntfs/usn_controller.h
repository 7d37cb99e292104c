#pragma once

#include <cstdint>
#include <vector>

#include "cbtlib/io/source.h"

namespace ntfsparsercore {

// One multi-sector structure (an MFT record or an index block) read whole from a source, with
// its update sequence applied: the last two bytes of every 512-byte stride are put back from the
// update sequence array. The structure is valid when all of it could be read, its magic is the
// expected one and its update sequence array lies inside it; an invalid one holds no bytes.
// Owns its bytes; does not keep the source.
class UsnController {
 public:
  UsnController(io::ISource& source, uint64_t offset, uint32_t size, uint32_t expectedMagic);

  bool valid() const { return !bytes_.empty(); }
  // The magic as read (0 when the first bytes could not be read).
  uint32_t magic() const { return magic_; }
  const std::vector<unsigned char>& bytes() const { return bytes_; }
  std::vector<unsigned char> takeBytes() { return std::move(bytes_); }

  // Copies up to `length` bytes at `position` of the fixed-up structure; bytes delivered.
  uint64_t read(void* buffer, uint64_t length, uint64_t position) const;

 private:
  uint32_t magic_ = 0;
  std::vector<unsigned char> bytes_;
};

}  // namespace ntfsparsercore
