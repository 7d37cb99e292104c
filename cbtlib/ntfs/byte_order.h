#pragma once

#include <cstddef>
#include <cstdint>

// Little-endian loads from on-disk bytes. The caller has checked that the bytes lie in its buffer.
namespace ntfsparsercore {

inline uint64_t loadLe(const unsigned char* p, size_t width) {
  uint64_t value = 0;
  for (size_t i = width; i > 0; --i) {
    value = (value << 8) | p[i - 1];
  }
  return value;
}

inline uint16_t loadLe16(const unsigned char* p) { return static_cast<uint16_t>(loadLe(p, 2)); }
inline uint32_t loadLe32(const unsigned char* p) { return static_cast<uint32_t>(loadLe(p, 4)); }
inline uint64_t loadLe64(const unsigned char* p) { return loadLe(p, 8); }

}  // namespace ntfsparsercore
