/*
 * Converts GUIDs between their structured form, 36-character text and fresh random values, and
 * converts creation time stamps between Unix seconds and 100-nanosecond units since 1601.
 * ParseGuid checks the role of every character (a dash at four fixed places, a hex digit
 * elsewhere) before hexAt converts any group, so hexAt never meets a non-hex character. NewGuid
 * fills the structure from 16 random bytes read most significant first, after setting their
 * version and variant bits.
 */
#include "platform/snapshot/vss_types.h"

#include <openssl/rand.h>

#include <cctype>
#include <cstdio>
#include <cstring>

namespace platform {
namespace vss {
namespace {

constexpr size_t kGuidTextLength = 36;
// Seconds from 1601-01-01 to 1970-01-01, and time-stamp units per second.
constexpr int64_t kEpochDifference = 11644473600;
constexpr int64_t kUnitsPerSecond = 10000000;
constexpr unsigned char kVersion4 = 0x40;
constexpr unsigned char kVersionMask = 0x0f;
constexpr unsigned char kVariantRfc4122 = 0x80;
constexpr unsigned char kVariantMask = 0x3f;

// Dashes fall between the groups of the 8-4-4-4-12 form: after 8 digits, then every 5 characters,
// at 8, 13, 18 and 23.
bool isDashPosition(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

// -1 marks a non-hex character, which lets ParseGuid reject the text before any value is built.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

// The value of `digits` hexadecimal characters at `at`; the text was checked before.
uint64_t hexAt(const std::string& text, size_t at, size_t digits) {
  uint64_t value = 0;
  for (size_t i = 0; i < digits; ++i) {
    // Each digit shifts the value one nibble left, so "1a" gives 0x1, then 0x1a = 26.
    value = (value << 4) | static_cast<uint64_t>(hexValue(text[at + i]));
  }
  return value;
}

}  // namespace

bool operator==(const Guid& a, const Guid& b) {
  return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 &&
         std::memcmp(a.data4, b.data4, sizeof(a.data4)) == 0;
}

std::string GuidText(const Guid& guid) {
  char text[kGuidTextLength + 1];
  // Each field is padded with zeros to its width (data2 0x1f prints as "001f") and %x writes lower
  // case, so the text is always 36 characters.
  std::snprintf(text, sizeof(text), "%.8x-%.4x-%.4x-%.2x%.2x-%.2x%.2x%.2x%.2x%.2x%.2x",
                guid.data1, guid.data2, guid.data3, guid.data4[0], guid.data4[1], guid.data4[2],
                guid.data4[3], guid.data4[4], guid.data4[5], guid.data4[6], guid.data4[7]);
  return text;
}

bool ParseGuid(const std::string& input, Guid* out) {
  std::string text = input;
  // Braces come off only as a pair around exactly 36 characters; a lone brace leaves the length
  // wrong, and the check below fails.
  if (text.size() == kGuidTextLength + 2 && text.front() == '{' && text.back() == '}') {
    text = text.substr(1, kGuidTextLength);
  }
  if (text.size() != kGuidTextLength) {
    return false;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (isDashPosition(i) ? text[i] != '-' : hexValue(text[i]) < 0) {
      return false;
    }
  }
  Guid guid;
  // Offsets 0, 9 and 14 skip the dashes; the fourth group's 4 digits give data4[0] and [1], and
  // the 12-digit group from 24 fills data4[2..7], two digits each.
  guid.data1 = static_cast<uint32_t>(hexAt(text, 0, 8));
  guid.data2 = static_cast<uint16_t>(hexAt(text, 9, 4));
  guid.data3 = static_cast<uint16_t>(hexAt(text, 14, 4));
  guid.data4[0] = static_cast<uint8_t>(hexAt(text, 19, 2));
  guid.data4[1] = static_cast<uint8_t>(hexAt(text, 21, 2));
  for (size_t i = 0; i < 6; ++i) {
    guid.data4[2 + i] = static_cast<uint8_t>(hexAt(text, 24 + 2 * i, 2));
  }
  *out = guid;
  return true;
}

bool NewGuid(Guid* out) {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof(bytes)) != 1) {
    return false;
  }
  // Byte 6 becomes the high byte of data3, so the version shows as the first digit of the third
  // text group, a '4'.
  bytes[6] = static_cast<unsigned char>((bytes[6] & kVersionMask) | kVersion4);
  bytes[8] = static_cast<unsigned char>((bytes[8] & kVariantMask) | kVariantRfc4122);
  Guid guid;
  // Bytes are packed most significant first, so the text form lists the random bytes in their
  // array order.
  guid.data1 = static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
               static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
  guid.data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
  guid.data3 = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
  std::memcpy(guid.data4, bytes + 8, sizeof(guid.data4));
  *out = guid;
  return true;
}

// Example: 0 seconds (1970-01-01) gives 11644473600 * 10000000 = 116444736000000000.
int64_t FileTimeFromUnix(int64_t seconds) { return (seconds + kEpochDifference) * kUnitsPerSecond; }

// Integer division drops the sub-second part: 116444736000000000 + 9999999 still gives 0.
int64_t UnixFromFileTime(int64_t fileTime) { return fileTime / kUnitsPerSecond - kEpochDifference; }

}  // namespace vss
}  // namespace platform
