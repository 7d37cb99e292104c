#include "cbtlib/io/cache_proxy.h"

#include <algorithm>
#include <cstring>

namespace ntfsparsercore {
namespace io {

CacheProxy::CacheProxy(std::shared_ptr<ISource> inner, uint64_t windowSize)
    : inner_(std::move(inner)), windowSize_(windowSize) {}

uint64_t CacheProxy::read(void* buffer, uint64_t length, uint64_t offset) {
  if (buffer == nullptr || !inner_ || windowSize_ == 0) {
    return 0;
  }
  auto* out = static_cast<unsigned char*>(buffer);
  uint64_t done = 0;
  while (done < length) {
    const uint64_t p = offset + done;
    if (p < offset) {
      break;  // position wrapped past the end of the address space
    }
    const uint64_t e = p % windowSize_;
    const uint64_t remaining = length - done;
    if (e == 0 && remaining >= windowSize_) {
      const uint64_t got = inner_->read(out + done, windowSize_, p);
      if (got == 0) {
        break;
      }
      done += got;
      continue;
    }

    if (window_.empty()) {
      window_.assign(windowSize_, 0);
      windowValid_ = 0;
    }
    bool shortFill = false;
    // Only the bytes the last fill delivered count as cached; a position past them is a miss,
    // so a short fill never serves stale or never-read bytes.
    if (p < windowStart_ || p - windowStart_ >= windowValid_) {
      windowStart_ = p - e;
      windowValid_ = inner_->read(window_.data(), windowSize_, windowStart_);
      shortFill = windowValid_ < windowSize_;
      if (e >= windowValid_) {
        break;
      }
    }
    const uint64_t n = std::min(remaining, windowStart_ + windowValid_ - p);
    std::memcpy(out + done, window_.data() + (p - windowStart_), static_cast<size_t>(n));
    done += n;
    if (shortFill) {
      break;  // the inner source has nothing more here right now
    }
  }
  return done;
}

}  // namespace io
}  // namespace ntfsparsercore
