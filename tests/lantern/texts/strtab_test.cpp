/*
 * Tests the StrTable string table: ids numbered in key order, key lookup that ignores case, the
 * English texts that LoadStr gives without a translator, how an installed QTranslator replaces
 * them, and the compiled .qm language files in the Qt resources. A translator is active only
 * within the scope of an InstalledTranslator, so English returns once that scope ends. The
 * language files are loaded from ":/<code>.qm".
 */
#include "lantern/ui-agent/texts/strtab.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QTranslator>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace StrTable;

// The 21 language codes; each must exist as ":/<code>.qm".
const char* const kLanguages[] = {"chs", "cht", "csy", "dan", "enu", "fre", "ger",
                                  "hun", "ita", "jpn", "krn", "nld", "nor", "plk",
                                  "ptb", "ptg", "rus", "spn", "sve", "tha", "trk"};

// Installs a translator for the life of the object.
class InstalledTranslator {
 public:
  explicit InstalledTranslator(std::unique_ptr<QTranslator> translator)
      : m_translator(std::move(translator)) {
    QCoreApplication::installTranslator(m_translator.get());
  }
  // Removal runs in the destructor body, before the member unique_ptr deletes the translator.
  ~InstalledTranslator() { QCoreApplication::removeTranslator(m_translator.get()); }
  InstalledTranslator(const InstalledTranslator&) = delete;
  InstalledTranslator& operator=(const InstalledTranslator&) = delete;

 private:
  std::unique_ptr<QTranslator> m_translator;
};

std::unique_ptr<QTranslator> LoadLanguage(const QString& code) {
  auto translator = std::make_unique<QTranslator>();
  // A failed load is a non-fatal failure naming the code; the empty translator is still returned.
  EXPECT_TRUE(translator->load(":/" + code + ".qm")) << code.toStdString();
  return translator;
}

std::set<std::string> DistinctTexts() {
  std::set<std::string> texts;
  // Rows that share a text count once, so the set is smaller than NUM_STRING_IDS whenever texts
  // repeat.
  for (uint32_t i = 0; i < NUM_STRING_IDS; ++i) texts.insert(stab[i]);
  return texts;
}

QSet<QString> NamedMarkers(const QString& text) {
  QSet<QString> markers;
  // Matches lowercase markers such as {task}; a set, so order and repeats do not matter.
  auto it = QRegularExpression(QStringLiteral("\\{[a-z_]+\\}")).globalMatch(text);
  while (it.hasNext()) markers.insert(it.next().captured());
  return markers;
}

// Returns a fixed text with escape sequences for one English source text.
class EscapingTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) == QLatin1String(kContext) && QLatin1String(source) == QLatin1String("Event")) {
      // The returned text holds backslash-n and backslash-t as two characters each, which LoadStr
      // is expected to turn into a real line break and tab; any other source gets an empty
      // QString, so LoadStr keeps English.
      return QStringLiteral("Zeile 1\\nZeile 2\\tEnde\\n");
    }
    return QString();
  }
  bool isEmpty() const override { return false; }
};

TEST(StrTableTest, RowsAreNumberedInKeyOrder) {
  EXPECT_EQ(NUM_STRING_IDS, 486u);
  EXPECT_EQ(act_about, 0u);
  EXPECT_EQ(act_help, 1u);
  EXPECT_EQ(retention_years, NUM_STRING_IDS - 1);
  EXPECT_STREQ(ktab[desc_status_error], "desc_status_error");
  // ASSERT stops at the first bad row, before a null pointer would be compared as a string.
  for (uint32_t i = 0; i < NUM_STRING_IDS; ++i) {
    ASSERT_NE(ktab[i], nullptr);
    ASSERT_NE(stab[i], nullptr);
    ASSERT_STRNE(stab[i], "") << ktab[i];
  }
}

