/*
 * Keeps a per-thread pool of store-block buffers: Take returns the most recently given buffer, or
 * a new zero-filled one when the pool is empty, and Give puts a buffer back.
 */
#include "cbtlib/vss/store_block_stock.h"

#include <utility>

#include "cbtlib/vss/store_layout.h"

namespace trevincore {
namespace vss {
namespace {

std::vector<std::vector<unsigned char>>& spare() {
  // thread_local, so each thread has its own pool and needs no locking.
  thread_local std::vector<std::vector<unsigned char>> buffers;
  return buffers;
}

}  // namespace

std::vector<unsigned char> StoreBlockStock::Take() {
  auto& buffers = spare();
  if (buffers.empty()) {
    return std::vector<unsigned char>(layout::kStoreBlockSize);
  }
  std::vector<unsigned char> buffer = std::move(buffers.back());
  buffers.pop_back();
  return buffer;
}

void StoreBlockStock::Give(std::vector<unsigned char> buffer) {
  auto& buffers = spare();
  // The size check means Take only ever returns buffers of exactly kStoreBlockSize bytes; a buffer
  // that fails either test is freed when it goes out of scope.
  if (buffer.size() == layout::kStoreBlockSize && buffers.size() < kMaxSpare) {
    buffers.push_back(std::move(buffer));
  }
}

}  // namespace vss
}  // namespace trevincore
