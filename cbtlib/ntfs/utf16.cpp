/*
 * Converts between the little-endian UTF-16 names on disk, std::u16string and UTF-8. Going to
 * UTF-8 never fails: surrogate pairs are combined into one code point, and lone surrogates become
 * U+FFFD. Going from UTF-8 is strict and yields nothing for any malformed, truncated, overlong,
 * out-of-range or surrogate sequence.
 */
#include "cbtlib/ntfs/utf16.h"

#include "cbtlib/ntfs/byte_order.h"

namespace ntfsparsercore {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateEnd = 0xE000;
constexpr char32_t kSupplementaryFirst = 0x10000;
constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr unsigned kSurrogateBits = 10;
constexpr char32_t kSurrogatePayload = 0x3FF;

bool isHigh(char32_t u) { return u >= kHighSurrogateFirst && u < kLowSurrogateFirst; }
bool isLow(char32_t u) { return u >= kLowSurrogateFirst && u < kSurrogateEnd; }

// The length is chosen by range: one byte below 0x80, two below 0x800, three below 0x10000, four
// otherwise. The largest value utf16ToUtf8 can pass here is 0x10FFFF.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // For example, U+00E9 gives 0xC0|0x03 = 0xC3 and then 0x80|0x29 = 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < kSupplementaryFirst) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::u16string loadUtf16(const unsigned char* bytes, size_t units) {
  // Each unit takes two bytes, so bytes must hold 2 * units bytes.
  std::u16string text(units, u'\0');
  for (size_t i = 0; i < units; ++i) {
    text[i] = static_cast<char16_t>(loadLe16(bytes + 2 * i));
  }
  return text;
}

std::string utf16ToUtf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t u = text[i];
    // A pair is combined only when a low surrogate directly follows the high one. For example,
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (isHigh(u) && i + 1 < text.size() && isLow(text[i + 1])) {
      const char32_t low = text[++i];
      appendUtf8(out, kSupplementaryFirst + ((u - kHighSurrogateFirst) << kSurrogateBits) +
                          (low - kLowSurrogateFirst));
    } else if (isHigh(u) || isLow(u)) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, u);
    }
  }
  return out;
}

std::optional<std::u16string> utf8ToUtf16(const std::string& text) {
  std::u16string out;
  // One unit per byte is an upper bound, since every sequence yields no more units than it has
  // bytes.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    char32_t c = 0;
    size_t extra = 0;
    if (lead < 0x80) {
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      c = lead & 0x1F;
      extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      c = lead & 0x0F;
      extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
      c = lead & 0x07;
      extra = 3;
    } else {
      return std::nullopt;
    }
    // This is written as a subtraction so it cannot overflow; because i < size, the value size - i
    // - 1 cannot go below zero.
    if (text.size() - i - 1 < extra) {
      return std::nullopt;
    }
    for (size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        return std::nullopt;
      }
      c = (c << 6) | (next & 0x3F);
    }
    // This rejects overlong forms, such as C0 80, which decodes to 0 although two bytes need at
    // least 0x80. It also rejects values beyond 0x10FFFF and encoded surrogates D800–DFFF.
    static constexpr char32_t kMinForLength[] = {0, 0x80, 0x800, kSupplementaryFirst};
    if (c < kMinForLength[extra] || c > kMaxCodePoint || (c >= kHighSurrogateFirst && c < kSurrogateEnd)) {
      return std::nullopt;
    }
    // For example, 0x1F600 - 0x10000 = 0xF600, which splits into 0xD800 + 0x3D and 0xDC00 + 0x200.
    if (c >= kSupplementaryFirst) {
      c -= kSupplementaryFirst;
      out += static_cast<char16_t>(kHighSurrogateFirst + (c >> kSurrogateBits));
      out += static_cast<char16_t>(kLowSurrogateFirst + (c & kSurrogatePayload));
    } else {
      out += static_cast<char16_t>(c);
    }
    i += extra + 1;
  }
  return out;
}

}  // namespace ntfsparsercore
