#include "cbtlib/vss/guid.h"

#include <cstring>

namespace trevincore {
namespace vss {
namespace {
constexpr size_t kTextLength = 36;
// Byte order of the text: Data1, Data2 and Data3 are stored little-endian.
constexpr int kTextOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool IsZero(const Guid& guid) {
  for (unsigned char b : guid) {
    if (b != 0) {
      return false;
    }
  }
  return true;
}

std::string IdentifierText(const Guid& g) {
  // Written digit by digit: every Init formats a dozen identifiers, and a formatted print of one
  // costs more than the comparison it is made for.
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(kTextLength, '-');
  size_t pos = 0;
  for (int i = 0; i < 16; ++i) {
    if (pos == 8 || pos == 13 || pos == 18 || pos == 23) {
      ++pos;
    }
    const unsigned char b = g[kTextOrder[i]];
    text[pos] = kDigits[b >> 4];
    text[pos + 1] = kDigits[b & 0x0F];
    pos += 2;
  }
  return text;
}

bool ParseIdentifierText(const std::string& text, Guid* out) {
  if (text.size() != kTextLength) {
    return false;
  }
  Guid guid{};
  size_t pos = 0;
  for (int i = 0; i < 16; ++i) {
    if (pos == 8 || pos == 13 || pos == 18 || pos == 23) {
      if (text[pos] != '-') {
        return false;
      }
      ++pos;
    }
    const int hi = hexValue(text[pos]);
    const int lo = hexValue(text[pos + 1]);
    if (hi < 0 || lo < 0) {
      return false;
    }
    guid[kTextOrder[i]] = static_cast<unsigned char>(hi * 16 + lo);
    pos += 2;
  }
  *out = guid;
  return true;
}

Guid LoadGuid(const unsigned char* at) {
  Guid guid;
  std::memcpy(guid.data(), at, guid.size());
  return guid;
}

}  // namespace vss
}  // namespace trevincore
