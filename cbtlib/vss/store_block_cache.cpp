/*
 * Serves reads through a few cached store blocks that are replaced least recently used first.
 * read() splits a request at block boundaries and asks blockAt() for each block. blockAt() returns
 * a cached block or fills a slot from the inner source, taking buffers from StoreBlockStock;
 * release() gives those buffers back.
 */
#include "cbtlib/vss/store_block_cache.h"

#include <algorithm>
#include <cstring>

#include "cbtlib/vss/store_block_stock.h"
#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace vss {

StoreBlockCache::StoreBlockCache(std::shared_ptr<ntfsparsercore::io::ISource> inner)
    : inner_(std::move(inner)) {}

StoreBlockCache::~StoreBlockCache() { release(); }

const StoreBlockCache::Block& StoreBlockCache::blockAt(uint64_t start) {
  // clock_ rises on every lookup, so lastUse orders the blocks by their last access.
  ++clock_;
  for (Block& b : blocks_) {
    if (b.start == start) {
      b.lastUse = clock_;
      return b;
    }
  }
  Block* slot = nullptr;
  // Until kBlocks slots exist, each new slot gets a buffer. After that, the slot with the smallest
  // lastUse is overwritten in place and keeps its buffer.
  if (blocks_.size() < kBlocks) {
    blocks_.emplace_back();
    slot = &blocks_.back();
    slot->bytes = StoreBlockStock::Take();
  } else {
    slot = &*std::min_element(blocks_.begin(), blocks_.end(),
                              [](const Block& a, const Block& b) { return a.lastUse < b.lastUse; });
  }
  slot->start = start;
  slot->lastUse = clock_;
  // valid may be less than a full block. A short block stays cached as it is and is not read again
  // while it remains.
  slot->valid = inner_->read(slot->bytes.data(), layout::kStoreBlockSize, start);
  return *slot;
}

void StoreBlockCache::release() {
  for (Block& b : blocks_) {
    StoreBlockStock::Give(std::move(b.bytes));
  }
  // Swapping with an empty vector also frees the vector's own storage.
  std::vector<Block>().swap(blocks_);
}

uint64_t StoreBlockCache::read(void* buffer, uint64_t length, uint64_t offset) {
  if (buffer == nullptr || !inner_) {
    return 0;
  }
  auto* out = static_cast<unsigned char*>(buffer);
  uint64_t done = 0;
  while (done < length) {
    const uint64_t p = offset + done;
    if (p < offset) {
      break;  // position wrapped past the end of the address space
    }
    // For example, with 16 KiB blocks, offset 20000 lies 3616 bytes into the block that starts at
    // 16384.
    const uint64_t inBlock = p % layout::kStoreBlockSize;
    const Block& b = blockAt(p - inBlock);
    if (inBlock >= b.valid) {
      break;
    }
    const uint64_t n = std::min(length - done, b.valid - inBlock);
    std::memcpy(out + done, b.bytes.data() + inBlock, static_cast<size_t>(n));
    done += n;
    // A short block ends the request early, and read returns only the bytes delivered up to that
    // point.
    if (b.valid < layout::kStoreBlockSize) {
      break;  // the inner source has nothing more here
    }
  }
  return done;
}

}  // namespace vss
}  // namespace trevincore
