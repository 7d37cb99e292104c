#pragma once

#include <string>

// Small text helpers shared by the service's areas.

// The UTF-8 form of w up to its first NUL character; "" when w is empty or holds a value
// that is not a Unicode scalar value (a lone surrogate, or above U+10FFFF).
std::string wideToUtf8(const std::wstring& w);

// The wide form of the UTF-8 text s up to its first NUL character; empty when s is not
// well-formed UTF-8 (overlong forms, surrogates, truncated or stray continuation bytes).
std::wstring utf8ToWide(const std::string& s);

// The same between UTF-8 and UTF-16 (the form of Windows texts such as volume names);
// "" for a lone surrogate or malformed UTF-8.
std::string utf16ToUtf8(const std::u16string& s);
std::u16string utf8ToUtf16(const std::string& s);

// The first character of s that is a backslash, a slash, a full stop or a colon, as a
// one-character string; "" when s has none.
std::string firstPathSeparator(const std::string& s);
