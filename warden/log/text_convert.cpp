/*
 * Converts text between wide strings, UTF-8 and UTF-16 through code points: each unit or byte
 * sequence is decoded to one code point, checked with isScalarValue, and encoded again by
 * appendUtf8 or split into a surrogate pair. Each conversion stops at the first NUL and returns an
 * empty result at the first invalid value, never a partial text. utf8ToUtf16 decodes through
 * utf8ToWide, so it shares that function's checks and failures.
 */
#include "warden/log/text_convert.h"

#include <cstdint>

namespace {

constexpr uint32_t kMaxCodePoint = 0x10FFFF;
constexpr uint32_t kSurrogateFirst = 0xD800;
constexpr uint32_t kSurrogateLast = 0xDFFF;
// The largest code point for one, two and three UTF-8 bytes; each picks a length in appendUtf8
// and, plus one, the overlong limit in decodeLead.
constexpr uint32_t kMaxOneByte = 0x7F;
constexpr uint32_t kMaxTwoBytes = 0x7FF;
constexpr uint32_t kMaxThreeBytes = 0xFFFF;
constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuationTag = 0x80;
constexpr unsigned char kPayloadMask = 0x3F;
constexpr int kPayloadBits = 6;

bool isScalarValue(uint32_t cp) {
  return cp <= kMaxCodePoint && (cp < kSurrogateFirst || cp > kSurrogateLast);
}

// Takes the shortest form for cp, which callers have already checked; U+00E9 is above 0x7F and
// within 0x7FF, so two bytes: 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
void appendUtf8(std::string* out, uint32_t cp) {
  if (cp <= kMaxOneByte) {
    out->push_back(static_cast<char>(cp));
  } else if (cp <= kMaxTwoBytes) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(kContinuationTag | (cp & kPayloadMask)));
  } else if (cp <= kMaxThreeBytes) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(kContinuationTag | ((cp >> 6) & kPayloadMask)));
    out->push_back(static_cast<char>(kContinuationTag | (cp & kPayloadMask)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(kContinuationTag | ((cp >> 12) & kPayloadMask)));
    out->push_back(static_cast<char>(kContinuationTag | ((cp >> 6) & kPayloadMask)));
    out->push_back(static_cast<char>(kContinuationTag | (cp & kPayloadMask)));
  }
}

// Lead byte: how many continuation bytes follow, the payload bits it carries and the
// smallest code point that sequence length may encode (anything lower is an overlong form).
struct LeadByte {
  int extra;
  uint32_t bits;
  uint32_t minimum;
};

// Sorts by the high bits; a continuation byte (0x80..0xBF) or 0xF8..0xFF in lead position returns
// false.
bool decodeLead(unsigned char c, LeadByte* lead) {
  if (c < 0x80) {
    *lead = {0, c, 0};
  } else if ((c & 0xE0) == 0xC0) {
    *lead = {1, static_cast<uint32_t>(c & 0x1F), kMaxOneByte + 1};
  } else if ((c & 0xF0) == 0xE0) {
    *lead = {2, static_cast<uint32_t>(c & 0x0F), kMaxTwoBytes + 1};
  } else if ((c & 0xF8) == 0xF0) {
    *lead = {3, static_cast<uint32_t>(c & 0x07), kMaxThreeBytes + 1};
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::string wideToUtf8(const std::wstring& w) {
  std::string out;
  for (wchar_t wc : w) {
    if (wc == L'\0') break;
    uint32_t cp = static_cast<uint32_t>(wc);
    if (!isScalarValue(cp)) return std::string();
    appendUtf8(&out, cp);
  }
  return out;
}

std::wstring utf8ToWide(const std::string& s) {
  std::wstring out;
  size_t i = 0;
  const size_t n = s.size();
  while (i < n && s[i] != '\0') {
    LeadByte lead{};
    if (!decodeLead(static_cast<unsigned char>(s[i]), &lead)) return std::wstring();
    // The lead needs lead.extra more bytes and n - i counts the lead too, so a two-byte lead as
    // the last byte gives 1 >= 1 and fails.
    if (static_cast<size_t>(lead.extra) >= n - i) return std::wstring();
    uint32_t cp = lead.bits;
    for (int k = 1; k <= lead.extra; ++k) {
      unsigned char c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((c & kContinuationMask) != kContinuationTag) return std::wstring();
      cp = (cp << kPayloadBits) | (c & kPayloadMask);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below 0x80) and decoded surrogates or values
    // above U+10FFFF.
    if (cp < lead.minimum || !isScalarValue(cp)) return std::wstring();
    out.push_back(static_cast<wchar_t>(cp));
    i += static_cast<size_t>(lead.extra) + 1;
  }
  return out;
}

std::string utf16ToUtf8(const std::u16string& s) {
  constexpr uint32_t kHighFirst = 0xD800, kHighLast = 0xDBFF, kLowFirst = 0xDC00,
                     kLowLast = 0xDFFF, kPlaneBase = 0x10000;
  constexpr int kHalfBits = 10;
  std::string out;
  for (size_t i = 0; i < s.size() && s[i] != u'\0'; ++i) {
    uint32_t cp = s[i];
    // Only a high surrogate followed by a low one combines; any other surrogate stays alone and
    // fails the scalar check below.
    if (cp >= kHighFirst && cp <= kHighLast && i + 1 < s.size() && s[i + 1] >= kLowFirst &&
        s[i + 1] <= kLowLast) {
      // D83D DE00 gives 0x10000 + (0x3D<<10) + 0x200 = 0x1F600.
      cp = kPlaneBase + ((cp - kHighFirst) << kHalfBits) + (s[i + 1] - kLowFirst);
      ++i;
    }
    if (!isScalarValue(cp)) return std::string();
    appendUtf8(&out, cp);
  }
  return out;
}

std::u16string utf8ToUtf16(const std::string& s) {
  constexpr uint32_t kHighFirst = 0xD800, kLowFirst = 0xDC00, kPlaneBase = 0x10000;
  constexpr uint32_t kHalfMask = 0x3FF;
  constexpr int kHalfBits = 10;
  std::u16string out;
  for (wchar_t wc : utf8ToWide(s)) {
    const uint32_t cp = static_cast<uint32_t>(wc);
    if (cp < kPlaneBase) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      // U+1F600 leaves 0xF600 above 0x10000; its top ten bits give 0xD800 + 0x3D = 0xD83D, its low
      // ten 0xDC00 + 0x200 = 0xDE00.
      out.push_back(static_cast<char16_t>(kHighFirst + ((cp - kPlaneBase) >> kHalfBits)));
      out.push_back(static_cast<char16_t>(kLowFirst + ((cp - kPlaneBase) & kHalfMask)));
    }
  }
  return out;
}

// Returns the earliest of the four characters, so "a.b/c" gives ".".
std::string firstPathSeparator(const std::string& s) {
  for (char c : s) {
    if (c == '\\' || c == '/' || c == '.' || c == ':') return std::string(1, c);
  }
  return std::string();
}
