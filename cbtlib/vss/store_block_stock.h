#pragma once

#include <cstddef>
#include <vector>

namespace trevincore {
namespace vss {

// Spare store-block buffers of the calling thread. Every Init reads its store blocks through
// short-lived caches; their buffers go back here instead of to the allocator, so the next Init
// on the thread fills the same memory again rather than fresh pages, whose first touch costs more
// than reading the block. At most kMaxSpare buffers are kept per thread, freed when it ends.
class StoreBlockStock {
 public:
  // Two volumes' worth of block caches (the volume and the one holding its storage).
  static constexpr size_t kMaxSpare = 8;

  // A buffer of one store block's size; its bytes are whatever it last held.
  static std::vector<unsigned char> Take();
  // Keeps `buffer` for a later Take when it is a store block's size and the stock has room.
  static void Give(std::vector<unsigned char> buffer);
};

}  // namespace vss
}  // namespace trevincore
