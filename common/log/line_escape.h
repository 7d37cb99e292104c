#pragma once

#include <string>

namespace logtext {

// The text as one line: every control character (C0 and DEL) is written as a visible escape
// ("\n", "\r", "\t", else "\xHH"), except one final line feed, which stays the line's end.
// Bytes from 0x80 up pass unchanged, so UTF-8 text reads as before.
std::string escapeControlChars(const std::string& text);

}  // namespace logtext
