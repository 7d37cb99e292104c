// The faces the program draws each language in, glyph by glyph: the program's font (as start-up
// sets it) on its own windows, in the system locale C and again in a Japanese one, each language
// in a process of its own. Chinese, Japanese and Korean share code points but not shapes, so each
// must come from its own face, and Latin letters in their texts ("IP") from the Latin face,
// whatever the locale prefers.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <QtEndian>
#include <string>

#include "lantern/ui-agent/startup/program_font.h"
#include "lantern/ui-agent/status-window/main_status_widget.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/user-input-dialog/edit_connection_widget.h"
#include "lantern/ui-agent/user-input-dialog/proxy_setting_widget.h"
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "platform/uikit/language_font.h"
#include "tests/lantern/support/ui_resources.h"
#include "tests/lantern/support/window_fixtures.h"
#include "tests/support/process.h"
#include "tests/support/scoped_env.h"

namespace {

using StrTable::LoadStr;

constexpr const char kProgramFamily[] = "Microsoft Sans Serif";
// Identifiers in a font's naming table: Windows platform (UTF-16BE), family and typographic family.
constexpr quint16 kWindowsPlatform = 3;
constexpr quint16 kFamilyName = 1;
constexpr quint16 kTypographicFamilyName = 16;
constexpr int kNameHeader = 6;
constexpr int kNameRecord = 12;

quint16 u16(const QByteArray& table, int at) {
  return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(table.constData()) + at);
}

// The family that the font file itself gives in its naming table (the typographic family where
// it has one): what drew the glyphs, not what was asked for.
QString faceFamily(const QRawFont& font) {
  const QByteArray table = font.fontTable("name");
  if (table.size() < kNameHeader) return QString();
  const int count = u16(table, 2);
  const int strings = u16(table, 4);
  QString family;
  for (int i = 0; i < count && kNameHeader + (i + 1) * kNameRecord <= table.size(); ++i) {
    const int record = kNameHeader + i * kNameRecord;
    const quint16 id = u16(table, record + 6);
    if (u16(table, record) != kWindowsPlatform || (id != kFamilyName && id != kTypographicFamilyName)) continue;
    const int length = u16(table, record + 8);
    const int offset = strings + u16(table, record + 10);
    if (offset + length > table.size()) continue;
    QString name;
    for (int at = 0; at + 1 < length; at += 2) name += QChar(u16(table, offset + at));
    if (id == kTypographicFamilyName || family.isEmpty()) family = name;
  }
  return family;
}

bool isCjk(QChar::Script script) {
  return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
         script == QChar::Script_Hangul;
}

// Each letter of `text` drawn in `font` whose face is not `cjk` (for ideographs, kana and
// hangul) or `latin` (for Latin letters), one line each.
QStringList textLettersInOtherFaces(const QString& text, const QFont& font, const QString& cjk, const QString& latin) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList out;
  for (int i = 0; i < text.size(); ++i) {
    const QChar::Script script = text.at(i).script();
    const bool latin_letter = script == QChar::Script_Latin && text.at(i).isLetter();
    if (!latin_letter && !isCjk(script)) continue;
    const QString wanted = latin_letter ? latin : cjk;
    for (const QGlyphRun& run : layout.glyphRuns(i, 1)) {
      const QString face = faceFamily(run.rawFont());
      if (face != wanted) out << QStringLiteral("'%1' of '%2' from %3, not %4").arg(text.at(i), text, face, wanted);
    }
  }
  return out;
}

// Every plain text a visible label or button of `window` shows, with the font it is drawn in.
QList<QPair<QString, QFont>> shownTexts(QWidget* window) {
  QList<QPair<QString, QFont>> texts;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget)) text = Qt::mightBeRichText(label->text()) ? QString() : label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
    if (!text.isEmpty()) texts << qMakePair(text, widget->font());
  }
  return texts;
}