// Case is ignored but spaces are not: "act_about " is unknown, like an empty key. The literal 485
// and NUM_STRING_IDS - 1 agree only while the count checked above holds.
TEST(StrTableTest, LookupIgnoresCaseAndReportsUnknownKeys) {
  const struct {
    const char* key;
    int id;
  } cases[] = {
      {"act_about", 0},
      {"ACT_ABOUT", 0},
      {"RETENTION_YEARS", 485},
      {"retention_years", static_cast<int>(NUM_STRING_IDS) - 1},
      {"Desc_Status_Error", static_cast<int>(desc_status_error)},
      {"no_such_row", -1},
      {"", -1},
      {"act_about ", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(LookupStrID(QString::fromLatin1(c.key)), c.id) << c.key;
}

TEST(StrTableTest, EnglishWithoutTranslatorKeepsNoBreakSpacesAndSharedTexts) {
  EXPECT_EQ(LoadStr(act_tray_logout), QStringLiteral("Log out"));
  // Compared as bytes: the English text ends in a UTF-8 no-break space.
  EXPECT_TRUE(LoadStr(desc_status_error).toUtf8() == QByteArray("Error\xc2\xa0"));
  EXPECT_EQ(LoadStr(desc_username), LoadStr(proxy_auth_username));
  EXPECT_EQ(LoadStr(gfs_days), QStringLiteral("days"));
  EXPECT_EQ(LoadStr(retention_days), QStringLiteral("days"));
  EXPECT_EQ(LoadStr(err_create_task_share),
            QStringLiteral("Failed to create a task. The destination does not exist. Please contact the admin for help."));
  int ending_in_no_break_space = 0;
  // Counts every row, so a text that gains or loses a trailing no-break space changes the total.
  for (uint32_t i = 0; i < NUM_STRING_IDS; ++i) {
    if (LoadStr(static_cast<int>(i)).endsWith(QChar(0x00A0))) ++ending_in_no_break_space;
  }
  EXPECT_EQ(ending_in_no_break_space, 7);
}

TEST(StrTableTest, TranslatedEscapesBecomeLineBreaksAndTabs) {
  InstalledTranslator escaping(std::make_unique<EscapingTranslator>());
  EXPECT_EQ(LoadStr(desc_event), QStringLiteral("Zeile 1\nZeile 2\tEnde\n"));
  // Untranslated by the escaping translator, desc_time stays English.
  EXPECT_EQ(LoadStr(desc_time), QStringLiteral("Date & Time"));
}

TEST(StrTableTest, GermanReplacesEnglishOnlyWhileInstalled) {
  {
    InstalledTranslator german(LoadLanguage("ger"));
    EXPECT_EQ(LoadStr(act_tray_logout), QStringLiteral("Abmelden"));
    EXPECT_EQ(LoadStr(btn_cancel), QStringLiteral("Abbrechen"));
    EXPECT_EQ(LoadStr(desc_username), LoadStr(proxy_auth_username));
    EXPECT_TRUE(LoadStr(desc_status_error).endsWith(QChar(0x00A0)));
    EXPECT_EQ(LoadStr(retention_days), LoadStr(keep_days));
    EXPECT_NE(LoadStr(retention_days), QStringLiteral("days"));
  }
  EXPECT_EQ(LoadStr(act_tray_logout), QStringLiteral("Log out"));
}

TEST(StrTableTest, FrenchIsTranslatedToo) {
  InstalledTranslator french(LoadLanguage("fre"));
  // The expected text is written with a UTF-8 byte escape so the source stays ASCII.
  EXPECT_EQ(LoadStr(act_tray_logout), QString::fromUtf8("Se d\xc3\xa9" "connecter"));
  EXPECT_EQ(LoadStr(desc_username), LoadStr(proxy_auth_username));
  EXPECT_TRUE(LoadStr(task_start).contains(QStringLiteral("{task}")));
}

// Through Qt's own loader, not our generator: every language file translates every distinct
// text, keeps its named markers, and English maps each text to itself.
TEST(StrTableTest, EveryLanguageFileTranslatesEveryDistinctText) {
  const std::set<std::string> texts = DistinctTexts();
  EXPECT_EQ(texts.size(), 469u);
  for (const char* code : kLanguages) {
    SCOPED_TRACE(code);
    auto translator = LoadLanguage(QString::fromLatin1(code));
    ASSERT_FALSE(translator->isEmpty());
    int untranslated = 0;
    for (const std::string& text : texts) {
      const QString english = QString::fromUtf8(text.c_str());
      // Asks the QTranslator directly, so LoadStr's escape handling plays no part. An untranslated
      // text gives an empty QString with no markers, so it also fails the marker check whenever
      // its English has markers.
      const QString translated = translator->translate(kContext, text.c_str());
      if (translated.isEmpty()) ++untranslated;
      EXPECT_EQ(NamedMarkers(translated), NamedMarkers(english)) << text;
      if (std::string(code) == "enu") {
        EXPECT_EQ(translated, english);
      }
    }
    EXPECT_EQ(untranslated, 0);
  }
}

TEST(StrTableTest, ChineseFilesAreStoredUncompressedAndTheOthersZlibCompressed) {
  for (const char* code : kLanguages) {
    // isValid is checked first, so a missing file fails before its compression is read.
    QResource resource(":/" + QString::fromLatin1(code) + ".qm");
    ASSERT_TRUE(resource.isValid()) << code;
    const bool chinese = std::string(code) == "chs" || std::string(code) == "cht";
    EXPECT_EQ(resource.compressionAlgorithm(),
              chinese ? QResource::NoCompression : QResource::ZlibCompression)
        << code;
  }
}

}  // namespace
