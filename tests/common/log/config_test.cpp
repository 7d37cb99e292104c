/*
 * Tests Config::read, which parses a key-value text file into the string map config.store and
 * returns 0, or -1 with the store emptied. The fixture writes each text to one file in a fresh
 * temporary folder, so every call replaces the file's contents while the Config object and its
 * store persist across calls. A table-driven test pairs each line form with its entry or with
 * rejection of the whole file. Further tests cover the preserve flag, overwriting across lines and
 * reads, clearing on failure, lines longer than one read piece, and unusable paths.
 */
#include "common/log/config.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/common/log/log_test_util.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

using Store = std::map<std::string, std::string>;

// One line-form case: the file text, the value read must return, and the store it must leave
// behind; name labels failures.
struct LineCase {
  const char* name;
  std::string text;
  int result;
  Store store;
};

class ConfigLines : public ::testing::Test {
 protected:
  // Overwrites level.debug with text and reads it into config; the store is not reset here, so
  // entries from earlier calls on the same Config remain unless read clears them.
  int ReadText(const std::string& text, Config* config) {
    std::string path = dir_.file("level.debug");
    testsupport::writeFile(path, text);
    return config->read(path);
  }

  testsupport::TempDir dir_;
};

TEST_F(ConfigLines, EachLineFormGivesItsEntryOrRejectsTheFile) {
  // Per these cases, '#' opens a comment only at line start, after a blank or after a closing
  // quote; inside an unquoted value it is kept, and a key followed directly by '#' yields no entry
  // yet no error. Quotes are stripped and may hold blanks, a leading '=' gives an empty key, and
  // control characters or DEL inside a value are refused, quoted or not.
  const LineCase cases[] = {
      {"empty file", "", 0, {}},
      {"blank line", "\n", 0, {}},
      {"whitespace only", " \t\v\f\r\n", 0, {}},
      {"comment", "# levels\n", 0, {}},
      {"indented comment", "   # levels\n", 0, {}},
      {"key then hash", "key#rest of it\n", 0, {}},
      {"blanks around equals", "channel_debug = 7\n", 0, {{"channel_debug", "7"}}},
      {"no blanks", "stream=3\n", 0, {{"stream", "3"}}},
      {"single quotes", "stream='3'\n", 0, {{"stream", "3"}}},
      {"double quotes keep blanks", "a = \"x y\"\n", 0, {{"a", "x y"}}},
      {"other quote inside", "a = \"it's\"\n", 0, {{"a", "it's"}}},
      {"empty quoted value", "a = ''\n", 0, {{"a", ""}}},
      {"all key characters", "Ab.c-d_9 = v\n", 0, {{"Ab.c-d_9", "v"}}},
      {"hash inside unquoted value", "k = v#x\n", 0, {{"k", "v#x"}}},
      {"comment after closing quote", "k = 'v'#c\n", 0, {{"k", "v"}}},
      {"comment after blank", "k = v # c\n", 0, {{"k", "v"}}},
      {"comment after quote and blank", "k = \"v\" # c\n", 0, {{"k", "v"}}},
      {"empty key", "= v\n", 0, {{"", "v"}}},
      {"utf8 value", "k = \xC3\xA9t\xC3\xA9\n", 0, {{"k", "\xC3\xA9t\xC3\xA9"}}},
      {"utf8 quoted value", "k = '\xD0\xB4 \xD0\xB0'\n", 0, {{"k", "\xD0\xB4 \xD0\xB0"}}},
      {"crlf line end", "k = v\r\n", 0, {{"k", "v"}}},
      {"no final newline", "k = v", 0, {{"k", "v"}}},
      {"value with equals and quotes", "k = a='b'\n", 0, {{"k", "a='b'"}}},
      // Malformed lines.
      {"key alone", "key\n", -1, {}},
      {"key and blanks", "key   \n", -1, {}},
      {"nothing after equals", "key =\n", -1, {}},
      {"blank after equals", "key = \n", -1, {}},
      {"second word", "key = one two\n", -1, {}},
      {"unclosed single quote", "key = 'unclosed\n", -1, {}},
      {"unclosed double quote", "key = \"unclosed\n", -1, {}},
      {"tab inside quotes", "key = 'a\tb'\n", -1, {}},
      {"delete inside quotes", "key = 'a\x7F'\n", -1, {}},
      {"delete inside value", "key = v\x7Fw\n", -1, {}},
      {"control first in value", "key = \x01v\n", -1, {}},
      {"text after closing quote", "key = 'v'x\n", -1, {}},
      {"two quoted values", "key = 'a''b'\n", -1, {}},
      {"colon instead of equals", "key : v\n", -1, {}},
      {"blank inside key", "ke y = v\n", -1, {}},
      {"comment after key and blank", "key # c\n", -1, {}},
      {"character outside key set", "$key = v\n", -1, {}},
  };
  // A fresh Config per case, so a rejected case shows an empty store rather than leftovers from
  // the case before.
  for (const LineCase& c : cases) {
    Config config;
    EXPECT_EQ(c.result, ReadText(c.text, &config)) << c.name;
    EXPECT_EQ(c.store, config.store) << c.name;
  }
}

