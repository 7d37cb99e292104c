// What a reader of each language sees where its punctuation, lists and line breaks show: in each
// of the 21 languages, with the program's font, the status window of a backup that never ran
// (the next backup time alone) and with both times, the summary with a retention policy of five
// rules, the wizard's warnings for errors 4100 and 4111 and the status panel in the error state
// of 4100, each saved under the build folder (lantern_pictures/languages/<code>_<what>.png) for
// a person to look at. The cases also check what a picture shows: the next backup time on the
// first line, one rule a line, and lines of the messages ending only where a word ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTranslator>
#include <cstdlib>
#include <string>

#include "lantern/ui-agent/error_helper.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/startup/program_font.h"
#include "lantern/ui-agent/status-window/main_status_widget.h"
#include "lantern/ui-agent/status-window/main_window.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/wizard/display_label.h"
#include "lantern/ui-agent/wizard/summary_widget.h"
#include "lantern/ui-agent/wizard/wizard.h"
#include "platform/uikit/component_strings.h"
#include "platform/uikit/velm_message_sheet.h"
#include "tests/lantern/support/text_fit.h"
#include "tests/lantern/support/picture_file.h"
#include "tests/lantern/support/ui_resources.h"
#include "tests/lantern/support/window_fixtures.h"
#include "tests/support/qt_sheet_driver.h"

namespace language_pictures {

const char* const kPictureLanguages[] = {"chs", "cht", "csy", "dan", "enu", "fre", "ger", "hun", "ita", "jpn", "krn",
                                         "nld", "nor", "plk", "ptb", "ptg", "rus", "spn", "sve", "tha", "trk"};
constexpr int kAccountDisabled = 4100;
constexpr int kShareMissing = 4111;
constexpr quint64 kNextBackup = 1765786400ULL;
constexpr quint64 kLastBackup = 1765700000ULL;
constexpr char kFiveRules[] = R"({"keep_days":"30","gfs_days":"7","gfs_weeks":"4","gfs_months":"12","gfs_years":"3"})";

QString pictureFile(const QString& language, const QString& what) {
  return lanterntest::PictureFolder(QStringLiteral("languages")) + QLatin1Char('/') + language + QLatin1Char('_') + what + QStringLiteral(".png");
}

void savePicture(QWidget& widget, const QString& language, const QString& what) {
  QApplication::processEvents();
  EXPECT_TRUE(lanterntest::SavePicture(widget.grab(), pictureFile(language, what))) << what.toStdString();
}

class LanguagePictures : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    setenv("TZ", "UTC", 1);
    lanterntest::LoadUiResources();
    lanterntest::storeConnection();
  }

  void SetUp() override {
    m_language = QLatin1String(GetParam());
    ASSERT_TRUE(m_translator.load(QStringLiteral(":/") + m_language + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&m_translator);
    m_font = QApplication::font();
    QApplication::setFont(startup::programFont(m_language));
    // The words on the UI layer's own buttons, as start-up installs them.
    ComponentStrings::getInstance().installStrings(
        {{QLatin1String(ComponentStrings::kOk), StrTable::LoadStr(StrTable::btn_ok)},
         {QLatin1String(ComponentStrings::kCancel), StrTable::LoadStr(StrTable::btn_cancel)}});
  }

  void TearDown() override {
    ComponentStrings::getInstance().installStrings({{QLatin1String(ComponentStrings::kOk), QStringLiteral("OK")},
                                                    {QLatin1String(ComponentStrings::kCancel), QStringLiteral("Cancel")}});
    QApplication::setFont(m_font);
    QCoreApplication::removeTranslator(&m_translator);
  }

  // No line of `window`'s messages ends inside a word the language keeps whole.
  void expectWordsWhole(QWidget* window, const QString& what) {
    const QStringList parted = lanterntest::linesEndingInsideWords(window, lanterntest::wordsKeptWhole(m_language));
    EXPECT_TRUE(parted.isEmpty()) << what.toStdString() << ": " << parted.join(QLatin1Char('\n')).toStdString();
  }

  // Shows the wizard's warning for `code` over its connection page, saves it as `what` and
  // checks where the lines of its message end.
  void saveWarning(int code, const QString& what) {
    Wizard wizard;
    wizard.fitDesignSize();
    wizard.showConnectionPage();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    bool shown = false;
    testsupport::WhenShown(QLatin1String(VelmMessageSheet::kObjectName), [&](QWidget* sheet) {
      shown = true;
      savePicture(wizard, m_language, what);
      bool message_shown = false;
      for (const QLabel* label : sheet->findChildren<QLabel*>()) {
        message_shown = message_shown || label->text() == ErrorHelper::fromProtocolError(code);
      }
      EXPECT_TRUE(message_shown) << what.toStdString();
      expectWordsWhole(sheet, what);
      sheet->findChild<QPushButton*>(QLatin1String(VelmMessageSheet::kOkButtonName))->click();
    });
    wizard.setError(code);  // returns once the warning is closed
    EXPECT_TRUE(shown) << what.toStdString();
  }

  QString m_language;
  QTranslator m_translator;
  QFont m_font;
};

