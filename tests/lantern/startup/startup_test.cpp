/*
 * Checks startup setup in three parts: startup::initializePaths and the folders it registers in
 * the UIPathManager singleton, startup::chooseLanguage with the system-language fallback behind
 * startup::registerLanguagePairs, and startup::installTranslation. Each test calls the setup
 * function it checks before reading results back, because the singletons keep whatever the last
 * call stored. Environment variables are changed only through ScopedEnv, so every change ends with
 * its scope. The log-folder test forks and drops to another uid, so initializePaths runs in the
 * child as a user who cannot write the data folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <fstream>

#include "lantern/ui-agent/startup/language_choice.h"
#include "lantern/ui-agent/startup/startup_paths.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "platform/uikit/path_manager.h"
#include "platform/uikit/velm_locale.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

// Reads back the path that the last initializePaths call registered under key.
QString registered(const char* key) { return UIPathManager::getInstance().getPath(QLatin1String(key)); }

TEST(StartupPathsTest, FoldersComeFromTheProgramFolderAndTheCommonDataFolder) {
  testsupport::TempDir common;
  // The value ends with a slash, yet the expected log folder has a single slash before
  // HarbrixAgent, so the trailing slash must be absorbed.
  testsupport::ScopedEnv programdata("PROGRAMDATA", common.path() + "/");
  startup::initializePaths();

  const QString program = QCoreApplication::applicationDirPath();
  const QDir up(program + QLatin1String("/.."));
  EXPECT_EQ(registered(startup::kApplicationPath), program);
  // The program/../resource form is collapsed by absolutePath, and the next check requires that no
  // ".." survives.
  EXPECT_EQ(registered(startup::kResourcePath), up.absolutePath() + QLatin1String("/resource"));
  // User data lies two levels above the program folder: program/../../data.
  EXPECT_EQ(registered(startup::kUserDataPath), QFileInfo(up.absolutePath() + QLatin1String("/../data")).absoluteFilePath());
  EXPECT_FALSE(registered(startup::kResourcePath).contains(QLatin1String("..")));
  EXPECT_EQ(registered(startup::kLogPath), QString::fromStdString(common.path()) + QLatin1String("/HarbrixAgent"));
  // Both folders must exist after initializePaths, not only be registered.
  EXPECT_TRUE(QFileInfo(registered(startup::kLogPath)).isDir());
  EXPECT_TRUE(QFileInfo(registered(startup::kUserDataPath)).isDir());
}

// A desktop user beside a service that runs as root: the data folder is root's, 0755, so ui.log
// goes to the user's own state folder instead of nowhere. The user's side runs in a child that
// switched to uid 65534; the folders live under /tmp, which that user can always reach.
TEST(StartupPathsTest, AUserWhoCannotWriteTheDataFolderLogsInTheStateFolder) {
  // The child must call setuid, which only root may do.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the user's side as another user";
  constexpr uid_t kOtherUid = 65534;
  testsupport::TempDir root("/tmp");
  // 0755 lets uid 65534 pass through the temporary folder without writing in it.
  ASSERT_EQ(::chmod(root.path().c_str(), 0755), 0);
  const std::string common = root.file("programdata");
  const std::string state = root.file("state");
  ASSERT_EQ(::mkdir(common.c_str(), 0755), 0);
  // A root-owned 0755 HarbrixAgent folder, which the other user cannot write.
  ASSERT_EQ(::mkdir((common + "/HarbrixAgent").c_str(), 0755), 0);
  // Only the other user can write the state folder.
  ASSERT_EQ(::mkdir(state.c_str(), 0700), 0);
  ASSERT_EQ(::chown(state.c_str(), kOtherUid, kOtherUid), 0);
  testsupport::ScopedEnv programdata("PROGRAMDATA", common);
  // The cases are: an absolute XDG_STATE_HOME is used as is; with XDG_STATE_HOME unset,
  // HOME/.local/state is used; a relative XDG_STATE_HOME is ignored and HOME is used instead.
  const struct {
    const char* what;
    std::optional<std::string> state_home;
    std::optional<std::string> home;
  } cases[] = {
      {"XDG_STATE_HOME", state, std::string("/nonexistent")},
      {"HOME", std::nullopt, state},
      {"relative XDG_STATE_HOME", std::string("relative/state"), state},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ScopedEnv state_home("XDG_STATE_HOME", c.state_home);
    testsupport::ScopedEnv home("HOME", c.home);
    // Only the absolute XDG_STATE_HOME case expects state/HarbrixAgent. The relative case expects
    // state + "/.local/state/HarbrixAgent", like the HOME case.
    const std::string expected = c.state_home == state ? state + "/HarbrixAgent" : state + "/.local/state/HarbrixAgent";
    // Forking keeps the uid change out of the test process, since a process that has dropped root
    // cannot take it back.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The gid is set first because after setuid the process no longer has the right to change
      // it. Exit code 2 marks a failed switch.
      if (::setgid(kOtherUid) != 0 || ::setuid(kOtherUid) != 0) ::_exit(2);
      startup::initializePaths();
      const QString folder = registered(startup::kLogPath);
      const bool chosen = folder == QString::fromStdString(expected);
      // Both the chosen folder and write access are checked as the other user.
      const bool writable = ::access(folder.toLocal8Bit().constData(), W_OK) == 0;
      ::_exit(chosen && writable ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that crashed or was killed fails here, before its exit code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "log folder not " << expected;
  }
  // The user who may write the data folder keeps the log there.
  startup::initializePaths();
  EXPECT_EQ(registered(startup::kLogPath), QString::fromStdString(common) + QLatin1String("/HarbrixAgent"));
}

class LanguageChoiceTest : public ::testing::Test {
 protected:
  // Each call overwrites the same INFO file in the temporary folder and returns its path.
  QString info(const char* text) {
    const std::string path = dir.file("INFO");
    std::ofstream(path) << text;
    return QString::fromStdString(path);
  }
  testsupport::TempDir dir;
};

TEST_F(LanguageChoiceTest, TheInfoFileNamesTheLanguageElseTheSystemDoes) {
  startup::registerLanguagePairs();
  const QString system = VelmLocale::getInstance().getDefaultLanguage();
  // Blanks around '=' are ignored. An unknown code such as xyz is returned unchecked. An empty
  // value gives an empty string, not the system language. A wrong section, a missing key, an empty
  // file or a missing file falls back to the system language.
  const struct {
    const char* text;  // null: no INFO file
    QString expected;
  } cases[] = {
      {"[Common]\nlanguage=ger\n", QStringLiteral("ger")},
      {"[Common]\nlanguage = fre\nother=1\n", QStringLiteral("fre")},
      {"[Common]\nlanguage=xyz\n", QStringLiteral("xyz")},
      {"[Common]\nlanguage=\n", QString()},
      {"[Other]\nlanguage=ger\n", system},
      {"[Common]\nname=agent\n", system},
      {"", system},
      {nullptr, system},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text == nullptr ? "no file" : c.text);
    // This file is never created.
    const QString file = c.text == nullptr ? QString::fromStdString(dir.file("missing")) : info(c.text);
    EXPECT_EQ(startup::chooseLanguage(file), c.expected);
  }
}

TEST_F(LanguageChoiceTest, TheSystemLanguageGoesThroughTheRegisteredPairs) {
  startup::registerLanguagePairs();
  const VelmLocale& locale = VelmLocale::getInstance();
  // Only the language part decides, as fr_CA gives fre. A language with no registered pair, such
  // as it_IT, gives enu.
  EXPECT_EQ(locale.programCodeFor(QStringLiteral("de_DE")), QStringLiteral("ger"));
  EXPECT_EQ(locale.programCodeFor(QStringLiteral("fr_CA")), QStringLiteral("fre"));
  EXPECT_EQ(locale.programCodeFor(QStringLiteral("es_ES")), QStringLiteral("spn"));
  EXPECT_EQ(locale.programCodeFor(QStringLiteral("th_TH")), QStringLiteral("tha"));
  EXPECT_EQ(locale.programCodeFor(QStringLiteral("it_IT")), QStringLiteral("enu"));
}

TEST_F(LanguageChoiceTest, OnlyACompiledInLanguageInstallsATranslation) {
  QCoreApplication& app = *QCoreApplication::instance();
  // The English text is fixed first, so any later change can only come from an installed
  // translation.
  const QString english = StrTable::LoadStr(StrTable::proxy_window_title);
  ASSERT_EQ(english, QStringLiteral("Proxy Settings"));
  // Unknown, empty, path-like and upper-case codes are all refused, and the text stays English
  // after each one.
  for (const char* code : {"xyz", "", "../ger", "GER"}) {
    SCOPED_TRACE(code);
    QTranslator translator;
    EXPECT_FALSE(startup::installTranslation(app, translator, QLatin1String(code)));
    EXPECT_EQ(StrTable::LoadStr(StrTable::proxy_window_title), english);
  }
  QTranslator german;
  ASSERT_TRUE(startup::installTranslation(app, german, QStringLiteral("ger")));
  EXPECT_EQ(StrTable::LoadStr(StrTable::proxy_window_title), QStringLiteral("Proxy-Einstellungen"));
  // Removed so later tests see English again.
  QCoreApplication::removeTranslator(&german);
}

}  // namespace
