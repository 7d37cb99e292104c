/*
 * Decompresses a piece's LZ4 block into a new buffer of the expected length, and swaps that
 * storage into the piece only when exactly that many bytes come out.
 */
#include "warden/engine/restore/piece_decompress.h"

#include <lz4.h>

#include <limits>
#include <utility>

namespace {

constexpr int kNoData = -1;

void swapStorage(PObject::buffer_type& a, PObject::buffer_type& b) {
  std::swap(a.data, b.data);
  std::swap(a.data_length, b.data_length);
  std::swap(a.data_cap, b.data_cap);
}

}  // namespace

int decompressPiece(PObject& file, uint64_t length, int* decoded) {
  *decoded = kNoData;
  const PObject::buffer_type& source = static_cast<const PObject&>(file)["buffer"].asBuffer();
  // LZ4 takes both sizes as int, so either size above INT_MAX is refused before the casts.
  if (length > static_cast<uint64_t>(std::numeric_limits<int>::max()) ||
      source.data_length > static_cast<uint32_t>(std::numeric_limits<int>::max())) {
    return -1;
  }
  PObject::buffer_type target;
  // One spare byte keeps the storage real for a piece of length 0.
  if (target.realloc_data(static_cast<unsigned>(length) + 1) != 0) return -1;
  *decoded = LZ4_decompress_safe(source.data, target.data, static_cast<int>(source.data_length),
                                 static_cast<int>(length));
  // A short result, such as 90 bytes for a length of 100, fails just as a malformed block does.
  if (*decoded < 0 || static_cast<uint64_t>(*decoded) != length) return -1;
  target.data_length = static_cast<uint32_t>(length);
  swapStorage(file["buffer"].asBuffer(), target);
  return 0;
}
