// What a reader of each language file would check: every text is written in that language (not
// left in English), in its script, with the markers and markup of the English text; and the
// source files hold nothing marked unfinished.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lantern/ui-agent/texts/strtab.h"
#include "tests/support/build_paths.h"

// Its own namespace, so the using-directive below stays in this source (the sources of a
// program share translation units).
namespace translation_reading_test {
namespace {

using namespace StrTable;

// Texts that a language writes as English does: product names and words it has taken over.
const QStringList kSameEverywhere = {QStringLiteral("OK"), QStringLiteral("Proxy"), QStringLiteral("Harbrix"),
                                     QStringLiteral("PC")};

enum class Script { kLatin, kJapanese, kHan, kHangul, kCyrillic, kThai };

struct Language {
  const char* code;
  Script script;
  // Latin scripts: the letters the language adds to the basic Latin alphabet.
  const char* added_letters;
  // Further texts the language writes as English does.
  QStringList same;
};

// Listings and failures name the case, not its bytes.
void PrintTo(const Language& c, std::ostream* os) { *os << c.code; }

const std::vector<Language>& Languages() {
  static const std::vector<Language> languages = {
      {"chs", Script::kHan, "", {}},
      {"cht", Script::kHan, "", {}},
      {"csy", Script::kLatin, "áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ", {QStringLiteral("Port")}},
      {"dan", Script::kLatin, "æøåÆØÅ", {QStringLiteral("Port")}},
      {"fre", Script::kLatin, "àâçéèêëîïôûùüÿœÀÂÇÉÈÊËÎÏÔÛÙÜŸŒ", {QStringLiteral("Port")}},
      {"ger", Script::kLatin, "äöüßÄÖÜ", {QStringLiteral("Port")}},
      {"hun", Script::kLatin, "áéíóöőúüűÁÉÍÓÖŐÚÜŰ", {QStringLiteral("Port")}},
      {"ita", Script::kLatin, "àèéìíòóùÀÈÉÌÍÒÓÙ", {QStringLiteral("Password")}},
      {"jpn", Script::kJapanese, "", {}},
      {"krn", Script::kHangul, "", {}},
      {"nld", Script::kLatin, "éèëïöüóáÉÈËÏÖÜÓÁ", {QStringLiteral("Help")}},
      {"nor", Script::kLatin, "æøåÆØÅ", {QStringLiteral("Port")}},
      {"plk", Script::kLatin, "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ", {QStringLiteral("Port")}},
      {"ptb", Script::kLatin, "áâãàçéêíóôõúÁÂÃÀÇÉÊÍÓÔÕÚ", {}},
      {"ptg", Script::kLatin, "áâãàçéêíóôõúÁÂÃÀÇÉÊÍÓÔÕÚ", {}},
      {"rus", Script::kCyrillic, "", {}},
      {"spn", Script::kLatin, "áéíóúñüÁÉÍÓÚÑÜ¿¡", {QString::fromUtf8("Error\xc2\xa0")}},
      {"sve", Script::kLatin, "åäöÅÄÖ", {QStringLiteral("Port")}},
      {"tha", Script::kThai, "", {}},
      {"trk", Script::kLatin, "çğıöşüİÇĞÖŞÜ", {}},
  };
  return languages;
}

// A Latin-script file has its added letters in at least this many texts: a file typed without
// them (or left in English) has none.
constexpr int kLatinTextsWithAddedLetters = 10;
// Japanese is written in kana with kanji; a text of kanji alone is possible, a file of them is
// Chinese.
constexpr double kJapaneseShareWithKana = 0.5;

// Characters that only one of the two Chinese writings uses, among the ones this product needs
// (backup, service, connection, settings, error, time, network, system, restore, ...).
const QString kTraditionalOnly = QStringLiteral("備務為與個這連線設識證碼載錯誤時間網體統還權戶執");
const QString kSimplifiedOnly = QStringLiteral("备务为与个这连线设识证码载错误时间网体统还权户执");

bool HasAny(const QString& text, const QRegularExpression& pattern) { return text.contains(pattern); }

QRegularExpression ScriptPattern(Script script) {
  switch (script) {
    case Script::kJapanese:
      return QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]"));
    case Script::kHan:
      return QRegularExpression(QStringLiteral("[\\x{4E00}-\\x{9FFF}]"));
    case Script::kHangul:
      return QRegularExpression(QStringLiteral("[\\x{AC00}-\\x{D7AF}]"));
    case Script::kCyrillic:
      return QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    case Script::kThai:
      return QRegularExpression(QStringLiteral("[\\x{0E00}-\\x{0E7F}]"));
    case Script::kLatin:
      break;
  }
  return QRegularExpression(QStringLiteral("[A-Za-z]"));
}

// Letters of scripts other than Latin: none belongs in a Latin-script file.
const QRegularExpression kOtherScripts(
    QStringLiteral("[\\x{0400}-\\x{04FF}\\x{0E00}-\\x{0E7F}\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{AC00}-\\x{D7AF}]"));

QStringList Matches(const QString& text, const QString& pattern) {
  QStringList found;
  auto it = QRegularExpression(pattern).globalMatch(text);
  while (it.hasNext()) found << it.next().captured();
  found.sort();
  return found;
}

// Named and numbered markers, tags and character references.
QStringList MarkersAndMarkup(const QString& text) {
  QStringList all;
  for (const char* pattern : {"\\{[a-z_]+\\}", "%\\d", "</?[A-Za-z][^>]*>", "&[a-z]+;", "\\\\[nt]"}) {
    all << Matches(text, QLatin1String(pattern));
  }
  return all;
}

std::vector<QString> DistinctEnglishTexts() {
  std::vector<QString> texts;
  std::set<std::string> seen;
  for (uint32_t i = 0; i < NUM_STRING_IDS; ++i) {
    if (seen.insert(stab[i]).second) texts.push_back(QString::fromUtf8(stab[i]));
  }
  return texts;
}

bool IsLatinLetter(QChar c) { return c.isLetter() && c.script() == QChar::Script_Latin; }

// Reads one language through Qt's own loader.
class LanguageFile : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_translator.load(QStringLiteral(":/") + QLatin1String(GetParam().code) + QStringLiteral(".qm")));
  }
  QString translated(const QString& english) const {
    return m_translator.translate(kContext, english.toUtf8().constData());
  }
  bool mayStayEnglish(const QString& english) const {
    return kSameEverywhere.contains(english) || GetParam().same.contains(english);
  }

  QTranslator m_translator;
};

