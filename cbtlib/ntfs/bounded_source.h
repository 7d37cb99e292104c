#pragma once

#include <cstdint>
#include <memory>

#include "cbtlib/io/source.h"

namespace ntfsparsercore {

// The first `size` bytes of another source: reads at or past the end deliver nothing, reads
// that cross it are cut there. Shares the inner source.
class BoundedSource : public io::ISource {
 public:
  BoundedSource(std::shared_ptr<io::ISource> inner, uint64_t size)
      : inner_(std::move(inner)), size_(size) {}

  uint64_t read(void* buffer, uint64_t length, uint64_t offset) override {
    if (!inner_ || buffer == nullptr || offset >= size_) {
      return 0;
    }
    return inner_->read(buffer, length < size_ - offset ? length : size_ - offset, offset);
  }
  uint64_t size() const override { return size_; }

 private:
  std::shared_ptr<io::ISource> inner_;
  uint64_t size_;
};

}  // namespace ntfsparsercore
