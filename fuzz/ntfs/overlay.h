#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ntfsfuzz {

// XORs the input over a valid template: an empty or all-zero input keeps the template intact,
// any other input flips the bytes it covers; input past the template is appended.
inline std::vector<unsigned char> overlay(std::vector<unsigned char> base, const uint8_t* data,
                                          size_t size) {
  for (size_t i = 0; i < size; ++i) {
    if (i < base.size()) {
      base[i] ^= data[i];
    } else {
      base.push_back(data[i]);
    }
  }
  return base;
}

}  // namespace ntfsfuzz
