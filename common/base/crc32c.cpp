/*
 * Computes CRC-32C one byte at a time with a 256-entry lookup table. The table is built once, on
 * the first call. The running value is inverted on entry and on exit, so a result passed back in
 * as `crc` resumes where the previous call stopped.
 */
#include "common/base/crc32c.h"

#include <array>

namespace {

constexpr uint32_t kPolynomial = 0x82F63B78u;
constexpr int kTableSize = 256;
constexpr int kBitsPerByte = 8;

std::array<uint32_t, kTableSize> MakeTable() {
  std::array<uint32_t, kTableSize> table{};
  for (int i = 0; i < kTableSize; ++i) {
    uint32_t value = static_cast<uint32_t>(i);
    // Eight shifts take the byte through the reflected polynomial, one bit per shift.
    for (int bit = 0; bit < kBitsPerByte; ++bit) value = (value & 1u) != 0 ? (value >> 1) ^ kPolynomial : value >> 1;
    table[static_cast<size_t>(i)] = value;
  }
  return table;
}

}  // namespace

uint32_t Crc32c(const void* data, size_t size, uint32_t crc) {
  static const std::array<uint32_t, kTableSize> table = MakeTable();
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  // Undoes the final inversion of a chained result; with the default 0 this starts from all ones.
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> kBitsPerByte);
  return ~crc;
}
