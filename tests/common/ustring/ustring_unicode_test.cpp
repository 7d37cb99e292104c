/*
 * Checks how ustring moves text between its UTF-8 bytes and its UTF-16 form. It covers NFC and NFD
 * normalisation through both the member call and the static call, UTF-8 validity, and what happens
 * when a conversion fails. A failed conversion shows up as an empty result plus one warning line
 * on standard error. Each test captures stderr around only the call that triggers the warning.
 * UTF-8 content is read back through Utf8Bytes, which takes length() bytes from c_str_utf8().
 */
#include "common/ustring/ustring.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The byte count comes from length() rather than a terminating zero, so the comparison sees
// exactly the stored UTF-8. length() counts UTF-8 bytes: e followed by a combining acute gives 3.
std::string Utf8Bytes(const ustring& s) { return std::string(s.c_str_utf8(), s.length()); }

TEST(UstringUnicode, NormalisationComposesAndDecomposes) {
  struct Case {
    const char* name;
    std::string in;
    std::string nfc;
    std::string nfd;
  };
  // Each row gives the input, the expected NFC and the expected NFD as raw UTF-8. The rows cover
  // plain composition and decomposition, a singleton that maps to a different character, Hangul
  // syllables against their jamo, canonical reordering of combining marks, and inputs that no form
  // changes.
  const Case cases[] = {
      {"e acute", "\xC3\xA9", "\xC3\xA9", "e\xCC\x81"},
      {"e plus combining acute", "e\xCC\x81", "\xC3\xA9", "e\xCC\x81"},
      {"angstrom sign is a singleton", "\xE2\x84\xAB", "\xC3\x85", "A\xCC\x8A"},
      {"Hangul syllable", "\xED\x95\x9C", "\xED\x95\x9C", "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB"},
      {"Hangul jamo", "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", "\xED\x95\x9C",
       "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB"},
      {"combining marks reorder", "a\xCC\x81\xCC\xA3", "\xE1\xBA\xA1\xCC\x81",
       "a\xCC\xA3\xCC\x81"},
      {"ASCII unchanged", "Plain text 123", "Plain text 123", "Plain text 123"},
      {"astral unchanged", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"empty", "", "", ""},
  };
  // Every row runs through both the member and the static normalize. The last check confirms that
  // normalize returns a new value and leaves s as it was.
  for (const Case& c : cases) {
    const ustring s(c.in);
    EXPECT_EQ(c.nfc, Utf8Bytes(s.normalize(ustring::NFC))) << c.name;
    EXPECT_EQ(c.nfd, Utf8Bytes(s.normalize(ustring::NFD))) << c.name;
    EXPECT_EQ(c.nfc, Utf8Bytes(ustring::normalize(s, ustring::NFC))) << c.name;
    EXPECT_EQ(c.nfd, Utf8Bytes(ustring::normalize(s, ustring::NFD))) << c.name;
    EXPECT_EQ(c.in, Utf8Bytes(s)) << c.name << ": the source stays as it was";
  }
}

TEST(UstringUnicode, DecomposedTextHasMoreBytesAndUnits) {
  const ustring composed(u"\u00e9");
  // After decomposition the text holds two UTF-16 units but three UTF-8 bytes (one for e, two for
  // the mark), and NFC brings back the single unit.
  const ustring decomposed = composed.normalize(ustring::NFD);
  EXPECT_EQ(3u, decomposed.length());
  EXPECT_EQ(std::u16string(u"e\u0301"), decomposed.c_str());
  EXPECT_EQ(std::u16string(u"\u00e9"), decomposed.normalize(ustring::NFC).c_str());
}

TEST(UstringUnicode, ValidityFollowsUtf8Rules) {
  struct Case {
    const char* name;
    std::string text;
    bool valid;
  };
  // Rows cover each valid sequence length and the usual rejections: a lone lead byte, a lone
  // continuation byte, truncation, an overlong form, an encoded surrogate and a value past the
  // Unicode maximum. The last row shows that one bad byte after valid text makes the whole text
  // invalid.
  const Case cases[] = {
      {"empty", "", true},
      {"ASCII", "abc", true},
      {"two-byte", "\xC3\xA9", true},
      {"three-byte", "\xE2\x82\xAC", true},
      {"four-byte", "\xF0\x9F\x98\x80", true},
      {"lone FF", "\xFF", false},
      {"lone continuation", "\x80", false},
      {"truncated sequence", "a\xC3", false},
      {"overlong slash", "\xC0\xAF", false},
      {"encoded surrogate", "\xED\xA0\x80", false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
      {"valid then invalid", "ok\xC3\xA9\xFE", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.valid, ustring::is_valid(ustring(c.text))) << c.name;
  }
}

TEST(UstringUnicode, InvalidUtf8HasAnEmptyUtf16FormAndWarns) {
  const ustring bad("\xFF");
  // Capture starts right before c_str() so the warning caught is the one from the UTF-8 to UTF-16
  // conversion. The whole line is matched verbatim.
  testing::internal::CaptureStderr();
  const std::u16string wide = bad.c_str();
  const std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(wide.empty());
  EXPECT_EQ("Warning: u_strFromUTF8: error code 10 at line 921\n", warning);
  EXPECT_EQ("\xFF", Utf8Bytes(bad)) << "the UTF-8 bytes themselves are kept";
}

TEST(UstringUnicode, NormalisingInvalidUtf8GivesEmptyText) {
  testing::internal::CaptureStderr();
  // normalize works on the UTF-16 form, so the failed conversion empties the whole result,
  // including the valid leading a. Only the start of the warning is matched here.
  const ustring result = ustring("a\xFF").normalize(ustring::NFC);
  const std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(result.empty());
  EXPECT_NE(std::string::npos, warning.find("Warning: u_strFromUTF8: error code 10"));
}

TEST(UstringUnicode, LoneSurrogateEmptiesBothFormsAndWarns) {
  const char16_t lone[] = {u'a', 0xD800, u'\0'};
  ustring s("kept?");
  testing::internal::CaptureStderr();
  // An unpaired high surrogate makes the conversion fail in the other direction, UTF-16 to UTF-8.
  // Both forms end empty, and the earlier content is not kept.
  s.assign(lone);
  const std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(std::u16string(), s.c_str());
  EXPECT_EQ("Warning: u_strToUTF8: error code 10 at line 888\n", warning);
}

TEST(UstringUnicode, Utf16AppendKeepsUnitsAcrossAppends) {
  ustring s(u"\u00e9");
  // The appended character needs a surrogate pair in UTF-16. A length of 6 (2 bytes for e acute
  // plus 4) and a passing is_valid show the pair was joined into one 4-byte UTF-8 sequence.
  s.append(u"\U0001F600");
  EXPECT_EQ(std::u16string(u"\u00e9\U0001F600"), s.c_str());
  EXPECT_EQ(6u, s.length());
  EXPECT_TRUE(ustring::is_valid(s));
}

}  // namespace
