#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Conversions between the UTF-16LE names stored on NTFS and UTF-8 text.
namespace ntfsparsercore {

// Reads `units` UTF-16 code units stored little-endian at `bytes`.
std::u16string loadUtf16(const unsigned char* bytes, size_t units);

// UTF-16 to UTF-8; an unpaired surrogate (NTFS allows them) becomes U+FFFD.
std::string utf16ToUtf8(const std::u16string& text);

// UTF-8 to UTF-16; nothing when the text is not valid UTF-8.
std::optional<std::u16string> utf8ToUtf16(const std::string& text);

}  // namespace ntfsparsercore
