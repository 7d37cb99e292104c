/*
 * Tests for ustring, a string held as UTF-8 bytes with a UTF-16 form read through c_str(),
 * checking that the UTF-16 form follows every change to the bytes. The text always ends at its
 * first NUL, whatever the input. Lengths, substr, searches, trims, replace and comparisons all
 * work on raw bytes, and starts past the end throw std::out_of_range. The table-driven tests build
 * every value in an array of cases first and report a failing case by its name.
 */
#include "common/ustring/ustring.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// c_str_utf8 is read for length() bytes, so the result holds exactly the bytes the string counts.
std::string Utf8(const ustring& s) { return std::string(s.c_str_utf8(), s.length()); }

TEST(Ustring, ConstructionTakesInputUpToItsFirstNul) {
  struct Case {
    const char* name;
    ustring value;
    std::string utf8;
  };
  const char* missing = nullptr;
  // A null pointer gives an empty string. The byte string "ab\0cd" of 5 bytes keeps only "ab",
  // length 2, and a NUL char gives nothing. UTF-16 input becomes UTF-8: each é becomes 2 bytes,
  // and the surrogate pair of U+1F600 becomes one 4-byte sequence.
  const Case cases[] = {
      {"empty", ustring(), ""},
      {"C string", ustring("abc"), "abc"},
      {"null pointer", ustring(missing), ""},
      {"byte string with NUL", ustring(std::string("ab\0cd", 5)), "ab"},
      {"char", ustring('x'), "x"},
      {"NUL char", ustring('\0'), ""},
      {"UTF-16", ustring(u"\u00e9t\u00e9"), "\xC3\xA9t\xC3\xA9"},
      {"UTF-16 astral", ustring(u"\U0001F600"), "\xF0\x9F\x98\x80"},
      {"copy", ustring(ustring("copy")), "copy"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.utf8, Utf8(c.value)) << c.name;
    // length() counts UTF-8 bytes and must agree with size().
    EXPECT_EQ(c.utf8.size(), c.value.length()) << c.name;
    EXPECT_EQ(c.value.length(), c.value.size()) << c.name;
    EXPECT_EQ(c.utf8.empty(), c.value.empty()) << c.name;
  }
}

TEST(Ustring, Utf16FormFollowsEveryChange) {
  ustring s(u"\u00e9");
  // One UTF-16 unit, but 2 bytes: length() is 2.
  EXPECT_EQ(2u, s.length());
  EXPECT_EQ("\xC3\xA9", Utf8(s));
  EXPECT_EQ(std::u16string(u"\u00e9"), s.c_str());
  s.append('x');
  EXPECT_EQ(std::u16string(u"\u00e9x"), s.c_str_utf16());
  // UTF-8 bytes appended with += show up as the single UTF-16 unit U+20AC.
  s += "\xE2\x82\xAC";
  EXPECT_EQ(std::u16string(u"\u00e9x\u20ac"), s.c_str());
  s.clear();
  EXPECT_EQ(std::u16string(), s.c_str());
  EXPECT_TRUE(s.empty());
}

TEST(Ustring, ByteWriteDropsTheCachedUtf16Form) {
  ustring s("abc");
  EXPECT_EQ(std::u16string(u"abc"), s.c_str());
  // The non-const operator[] writes a byte after the UTF-16 form was read; the next c_str() must
  // show the change.
  s[0] = 'x';
  EXPECT_EQ(std::u16string(u"xbc"), s.c_str());
  const ustring& r = s;
  EXPECT_EQ('b', r[1]);
}

