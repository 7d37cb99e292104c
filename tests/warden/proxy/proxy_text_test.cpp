/*
 * Tests for the text helpers used in proxy authentication: Base64 both ways, UTF-8 to UTF-16LE
 * with a unit limit, ASCII upper-casing, prefix copies, right trimming and a printable copy of
 * peer bytes. The Encode, Decode and Unicode helpers own the heap output of the calls they wrap:
 * they copy it into a std::string, free it and report any error as "<failed>". Each case therefore
 * compares a plain string.
 */
#include "warden/connection/proxy/proxy_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The byte count is passed as an int, as the encoder takes it.
std::string Encode(const std::string& bytes) {
  char* text = nullptr;
  if (VELMProxyClientBase64Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()), &text) != 0) {
    return "<failed>";
  }
  std::string out(text);
  free(text);
  return out;
}

// The decoded bytes, or "<failed>".
std::string Decode(const std::string& text) {
  unsigned char* bytes = nullptr;
  int length = -1;
  if (VELMProxyClientBase64Decode(text.c_str(), &bytes, &length) != 0) return "<failed>";
  std::string out(reinterpret_cast<char*>(bytes), static_cast<size_t>(length));
  free(bytes);
  return out;
}

// UTF-16LE bytes of text, or "<failed>".
std::string Unicode(const std::string& text) {
  unsigned char* units = nullptr;
  // The return value is the byte count, two per UTF-16 unit, or negative on failure.
  int length = VELMProxyClientToUnicode(text.c_str(), &units);
  if (length < 0) return "<failed>";
  std::string out(reinterpret_cast<char*>(units), static_cast<size_t>(length));
  free(units);
  return out;
}

// Padding follows the input length modulo 3: one leftover byte gives "==" and two give "=". The
// three bytes 00 FF FE exercise '/' and '+'.
TEST(ProxyBase64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
      {std::string("\x00\xff\xfe", 3), "AP/+"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Encode(c.first), c.second) << c.first;
    EXPECT_EQ(Decode(c.second), c.first) << c.second;
  }
  EXPECT_EQ(Decode("  Zm9vYg==\r\n"), "foob");  // blanks around the text are tolerated
}

// Refused forms: a length that is not a multiple of four, padding inside or before the data, data
// after padding, characters outside the alphabet, an inner blank and a control byte. Null input
// fails with -1.
TEST(ProxyBase64, RefusesMalformedText) {
  for (const char* text : {"Zg=", "Zm9", "Z===", "Zg==Zg==", "Zm=v", "Zm9v!", "Zm 9v", "====", "Zm9v\x01"}) {
    EXPECT_EQ(Decode(text), "<failed>") << text;
  }
  unsigned char* out = nullptr;
  int length = 0;
  EXPECT_EQ(VELMProxyClientBase64Decode(nullptr, &out, &length), -1);
  char* text = nullptr;
  EXPECT_EQ(VELMProxyClientBase64Encode(nullptr, 1, &text), -1);
}

// Code points above U+FFFF become a surrogate pair, each unit low byte first. The bad inputs are a
// stray continuation byte, an overlong form, a truncated sequence, an encoded surrogate, a value
// above U+10FFFF and a byte that never appears in UTF-8.
TEST(ProxyText, ConvertsUtf8ToUtf16LittleEndian) {
  EXPECT_EQ(Unicode(""), "");
  EXPECT_EQ(Unicode("Ab"), std::string("A\0b\0", 4));
  EXPECT_EQ(Unicode("\xC3\xA9\xE2\x82\xAC"), std::string("\xE9\x00\xAC\x20", 4));              // é €
  EXPECT_EQ(Unicode("\xF0\x9F\x98\x80"), std::string("\x3D\xD8\x00\xDE", 4));                  // U+1F600
  for (const char* bad : {"\x80", "\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xFF"}) {
    EXPECT_EQ(Unicode(bad), "<failed>") << static_cast<int>(static_cast<unsigned char>(bad[0]));
  }
}

// The limit counts UTF-16 units, not input bytes: kProxyUnicodeMaxUnits - 1 letters plus one
// four-byte character make max + 1 units, so the call fails.
TEST(ProxyText, UnicodeStopsAtItsUnitLimit) {
  EXPECT_EQ(Unicode(std::string(kProxyUnicodeMaxUnits, 'x')).size(), 2u * kProxyUnicodeMaxUnits);
  EXPECT_EQ(Unicode(std::string(kProxyUnicodeMaxUnits + 1, 'x')), "<failed>");
  // A pair of surrogates counts as two units.
  EXPECT_EQ(Unicode(std::string(kProxyUnicodeMaxUnits - 1, 'x') + "\xF0\x9F\x98\x80"), "<failed>");
  unsigned char* out = nullptr;
  EXPECT_EQ(VELMProxyClientToUnicode(nullptr, &out), -1);
}

// ToUpper changes ASCII letters only and leaves multibyte characters as they are. SubString copies
// the first n bytes only when n is at least 1 and below the length. TrimRight strips blanks, tabs,
// CR and LF in place, so an all-blank line becomes empty.
TEST(ProxyText, UpperSubstringAndTrim) {
  char* upper = VELMProxyClientToUpper("Dom-ain.\xC3\xA9z");
  ASSERT_NE(upper, nullptr);
  EXPECT_STREQ(upper, "DOM-AIN.\xC3\xA9Z");  // ASCII letters only
  free(upper);

  char* sub = VELMProxyClientSubString("NTLM abc", 4);
  ASSERT_NE(sub, nullptr);
  EXPECT_STREQ(sub, "NTLM");
  free(sub);
  EXPECT_EQ(VELMProxyClientSubString("abc", 0), nullptr);
  EXPECT_EQ(VELMProxyClientSubString("abc", 3), nullptr);

  char line[] = "Content-Length: 12 \t\r\n";
  EXPECT_EQ(VELMProxyClientTrimRight(line), 0);
  EXPECT_STREQ(line, "Content-Length: 12");
  char blank[] = " \r\n";
  EXPECT_EQ(VELMProxyClientTrimRight(blank), 0);
  EXPECT_STREQ(blank, "");
  EXPECT_EQ(VELMProxyClientTrimRight(nullptr), -1);
}

// With 16 bytes of room, 15 are copied: "HTTP/1.1 200" (12), the escape byte as '.' (13) and "[2"
// (15). The trailing CR LF of "ok\r\n" leaves no dots.
TEST(ProxyText, PrintableCopyNeutralisesPeerBytes) {
  char out[16];
  std::string peer("HTTP/1.1 200\x1b[2J\nX\r\n");
  VELMProxyClientPrintable(peer.data(), peer.size(), out, sizeof(out));
  EXPECT_STREQ(out, "HTTP/1.1 200.[2");  // cut to the room, control bytes replaced
  VELMProxyClientPrintable("ok\r\n", 4, out, sizeof(out));
  EXPECT_STREQ(out, "ok");
}

}  // namespace