TEST_P(LanguagePictures, StatusWindowNeverRunWithBothTimesAndInError) {
  MainWindow window;
  window.insertLog(lanterntest::activities());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QTextEdit* box = window.statusWidget()->findChild<QTextEdit*>();
  ASSERT_NE(box, nullptr);

  PObject never_run;
  never_run["next_backup_time"] = kNextBackup;
  window.updateStatus(SS_IDLE, never_run);
  savePicture(window, m_language, QStringLiteral("status_never_run"));
  EXPECT_EQ(box->document()->firstBlock().text().trimmed(), StrTable::LoadStr(StrTable::desc_next_backup_time));

  PObject both;
  both["last_backup_result"]["last_backup_status"] = "cancel";
  both["last_backup_result"]["last_success_time"] = kLastBackup;
  both["next_backup_time"] = kNextBackup;
  window.updateStatus(SS_IDLE, both);
  savePicture(window, m_language, QStringLiteral("status_both_times"));
  EXPECT_EQ(box->document()->firstBlock().text().trimmed(), StrTable::LoadStr(StrTable::desc_last_backup_time));

  PObject error;
  error["error"]["code"] = kAccountDisabled;
  window.updateStatus(SS_ERROR, error);
  savePicture(window, m_language, QStringLiteral("status_error_4100"));
  EXPECT_EQ(box->toPlainText(), ErrorHelper::fromProtocolError(kAccountDisabled));
  expectWordsWhole(window.statusWidget(), QStringLiteral("status_error_4100"));
}

TEST_P(LanguagePictures, SummaryWithFiveRetentionRules) {
  PObject offer = lanterntest::summaryContent();
  offer["task_template"]["retention_policy"] = kFiveRules;
  ServiceStatusManager::getInstance().setServiceStatus(SS_AUTH_DONE, offer);
  Wizard wizard;
  wizard.fitDesignSize();
  wizard.showSummaryPage();
  wizard.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
  savePicture(wizard, m_language, QStringLiteral("summary_five_rules"));
  const QString policy = wizard.summaryPage()->rows().last()->value()->text();
  EXPECT_EQ(policy.split(QLatin1Char('\n')).size(), 5) << policy.toStdString();
  EXPECT_FALSE(policy.contains(QStringLiteral(", "))) << policy.toStdString();
}

TEST_P(LanguagePictures, WizardWarningsOfAccountAndDestination) {
  saveWarning(kAccountDisabled, QStringLiteral("warning_4100"));
  saveWarning(kShareMissing, QStringLiteral("warning_4111"));
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguagePictures, ::testing::ValuesIn(kPictureLanguages),
                         [](const ::testing::TestParamInfo<const char*>& each) { return std::string(each.param); });

}  // namespace language_pictures