TEST(Ustring, Utf8AppendAndAssignForms) {
  struct Case {
    const char* name;
    ustring value;
    std::string utf8;
  };
  const std::string word("hello");
  const ustring other("world");
  // append(word, 1, 3) takes 3 bytes from position 1 ("ell"), and append(word, 3) takes from
  // position 3 to the end ("lo"). A counted append stops at a NUL inside the count, and a repeated
  // NUL char adds nothing.
  const Case cases[] = {
      {"append C string", ustring("a").append("bc"), "abc"},
      {"append counted", ustring("a").append("bcdef", 2), "abc"},
      {"append counted stops at NUL", ustring("a").append("b\0c", 3), "ab"},
      {"append byte string part", ustring("a").append(word, 1, 3), "aell"},
      {"append byte string to end", ustring("a").append(word, 3), "alo"},
      {"append ustring part", ustring("a").append(other, 1, 2), "aor"},
      {"append repeated char", ustring("a").append('z', 3), "azzz"},
      {"append NUL char", ustring("a").append('\0', 3), "a"},
      {"assign C string", ustring("old").assign("new"), "new"},
      {"assign counted", ustring("old").assign("newer", 3), "new"},
      {"assign byte string part", ustring("old").assign(word, 2), "llo"},
      {"assign ustring part", ustring("old").assign(other, 0, 1), "w"},
      {"assign char", ustring("old").assign('q', 2), "qq"},
      {"operator= char", ustring("old") = 'c', "c"},
      {"operator= byte string", ustring("old") = word, "hello"},
      {"operator+= ustring", ustring("a") += other, "aworld"},
      {"plus ustring", ustring("a") + other, "aworld"},
      {"plus C string", ustring("a") + "b", "ab"},
      {"plus char", ustring("a") + 'b', "ab"},
      {"plus UTF-16", ustring("a") + u"\u00e9", "a\xC3\xA9"},
      {"plus UTF-16 char", ustring("a") + u'\u20ac', "a\xE2\x82\xAC"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.utf8, Utf8(c.value)) << c.name;
  }
  ustring self("ab");
  // Appending or assigning a string to itself must read the old text: "ab" doubles to "abab", then
  // bytes 1 and 2 of it give "ba".
  self.append(self);
  EXPECT_EQ("abab", Utf8(self));
  self.assign(self, 1, 2);
  EXPECT_EQ("ba", Utf8(self));
  // "hello" and "world" have 5 bytes, so a start of 6 lies past the end and throws.
  EXPECT_THROW(ustring("a").append(word, 6), std::out_of_range);
  EXPECT_THROW(ustring("a").assign(other, 6), std::out_of_range);
}

TEST(Ustring, Utf16AppendAndAssignForms) {
  struct Case {
    const char* name;
    ustring value;
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"append", ustring("a").append(u"\u00e9"), "a\xC3\xA9", u"a\u00e9"},
      {"append counted", ustring("a").append(u"\u00e9\u00e8", 1), "a\xC3\xA9", u"a\u00e9"},
      {"append repeated", ustring("a").append(u'\u00e9', 2), "a\xC3\xA9\xC3\xA9",
       u"a\u00e9\u00e9"},
      {"assign", ustring("old").assign(u"\u20ac"), "\xE2\x82\xAC", u"\u20ac"},
      {"assign counted", ustring("old").assign(u"xyz", 2), "xy", u"xy"},
      {"assign repeated", ustring("old").assign(u'z', 3), "zzz", u"zzz"},
      {"operator=", ustring("old") = u"\u00e9", "\xC3\xA9", u"\u00e9"},
      {"operator= char", ustring("old") = u'\u00e9', "\xC3\xA9", u"\u00e9"},
      {"operator+=", ustring("\xC3\xA9") += u"\U0001F600", "\xC3\xA9\xF0\x9F\x98\x80",
       u"\u00e9\U0001F600"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.utf8, Utf8(c.value)) << c.name;
    EXPECT_EQ(c.utf16, c.value.c_str()) << c.name;
  }
  ustring self(u"ab");
  // The argument points into the string's own UTF-16 buffer, and the change must still copy the
  // old text; c_str() + 1 skips the first unit, so "abab" becomes "bab".
  self.append(self.c_str());
  EXPECT_EQ("abab", Utf8(self));
  self.assign(self.c_str() + 1);
  EXPECT_EQ("bab", Utf8(self));
}

TEST(Ustring, SubstrCountsBytesAndRefusesStartsPastTheEnd) {
  // "a\xC3\xA9z" has 4 bytes, so substr(1, 2) takes exactly the two bytes of é and substr(4), at
  // the length, gives an empty string.
  const ustring s("a\xC3\xA9z");
  EXPECT_EQ("\xC3\xA9z", Utf8(s.substr(1)));
  EXPECT_EQ("\xC3\xA9", Utf8(s.substr(1, 2)));
  EXPECT_EQ("", Utf8(s.substr(4)));
  EXPECT_EQ("a\xC3\xA9z", Utf8(s.substr()));
  try {
    // A start of 5 is past the end of the 4 bytes and throws, with "substr" as its message.
    s.substr(5);
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ("substr", e.what());
  }
}