TEST_F(ConfigLines, PreserveKeepsQuotesOfQuotedValuesOnly) {
  Config config;
  config.preserve = true;
  ASSERT_EQ(0, ReadText("a = 'x y'\nb = \"z\"\nc = plain\n", &config));
  EXPECT_EQ((Store{{"a", "'x y'"}, {"b", "\"z\""}, {"c", "plain"}}), config.store);
}

TEST_F(ConfigLines, ExampleLevelFileReadsBothEntries) {
  Config config;
  ASSERT_EQ(0, ReadText("# log levels\nchannel_debug = 7\nstream='3'\n", &config));
  EXPECT_EQ((Store{{"channel_debug", "7"}, {"stream", "3"}}), config.store);
}

TEST_F(ConfigLines, LaterLinesAndLaterReadsOverwriteAndAdd) {
  Config config;
  ASSERT_EQ(0, ReadText("k = 1\nk = 2\nj = 5\n", &config));
  EXPECT_EQ((Store{{"j", "5"}, {"k", "2"}}), config.store);
  ASSERT_EQ(0, ReadText("k = 3\nm = 4\n", &config));
  EXPECT_EQ((Store{{"j", "5"}, {"k", "3"}, {"m", "4"}}), config.store);
}

TEST_F(ConfigLines, OneBadLineEmptiesEverythingReadBefore) {
  Config config;
  ASSERT_EQ(0, ReadText("a = 1\n", &config));
  // The bad second line fails the read, and the store loses both the earlier 'a' and the 'b'
  // parsed just before it.
  EXPECT_EQ(-1, ReadText("b = 2\nbroken\nc = 3\n", &config));
  EXPECT_TRUE(config.store.empty());
}

TEST_F(ConfigLines, LongLinesAreParsedInPiecesOfTheBufferSize) {
  const std::string prefix = "k = ";
  // The first piece holds kLinePieceBytes - 1 characters.
  const std::size_t fits = Config::kLinePieceBytes - 1 - prefix.size();
  {
    Config config;
    // 'k = ' plus fits characters is exactly kLinePieceBytes - 1 long, so the entry fills one
    // piece and only the newline is left for the next one.
    ASSERT_EQ(0, ReadText(prefix + std::string(fits, 'v') + "\n", &config));
    EXPECT_EQ(fits, config.store["k"].size());
  }
  {
    // One more character: the rest of the line ("v\n") becomes a key alone.
    Config config;
    EXPECT_EQ(-1, ReadText(prefix + std::string(fits + 1, 'v') + "\n", &config));
    EXPECT_TRUE(config.store.empty());
  }
  {
    // A long comment's second piece is no comment; a second valid entry there is accepted.
    Config config;
    // '#' plus kLinePieceBytes - 2 characters fills the first piece exactly, so 'x = 1' starts a
    // new piece and is parsed as an entry although it shares the comment's line.
    std::string comment = "#" + std::string(Config::kLinePieceBytes - 2, 'c');
    ASSERT_EQ(0, ReadText(comment + "x = 1\n", &config));
    EXPECT_EQ((Store{{"x", "1"}}), config.store);
  }
}

TEST_F(ConfigLines, UnusablePathsFail) {
  Config config;
  EXPECT_EQ(-1, config.read(""));
  EXPECT_EQ(-1, config.read(dir_.file("missing.debug")));
  // A folder path fails just as a missing file does.
  EXPECT_EQ(-1, config.read(dir_.path()));
  // One slash plus kMaxPathBytes letters is longer than kMaxPathBytes.
  EXPECT_EQ(-1, config.read("/" + std::string(Config::kMaxPathBytes, 'a')));
  EXPECT_TRUE(config.store.empty());
}

}  // namespace
