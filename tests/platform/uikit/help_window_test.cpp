/*
 * Tests HelpWindow, which loads prefix/language/page and falls back to the English folder "enu".
 * When no page is found, it shows nothing and pagePath stays empty.
 */
#include "platform/uikit/help_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/support/build_paths.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(HelpWindowTest, ShowsThePageOfTheLanguageElseEnglishElseNothing) {
  testsupport::TempDir dir;
  ASSERT_EQ(mkdir(dir.file("enu").c_str(), 0700), 0);
  ASSERT_EQ(mkdir(dir.file("ger").c_str(), 0700), 0);
  std::ofstream(dir.file("enu/page.html")) << "<html><body><h1 id=\"Intro\">English help</h1></body></html>";
  std::ofstream(dir.file("ger/page.html")) << "<html><body><h1>Deutsche Hilfe</h1></body></html>";
  const QString prefix = QString::fromStdString(dir.path());
  const struct {
    const char* language;
    const char* html;
    const char* text;
  } cases[] = {{"ger", "page.html", "Deutsche Hilfe"}, {"fre", "page.html", "English help"},
               {"", "page.html", "English help"}, {"enu", "missing.html", ""}};
  for (const auto& c : cases) {
    HelpWindow window({QString::fromLatin1(c.language), prefix, QString::fromLatin1(c.html), QStringLiteral("Intro")},
                      nullptr);
    EXPECT_EQ(window.objectName(), QLatin1String(HelpWindow::kObjectName));
    EXPECT_EQ(window.pageText().trimmed(), QString::fromUtf8(c.text)) << c.language;
    // pagePath is empty exactly when no page was shown, so an empty path signals the fallback ran
    // out.
    EXPECT_EQ(window.pagePath().isEmpty(), std::string(c.text).empty()) << c.language;
  }
}

TEST(HelpWindowTest, TheProgramsOwnPageIsFound) {
  // Points at the help folder in the source tree, so a renamed or moved page fails here.
  HelpWindow window({QStringLiteral("enu"), QString::fromUtf8(testsupport::kSourceDir) + QStringLiteral("/lantern/resource/help"),
                     QStringLiteral("harbrixagent.html"), QStringLiteral("HarbrixAgent")},
                    nullptr);
  EXPECT_FALSE(window.pagePath().isEmpty());
  EXPECT_TRUE(window.pageText().contains(QStringLiteral("Harbrix")));
}

}  // namespace
