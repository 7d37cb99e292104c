/*
 * Tests the UTF-8, wide and UTF-16 converters and firstPathSeparator. Each converter must
 * round-trip text outside ASCII and stop at the first NUL in its input. For malformed or
 * out-of-range input it must return empty text rather than a partial result.
 */
#include "warden/log/text_convert.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextConvert, RoundTripsOutsideAscii) {
  // The emoji takes four UTF-8 bytes, so it exercises code points beyond the Basic Multilingual
  // Plane as well as two-byte and three-byte sequences.
  const std::string utf8 = "C:\\Данные\\数据\\😀";
  std::wstring wide = utf8ToWide(utf8);
  EXPECT_EQ(std::wstring(L"C:\\Данные\\数据\\😀"), wide);
  EXPECT_EQ(utf8, wideToUtf8(wide));
}

TEST(TextConvert, StopsAtFirstNul) {
  // The length-5 constructors place a real NUL inside the strings; only the text before it is
  // converted.
  EXPECT_EQ("ab", wideToUtf8(std::wstring(L"ab\0cd", 5)));
  EXPECT_EQ(L"ab", utf8ToWide(std::string("ab\0cd", 5)));
}

TEST(TextConvert, MalformedInputGivesEmptyText) {
  const char* bad[] = {
      "\x80",              // stray continuation byte
      "a\xC3",             // truncated sequence
      "\xC0\xAF",          // overlong '/'
      "\xED\xA0\x80",      // surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xFF",              // never a lead byte
  };
  for (const char* text : bad) EXPECT_EQ(L"", utf8ToWide(text)) << text;
  // 0xD800 is a lone surrogate and 0x110000 lies past the last code point; each makes the whole
  // result empty.
  EXPECT_EQ("", wideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))));
  EXPECT_EQ("", wideToUtf8(std::wstring(1, static_cast<wchar_t>(0x110000))));
  EXPECT_EQ("", wideToUtf8(L""));
}

TEST(TextConvert, FirstPathSeparator) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"D:\\data", ":"}, {"abc", ""}, {"", ""}, {"a/b\\c", "/"}, {"x.y:z", "."}, {"\\\\?\\", "\\"},
  };
  // The result is the earliest of the separators seen in these cases, scanning left to right, or
  // empty when none occurs: "x.y:z" gives "." because the dot comes before the colon.
  for (const Case& c : cases) EXPECT_EQ(c.expected, firstPathSeparator(c.text)) << c.text;
}

}  // namespace

namespace {

TEST(TextConvert, Utf16RoundTripsWithSurrogatePairs) {
  const std::string utf8 = "\\Device\\HarddiskVolume3 Данные 😀";
  const std::u16string utf16 = utf8ToUtf16(utf8);
  EXPECT_EQ(u"\\Device\\HarddiskVolume3 Данные 😀", utf16);
  EXPECT_EQ(utf8, utf16ToUtf8(utf16));
  // A lone high surrogate (0xD800) and a lone low one (0xDC00) must both be refused.
  EXPECT_EQ("", utf16ToUtf8(std::u16string(1, static_cast<char16_t>(0xD800))));
  EXPECT_EQ("", utf16ToUtf8(std::u16string(1, static_cast<char16_t>(0xDC00))));
  EXPECT_EQ(u"", utf8ToUtf16("\xC0\xAF"));
  EXPECT_EQ("ab", utf16ToUtf8(std::u16string(u"ab\0cd", 5)));
}

}  // namespace
