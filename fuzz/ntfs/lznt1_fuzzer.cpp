// LZNT1 units and chunks: output must stay inside the chunk and the given buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "cbtlib/ntfs/lznt1.h"

namespace {
constexpr size_t kUnitSize = 65536;
constexpr size_t kGuard = 64;
constexpr unsigned char kGuardByte = 0xA5;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The decoder writes into the first kUnitSize bytes only; the guard after them must survive.
  std::vector<unsigned char> out(kUnitSize + kGuard, kGuardByte);
  ntfsparsercore::decompressUnit(data, size, out.data(), kUnitSize);
  for (size_t i = kUnitSize; i < out.size(); ++i) {
    if (out[i] != kGuardByte) {
      __builtin_trap();
    }
  }
  // One chunk into a buffer smaller than a chunk: capacity from the first input byte.
  if (size > 1) {
    std::vector<unsigned char> small(data[0] * 16 + 1);
    const auto chunk = ntfsparsercore::decompressChunk(data + 1, size - 1, small.data(), small.size());
    if (chunk.produced > small.size() || chunk.consumed > size - 1) {
      __builtin_trap();
    }
  }
  return 0;
}
