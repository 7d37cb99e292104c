/*
 * Exercises the uikit singletons: path, style, image and locale registries, and component strings.
 * State set in one test stays in the process-wide instance, so each test uses its own keys.
 * ImageManager finds its folder through UIPathManager, so that path must be set before initialize.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <sys/stat.h>

#include <fstream>

#include "platform/uikit/component_strings.h"
#include "platform/uikit/image_manager.h"
#include "platform/uikit/path_manager.h"
#include "platform/uikit/style_manager.h"
#include "platform/uikit/velm_locale.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

void WriteImage(const std::string& path, int width, Qt::GlobalColor colour) {
  QImage image(width, width, QImage::Format_ARGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(QString::fromStdString(path)));
}

// A second setPath under a key replaces the first, and an unknown key gives a null QString.
TEST(UIPathManagerTest, KeepsFoldersByKey) {
  UIPathManager& paths = UIPathManager::getInstance();
  paths.setPath(QStringLiteral("test_key"), QStringLiteral("/one"));
  paths.setPath(QStringLiteral("test_key"), QStringLiteral("/two"));
  EXPECT_EQ(paths.getPath(QStringLiteral("test_key")), QStringLiteral("/two"));
  EXPECT_EQ(paths.getPath(QStringLiteral("missing_key")), QString());
}

TEST(StyleManagerTest, SectionsByKeyLaterFilesWinAndSizesScale) {
  testsupport::TempDir dir;
  // Text before the first [section] header belongs to no key and is dropped.
  WriteFile(dir.file("a.stylesheet"),
            "ignored before the first section\n[component.lineedit]\nQLineEdit { height: 30px; }\n"
            "QLineEdit[error=\"true\"] { border: 1px solid red; }\n[about_app_name]\nQLabel { font-size: 20px; }\n");
  WriteFile(dir.file("b.stylesheet"), "[about_app_name]\nQLabel { font-size: 22px; }\n");
  StyleManager& styles = StyleManager::getInstance();
  EXPECT_EQ(styles.initialize({QString::fromStdString(dir.file("a.stylesheet")),
                               QString::fromStdString(dir.file("missing.stylesheet")),
                               QString::fromStdString(dir.file("b.stylesheet"))}),
            2);
  testsupport::ScopedEnv scale("HARBRIX_UI_SCALE", std::string("2"));
  // The key is in both files, and b.stylesheet is read last, so its 22px wins. Passing true
  // returns the text unscaled; passing false multiplies pixel sizes by the override of 2, giving
  // 44px.
  EXPECT_EQ(styles.getStyleSheet(QStringLiteral("about_app_name"), true), QStringLiteral("QLabel { font-size: 22px; }"));
  EXPECT_EQ(styles.getStyleSheet(QStringLiteral("about_app_name"), false), QStringLiteral("QLabel { font-size: 44px; }"));
  // The attribute selector in brackets stays inside its section and is not taken for a section
  // header.
  EXPECT_TRUE(styles.getStyleSheet(QStringLiteral("component.lineedit"), false).contains(QStringLiteral("[error=\"true\"]")));
  EXPECT_EQ(styles.getStyleSheet(QStringLiteral("unknown"), false), QString());
}

TEST(ImageManagerTest, ImagesByKeyWithStatesFallingBackToNormal) {
  testsupport::TempDir dir;
  ASSERT_EQ(mkdir(dir.file("images").c_str(), 0700), 0);
  WriteImage(dir.file("images/arrow.png"), 16, Qt::red);
  WriteImage(dir.file("images/arrow_hover.png"), 16, Qt::blue);
  WriteImage(dir.file("images/logo.png"), 48, Qt::green);
  WriteFile(dir.file("images/broken.png"), "not an image");
  // Must come before initialize, which reads its folder from this key.
  UIPathManager::getInstance().setPath(QLatin1String(ImageManager::kFolderPathKey), QString::fromStdString(dir.path()));
  ImageManager& images = ImageManager::getInstance();
  // Three of the four files decode; broken.png is skipped rather than failing the load.
  EXPECT_EQ(images.initialize(ImageManager::INIT_NORMAL), 3);
  EXPECT_EQ(images.getGlobalImage(QStringLiteral("arrow"), ImageManager::IT_NORMAL).toImage().pixelColor(0, 0),
            QColor(Qt::red));
  EXPECT_EQ(images.getGlobalImage(QStringLiteral("arrow"), ImageManager::IT_HOVER).toImage().pixelColor(0, 0),
            QColor(Qt::blue));
  // There is no arrow_pressed file, so the pressed state falls back to the normal (red) image.
  EXPECT_EQ(images.getGlobalImage(QStringLiteral("arrow"), ImageManager::IT_PRESSED).toImage().pixelColor(0, 0),
            QColor(Qt::red));
  EXPECT_EQ(images.getGlobalImage(QStringLiteral("logo"), ImageManager::IT_NORMAL).width(), 48);
  // A file that does not decode and a key never loaded both give a null pixmap.
  EXPECT_TRUE(images.getGlobalImage(QStringLiteral("broken"), ImageManager::IT_NORMAL).isNull());
  EXPECT_TRUE(images.getGlobalImage(QStringLiteral("unknown"), ImageManager::IT_NORMAL).isNull());
}

TEST(VelmLocaleTest, RegisteredPairsElseEnglish) {
  VelmLocale& locale = VelmLocale::getInstance();
  locale.setLanguageMap(QStringLiteral("de"), QStringLiteral("ger"));
  locale.setLanguageMap(QStringLiteral("fr"), QStringLiteral("fre"));
  const struct {
    const char* name;
    const char* code;
  } cases[] = {{"de_DE", "ger"}, {"de", "ger"}, {"de_AT", "ger"}, {"fr_CA", "fre"}, {"en_US", "enu"},
               {"ja_JP", "enu"}, {"C", "enu"}, {"", "enu"}};
  for (const auto& c : cases) {
    EXPECT_EQ(locale.programCodeFor(QString::fromLatin1(c.name)), QString::fromLatin1(c.code)) << c.name;
  }
  EXPECT_FALSE(locale.getDefaultLanguage().isEmpty());
}

TEST(ComponentStringsTest, EnglishUntilInstalled) {
  ComponentStrings& words = ComponentStrings::getInstance();
  // Before any install, get returns the caller's fallback.
  EXPECT_EQ(words.get(QStringLiteral("never_installed"), QStringLiteral("fallback")), QStringLiteral("fallback"));
  words.installStrings({{QStringLiteral("ok"), QStringLiteral("Gut")}});
  EXPECT_EQ(words.ok(), QStringLiteral("Gut"));
  // The second install sets "ok" back to "OK", so a later install overrides an earlier one for the
  // same key.
  words.installStrings({{QStringLiteral("ok"), QStringLiteral("OK")}, {QStringLiteral("cancel"), QStringLiteral("Cancel")}});
  EXPECT_EQ(words.ok(), QStringLiteral("OK"));
  EXPECT_EQ(words.cancel(), QStringLiteral("Cancel"));
}

}  // namespace