TEST(Ustring, SearchesFollowTheStandardMeaningsOverBytes) {
  const ustring s("a/b/c");
  const ustring::size_type npos = ustring::npos;
  const std::string slash("/");
  const ustring uslash("/");
  struct Case {
    const char* name;
    ustring::size_type got;
    ustring::size_type want;
  };
  // Positions are byte offsets and a start is a lower bound for find and an upper bound for rfind,
  // so rfind('/', 2) finds 1. Unlike std::string, an empty pattern at the length gives npos, as it
  // does in an empty string; a start past the end for find_last_of is taken as the end.
  const Case cases[] = {
      {"find text", s.find("b/"), 2},
      {"find byte string", s.find(std::string("/c")), 3},
      {"find ustring", s.find(ustring("c")), 4},
      {"find char from", s.find('/', 2), 3},
      {"find empty from 0", s.find(""), 0},
      {"find empty in the middle", s.find("", 2), 2},
      {"find at the length", s.find("c", 5), npos},
      {"find empty at the length", s.find("", 5), npos},
      {"find past the length", s.find('a', 9), npos},
      {"find missing", s.find("x"), npos},
      {"rfind text", s.rfind("/"), 3},
      {"rfind char before", s.rfind('/', 2), 1},
      {"rfind from npos", s.rfind('c'), 4},
      {"rfind ustring", s.rfind(uslash), 3},
      {"rfind byte string", s.rfind(slash, 0), npos},
      {"find_first_of", s.find_first_of("/c"), 1},
      {"find_first_of byte string", s.find_first_of(slash, 2), 3},
      {"find_first_of ustring", s.find_first_of(uslash), 1},
      {"find_first_of char", s.find_first_of('c'), 4},
      {"find_first_of at the length", s.find_first_of("c", 5), npos},
      {"find_first_not_of", s.find_first_not_of("a/"), 2},
      {"find_first_not_of char", s.find_first_not_of('a'), 1},
      {"find_first_not_of ustring", s.find_first_not_of(ustring("ab/c")), npos},
      {"find_first_not_of byte string", s.find_first_not_of(slash, 1), 2},
      {"find_last_of char", s.find_last_of('/'), 3},
      {"find_last_of text", s.find_last_of("/"), 3},
      {"find_last_of byte string before", s.find_last_of(slash, 2), 1},
      {"find_last_of ustring past the end", s.find_last_of(uslash, 99), 3},
      {"find_last_not_of", s.find_last_not_of("c/"), 2},
      {"find_last_not_of char", s.find_last_not_of('c'), 3},
      {"find_last_not_of ustring", s.find_last_not_of(ustring("abc/")), npos},
      {"find_last_not_of byte string", s.find_last_not_of(slash, 3), 2},
      {"find in empty", ustring().find(""), npos},
      {"rfind in empty", ustring().rfind('a'), npos},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.want, c.got) << c.name;
  }
}

TEST(Ustring, TrimRemovesRunsOfSetBytes) {
  struct Case {
    const char* name;
    ustring value;
    std::string utf8;
  };
  // The set is a list of bytes, each removed wherever it occurs in a run at the ends.
  const ustring set("\t ");
  const Case cases[] = {
      {"trim", ustring("\t a b \t").trim("\t "), "a b"},
      {"trim with ustring set", ustring(" \ta\t ").trim(set), "a"},
      {"ltrim", ustring("\t a \t").ltrim("\t "), "a \t"},
      {"rtrim", ustring("\t a \t").rtrim(set), "\t a"},
      {"ltrim all", ustring("\t \t").ltrim("\t "), ""},
      {"rtrim all", ustring("  ").rtrim(set), ""},
      {"trim nothing to do", ustring("abc").trim("\t "), "abc"},
      {"trim empty", ustring().trim("\t "), ""},
      {"trim empty set", ustring(" a ").trim(""), " a "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.utf8, Utf8(c.value)) << c.name;
  }
  ustring s("  x  ");
  (void)s.c_str();
  s.trim(" ");
  EXPECT_EQ(std::u16string(u"x"), s.c_str());
  ustring self("aba");
  // The set is taken from the string itself: "a" is removed from both ends of "aba", leaving "b".
  self.trim(self.substr(0, 1));
  EXPECT_EQ("b", Utf8(self));
}

