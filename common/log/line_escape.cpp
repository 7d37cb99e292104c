/*
 * Copies the text byte by byte into a new string and replaces each control byte with a visible
 * escape. A single trailing line feed is held back and appended unescaped, so it stays a real line
 * end.
 */
#include "common/log/line_escape.h"

namespace logtext {

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
constexpr const char kHexDigits[] = "0123456789abcdef";

bool isControl(unsigned char c) { return c < kFirstPrintable || c == kDelete; }

void appendEscape(std::string& out, unsigned char c) {
  switch (c) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      out += "\\x";
      // High nibble, then low nibble: ESC (0x1b) becomes \x1b and DEL becomes \x7f.
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 0x0F];
  }
}

}  // namespace

std::string escapeControlChars(const std::string& text) {
  std::size_t body = text.size();
  // Only the last byte is held back: for "a" followed by two line feeds, the first becomes the two
  // characters \n and the second stays a real newline.
  bool ends_line = body > 0 && text[body - 1] == '\n';
  if (ends_line) --body;

  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < body; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (isControl(c)) {
      appendEscape(out, c);
    } else {
      out += static_cast<char>(c);
    }
  }
  if (ends_line) out += '\n';
  return out;
}

}  // namespace logtext