TEST_P(LanguageFile, EveryTextIsTranslatedWithTheMarkersAndMarkupOfTheEnglish) {
  int left_in_english = 0;
  for (const QString& english : DistinctEnglishTexts()) {
    const QString text = translated(english);
    ASSERT_FALSE(text.isEmpty()) << english.toStdString();
    if (text == english && !mayStayEnglish(english)) {
      ++left_in_english;
      ADD_FAILURE() << "left in English: " << english.toStdString();
    }
    EXPECT_EQ(MarkersAndMarkup(text), MarkersAndMarkup(english)) << english.toStdString() << " -> " << text.toStdString();
    EXPECT_EQ(text.endsWith(QChar(0x00A0)), english.endsWith(QChar(0x00A0))) << english.toStdString();
    if (left_in_english > 5) break;  // one language left in English says enough
  }
}

TEST_P(LanguageFile, TextsAreWrittenInTheScriptOfTheLanguage) {
  const Language& language = GetParam();
  const QRegularExpression script = ScriptPattern(language.script);
  int with_added_letters = 0;
  int with_kana = 0;
  int counted = 0;
  const QString added = QString::fromUtf8(language.added_letters);
  for (const QString& english : DistinctEnglishTexts()) {
    if (mayStayEnglish(english)) continue;
    const QString text = translated(english);
    ++counted;
    if (language.script == Script::kLatin) {
      EXPECT_FALSE(HasAny(text, kOtherScripts)) << text.toStdString();
      for (QChar c : text) {
        if (added.contains(c)) {
          ++with_added_letters;
          break;
        }
      }
      continue;
    }
    EXPECT_TRUE(HasAny(text, script)) << language.code << ": " << text.toStdString();
    if (language.script == Script::kJapanese &&
        HasAny(text, QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30FF}]")))) {
      ++with_kana;
    }
    const QString& foreign = std::string(language.code) == "chs" ? kTraditionalOnly : kSimplifiedOnly;
    if (language.script == Script::kHan) {
      for (QChar c : text) EXPECT_FALSE(foreign.contains(c)) << language.code << ": " << text.toStdString();
    }
  }
  if (language.script == Script::kLatin) {
    EXPECT_GE(with_added_letters, kLatinTextsWithAddedLetters) << language.code;
  }
  if (language.script == Script::kJapanese) {
    EXPECT_GE(with_kana, static_cast<int>(counted * kJapaneseShareWithKana));
  }
}

// In a non-Latin file, Latin letters appear only in markers, names, abbreviations and terms that
// the English text holds too, or in the words the language writes as English does: a sentence
// left in English inside a translation shows as a Latin word that the English text lacks.
TEST_P(LanguageFile, NonLatinTextsCarryNoEnglishWords) {
  const Language& language = GetParam();
  if (language.script == Script::kLatin) return;
  for (const QString& english : DistinctEnglishTexts()) {
    if (mayStayEnglish(english)) continue;
    const QString text = translated(english);
    QString word;
    const QString padded = text + QLatin1Char(' ');
    for (QChar c : padded) {
      if (IsLatinLetter(c)) {
        word += c;
        continue;
      }
      if (word.size() >= 4) {
        EXPECT_TRUE(english.contains(word, Qt::CaseInsensitive) || mayStayEnglish(word)) << language.code << ": '" << word.toStdString() << "' in "
                                            << text.toStdString();
      }
      word.clear();
    }
  }
}

// The source files: nothing waits for a translator.
TEST_P(LanguageFile, SourceFileMarksNothingUnfinished) {
  QFile source(QString::fromUtf8(testsupport::kSourceDir) + QStringLiteral("/lantern/ui-agent/texts/ts/") + QLatin1String(GetParam().code) +
               QStringLiteral(".ts"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  const QByteArray content = source.readAll();
  EXPECT_FALSE(content.contains("type=\"unfinished\"")) << GetParam().code;
  EXPECT_FALSE(content.contains("type=\"vanished\"")) << GetParam().code;
  EXPECT_FALSE(content.contains("type=\"obsolete\"")) << GetParam().code;
}

INSTANTIATE_TEST_SUITE_P(AllTranslations, LanguageFile, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<Language>& each) { return std::string(each.param.code); });

}  // namespace
}  // namespace translation_reading_test