TEST(Ustring, ReplaceSwapsBytes) {
  ustring path("C:/Users/me");
  (void)path.c_str();
  // Each '/' byte becomes '\\'; the UTF-16 form read earlier must follow.
  path.replace('/', '\\');
  EXPECT_EQ("C:\\Users\\me", Utf8(path));
  EXPECT_EQ(std::u16string(u"C:\\Users\\me"), path.c_str());
  path.replace('q', 'r');
  EXPECT_EQ("C:\\Users\\me", Utf8(path));
  // With NUL as the new byte the text ends at the first replaced place: "C:\\Users\\me" becomes
  // "C:", length 2.
  path.replace('\\', '\0');  // the text cannot hold a NUL: it ends there
  EXPECT_EQ("C:", Utf8(path));
  EXPECT_EQ(2u, path.length());
}

TEST(Ustring, ComparesBytesUnsigned) {
  struct Case {
    const char* name;
    int got;
    int sign;
  };
  const ustring e_acute("\xC3\xA9");
  // Only the sign of compare is checked. Bytes compare unsigned, so 0xC3 sorts after 'z'. A count
  // limits the argument, so "ab" against the first 3 bytes of "abc" is -1. Ignoring case folds
  // ASCII letters only: 0x84 and 0xA4 stay different, giving -1.
  const Case cases[] = {
      {"equal", ustring("abc").compare("abc"), 0},
      {"prefix first", ustring("ab").compare("abc"), -1},
      {"longer after", ustring("abc").compare("ab"), 1},
      {"high bytes after ASCII", e_acute.compare("z"), 1},
      {"counted equal", ustring("abcX").compare("abcY", 3), 0},
      {"counted differ", ustring("abX").compare("abY", 3), -1},
      {"counted short", ustring("ab").compare("abc", 3), -1},
      {"ignore case equal", ustring::compare("ABC", "abc", true), 0},
      {"ignore case order", ustring::compare("abD", "ABc", true), 1},
      {"ignore case prefix", ustring::compare("AB", "abc", true), -1},
      {"case matters otherwise", ustring::compare("ABC", "abc", false), -1},
      {"no folding beyond ASCII", ustring::compare("\xC3\x84", "\xC3\xA4", true), -1},
  };
  for (const Case& c : cases) {
    // The result is reduced to -1, 0 or 1: got 7 gives 1 - 0 = 1, got -3 gives 0 - 1 = -1.
    const int sign = (c.got > 0) - (c.got < 0);
    EXPECT_EQ(c.sign, sign) << c.name;
  }
  EXPECT_TRUE(ustring("a") < ustring("b"));
  EXPECT_TRUE(ustring("b") > "a");
  EXPECT_TRUE(ustring("a") == "a");
  EXPECT_TRUE(ustring("a") != "b");
  EXPECT_TRUE(ustring("a") <= "a");
  EXPECT_TRUE(ustring("b") >= "a");
  EXPECT_TRUE(e_acute > ustring("z"));
}

TEST(Ustring, SwapExchangesBothForms) {
  ustring a(u"\u00e9");
  ustring b("b");
  (void)a.c_str();
  a.swap(b);
  EXPECT_EQ("b", Utf8(a));
  EXPECT_EQ(std::u16string(u"\u00e9"), b.c_str());
  swap(a, b);
  EXPECT_EQ("b", Utf8(b));
  EXPECT_EQ(std::u16string(u"\u00e9"), a.c_str());
}

TEST(Ustring, StreamsCarryRawBytes) {
  std::ostringstream out;
  // operator<< writes the raw UTF-8 bytes, with no conversion.
  out << ustring("a\xC3\xA9") << '|';
  EXPECT_EQ("a\xC3\xA9|", out.str());

  std::istringstream in("  first\xC3\xA9 second");
  ustring word("old");
  in >> word;
  EXPECT_EQ("first\xC3\xA9", Utf8(word));
  in >> word;
  EXPECT_EQ("second", Utf8(word));
  in >> word;  // nothing left: the string keeps its text
  EXPECT_EQ("second", Utf8(word));
}

}  // namespace
