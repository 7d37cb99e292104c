/*
 * Serves reads from an owned byte vector through ISource and counts every call to read. bytes()
 * lets a test change the data after the source is made.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "cbtlib/io/source.h"

namespace ntfstest {

// A byte source over bytes in memory; counts its reads.
class MemorySource : public ntfsparsercore::io::ISource {
 public:
  explicit MemorySource(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

  // Copies at most the bytes left past offset. A null buffer, or an offset at or past the end,
  // gives 0, but the call is still counted.
  uint64_t read(void* buffer, uint64_t length, uint64_t offset) override {
    ++reads_;
    if (buffer == nullptr || offset >= bytes_.size()) {
      return 0;
    }
    const uint64_t n = std::min<uint64_t>(length, bytes_.size() - offset);
    std::memcpy(buffer, bytes_.data() + offset, n);
    return n;
  }
  uint64_t size() const override { return bytes_.size(); }

  std::vector<unsigned char>& bytes() { return bytes_; }
  int reads() const { return reads_; }

 private:
  std::vector<unsigned char> bytes_;
  int reads_ = 0;
};

}  // namespace ntfstest
