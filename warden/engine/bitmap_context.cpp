/*
 * Tells whether a byte range touches a set bit, with bit i covering bytes from i times
 * m_granularity, low bit first in each byte. It rebuilds the map at another granularity by asking
 * that of each new block.
 */
#include "warden/engine/bitmap_context.h"

#include "warden/log/log.h"

namespace {
constexpr const char kComponent[] = "bitmap_context";
constexpr uint64_t kBitsPerByte = 8;
}  // namespace

bool BitmapContext::checkBlock(uint64_t offset, uint64_t length) const {
  const uint64_t bit_count = m_bits.size() * kBitsPerByte;
  // A map without a granularity covers nothing, so every range reaches past it.
  const uint64_t end = m_granularity == 0 ? bit_count + 1
                                          : (offset + length + m_granularity - 1) / m_granularity;
  if (end > bit_count) {
    WLOG_INFO(kComponent, "request block %llu %llu is greater than that in bitmap (length %d)\n",
              static_cast<unsigned long long>(offset), static_cast<unsigned long long>(length),
              static_cast<int>(m_bits.size()));
    return true;
  }
  for (uint64_t bit = offset / m_granularity; bit < end; ++bit) {
    if ((m_bits[bit / kBitsPerByte] >> (bit % kBitsPerByte)) & 1) return true;
  }
  return false;
}

void BitmapContext::regranulate(uint64_t granularity) {
  if (granularity == 0) return;
  // The new byte count rounds the old coverage up: 2 bytes at 4096, regranulated to 8192, give 1
  // byte, and each new bit is set when either old bit under it is set.
  const uint64_t bytes = (m_bits.size() * m_granularity + granularity - 1) / granularity;
  std::vector<uint8_t> bits(static_cast<size_t>(bytes), 0);
  for (uint64_t bit = 0; bit < bytes * kBitsPerByte; ++bit) {
    if (checkBlock(bit * granularity, granularity)) {
      bits[bit / kBitsPerByte] |= static_cast<uint8_t>(1u << (bit % kBitsPerByte));
    }
  }
  // Swapped only after the loop, since checkBlock still reads the old bits and granularity.
  m_bits = std::move(bits);
  m_granularity = granularity;
}