// The languages and the face each draws its ideographs, kana or hangul in (empty: no face of
// its own; its Latin and Cyrillic letters come from the Latin face all the same).
const struct {
  const char* language;
  const char* cjk_face;
} kLanguages[] = {
    {"chs", "Noto Sans CJK SC"}, {"cht", "Noto Sans CJK TC"}, {"jpn", "Noto Sans CJK JP"},
    {"krn", "Noto Sans CJK KR"}, {"enu", ""},                 {"rus", ""},
};
// The locale C, which prefers no language's face, and a Japanese one, which prefers the Japanese
// face for every Han letter and puts it before the Latin face for Latin ones.
const char* const kLocales[] = {"C", "ja_JP.UTF-8"};
constexpr const char kLanguageVariable[] = "HARBRIX_TEST_FONT_LANGUAGE";

// Shows `window` and returns every letter it shows in another face than its language's.
QStringList lettersInOtherFaces(QWidget* window, const QString& cjk_face, int* cjk_letters) {
  window->show();
  if (!QTest::qWaitForWindowExposed(window)) return {QStringLiteral("the window did not show")};
  const QString latin = uikit::latinFamilyFor(QLatin1String(kProgramFamily));
  if (latin.isEmpty() || latin.contains(QLatin1String("CJK"))) return {QStringLiteral("Latin face: ") + latin};
  QStringList wrong;
  for (const auto& shown : shownTexts(window)) {
    wrong << textLettersInOtherFaces(shown.first, shown.second, cjk_face, latin);
    for (const QChar c : shown.first) *cjk_letters += isCjk(c.script()) ? 1 : 0;
  }
  window->hide();
  return wrong;
}

// One language in one locale, in a process of its own: Qt and fontconfig read the locale once,
// and Qt keeps the faces it found for a font whatever families it lists later.
TEST(ProgramFont, OneLanguageDrawsEachLetterInItsOwnFace) {
  const char* language = std::getenv(kLanguageVariable);
  if (language == nullptr) GTEST_SKIP() << "run by EachLanguageInEachLocale with a language";
  QString cjk_face;
  for (const auto& each : kLanguages) {
    if (std::string(each.language) == language) cjk_face = QLatin1String(each.cjk_face);
  }
  lanterntest::LoadUiResources();
  QTranslator translator;
  ASSERT_TRUE(translator.load(QStringLiteral(":/") + QLatin1String(language) + QStringLiteral(".qm")));
  QCoreApplication::installTranslator(&translator);
  QApplication::setFont(startup::programFont(QLatin1String(language)));

  ProxyInfo proxy = lanterntest::manualProxy();
  UserInputDialog proxy_dialog(new ProxySettingWidget(proxy), nullptr);
  ConnectionInfo info;
  info.address = QStringLiteral("nas.example.com");
  info.username = QStringLiteral("alice");
  UserInputDialog edit(new EditConnectionWidget(info), nullptr);
  edit.setDescription(LoadStr(StrTable::desc_input_user));
  MainStatusWidget panel;
  const struct {
    QWidget* window;
    const char* what;
  } windows[] = {{&proxy_dialog, "proxy settings"}, {&edit, "edit connection"}, {&panel, "status panel"}};
  for (const auto& window : windows) {
    int cjk_letters = 0;
    const QStringList wrong = lettersInOtherFaces(window.window, cjk_face, &cjk_letters);
    EXPECT_TRUE(wrong.isEmpty()) << window.what << ":\n  " << wrong.join(QStringLiteral("\n  ")).toStdString();
    // There are letters to look at: a CJK language shows its own script.
    if (!cjk_face.isEmpty()) {
      EXPECT_GT(cjk_letters, 0) << window.what;
    }
  }
  QCoreApplication::removeTranslator(&translator);
}

TEST(ProgramFont, EachLanguageInEachLocale) {
  if (std::getenv(kLanguageVariable) != nullptr) GTEST_SKIP() << "the run of one language";
  for (const char* locale : kLocales) {
    for (const auto& each : kLanguages) {
      SCOPED_TRACE(std::string(each.language) + " in the locale " + locale);
      testsupport::ScopedEnv chosen_locale("HARBRIX_TEST_LOCALE", std::string(locale));
      testsupport::ScopedEnv chosen_language(kLanguageVariable, std::string(each.language));
      std::string output;
      testsupport::RunOptions options;
      options.output = &output;
      options.errorsToOutput = true;
      EXPECT_EQ(testsupport::runProgram({"/proc/self/exe", "--gtest_filter=ProgramFont.OneLanguage*"}, options), 0)
          << output;
    }
  }
}

}  // namespace
