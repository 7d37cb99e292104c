#include "cbtlib/core/changed_map.h"

namespace trevincore {
namespace {

uint64_t blocksIn(uint64_t volumeSize, uint64_t blockSize) {
  return volumeSize / blockSize + (volumeSize % blockSize != 0 ? 1 : 0);
}

}  // namespace

ChangedMap::ChangedMap(std::shared_ptr<const BitMap> built, uint64_t granularity,
                       uint64_t blockSize, uint64_t volumeSize)
    : built_(std::move(built)),
      granularity_(granularity),
      blockSize_(blockSize),
      volumeSize_(volumeSize) {}

ChangedMap::ChangedMap(std::shared_ptr<BitMap> atBlockSize)
    : atBlockSize_(std::move(atBlockSize)) {}

uint64_t ChangedMap::byteCount() const {
  if (atBlockSize_) {
    return atBlockSize_->byteCount();
  }
  return BitMap::RescaledBytes(built_->byteCount(), granularity_, blockSize_);
}

void ChangedMap::copyTo(void* buffer) const {
  if (atBlockSize_) {
    atBlockSize_->copyTo(buffer);
    return;
  }
  auto* out = static_cast<unsigned char*>(buffer);
  const uint64_t bytes = byteCount();
  built_->rescaleInto(granularity_, blockSize_, out, bytes);
  BitMap::ClearFrom(out, bytes, blocksIn(volumeSize_, blockSize_));
}

const std::shared_ptr<BitMap>& ChangedMap::atBlockSize() {
  if (!atBlockSize_) {
    auto map = std::make_shared<BitMap>(byteCount());
    copyTo(map->data());
    atBlockSize_ = std::move(map);
    built_.reset();
  }
  return atBlockSize_;
}

}  // namespace trevincore
