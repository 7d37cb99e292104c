#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cbtlib/io/source.h"

namespace ntfsparsercore {
namespace io {

// A one-window read cache in front of another source. Reads of whole aligned windows go straight
// to the inner source; everything else is served from the window, which is refilled when a read
// falls outside the bytes it validly holds. Its size is the inner source's size.
// Shares ownership of the inner source; one thread at a time.
class CacheProxy : public ISource {
 public:
  // Windows larger than this are refused by the factory (the size may come from disk structures).
  static constexpr uint64_t kMaxWindowSize = 64ull << 20;

  // `inner` must not be null and `windowSize` must be in (0, kMaxWindowSize].
  CacheProxy(std::shared_ptr<ISource> inner, uint64_t windowSize);
  CacheProxy(const CacheProxy&) = delete;
  CacheProxy& operator=(const CacheProxy&) = delete;

  uint64_t read(void* buffer, uint64_t length, uint64_t offset) override;
  uint64_t size() const override { return inner_->size(); }

  uint64_t windowSize() const { return windowSize_; }

 private:
  std::shared_ptr<ISource> inner_;
  std::vector<unsigned char> window_;  // allocated on first use
  uint64_t windowStart_ = 0;           // source offset of window_[0]
  uint64_t windowValid_ = 0;           // bytes of window_ that the last fill delivered
  uint64_t windowSize_;
};

}  // namespace io
}  // namespace ntfsparsercore
