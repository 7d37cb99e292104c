// Every style sheet key that the windows ask for has rules in the resource files: a key without
// any leaves its widget in Qt's default look. And the two button types look different.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include "platform/uikit/style_manager.h"
#include "platform/uikit/styled_widgets.h"
#include "tests/lantern/support/ui_resources.h"
#include "tests/support/build_paths.h"

namespace {

// The keys named in the GUI's sources: getStyleSheet("key"), sheet("key"), k...Sheet[] = "key".
QSet<QString> KeysTheSourcesUse() {
  const QRegularExpression call(QStringLiteral("(?:getStyleSheet|sheet)\\((?:QStringLiteral|QLatin1String)?\\(?\"([a-z_.]+)\""));
  const QRegularExpression constant(QStringLiteral("k\\w*Sheet\\[\\] = \"([a-z_.]+)\""));
  QSet<QString> keys;
  for (const char* folder : {"/lantern/ui-agent", "/platform/uikit"}) {
    QDirIterator files(QString::fromUtf8(testsupport::kSourceDir) + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile file(files.next());
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QString text = QString::fromUtf8(file.readAll());
      for (const QRegularExpression* pattern : {&call, &constant}) {
        auto it = pattern->globalMatch(text);
        while (it.hasNext()) keys.insert(it.next().captured(1));
      }
    }
  }
  return keys;
}

TEST(StyleRules, EveryKeyTheWindowsUseHasRules) {
  lanterntest::LoadUiResources();
  const QSet<QString> keys = KeysTheSourcesUse();
  // The keys of the windows that looked unfinished are among those found.
  for (const char* key : {"component.menu", "lineedit_label_bold", "footer_shadow", "wizard_title_label",
                          "wizard_desc_label", "normal_text", "component.radio_button", "component.checkbox",
                          "component.button"}) {
    EXPECT_TRUE(keys.contains(QLatin1String(key))) << key;
  }
  for (const QString& key : keys) {
    EXPECT_FALSE(StyleManager::getInstance().getStyleSheet(key, true).isEmpty()) << key.toStdString();
  }
}

TEST(StyleRules, PrimaryAndSecondaryButtonsLookDifferent) {
  lanterntest::LoadUiResources();
  VelmButton primary(QStringLiteral("OK"), VelmButton::Primary);
  VelmButton secondary(QStringLiteral("OK"), VelmButton::Secondary);
  const QImage first = primary.grab().toImage();
  const QImage second = secondary.grab().toImage();
  ASSERT_EQ(first.size(), second.size());
  // The faces, away from the text in the middle.
  const QPoint face(first.width() / 8, first.height() / 2);
  EXPECT_NE(first.pixelColor(face), second.pixelColor(face));
}

}  // namespace
