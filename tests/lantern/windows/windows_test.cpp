// The tray icon's status line and menu, the about window and the update status box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QWidgetAction>
#include <cstdlib>

#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/windows/about_window.h"
#include "lantern/ui-agent/windows/system_tray.h"
#include "lantern/ui-agent/windows/update_status_dialog.h"
#include "platform/uikit/dpi_info.h"

namespace {

// Builds the content of a status report: outcome goes under last_backup_result, then
// last_backup_status, which is where the idle rows below put their backup outcome.
PObject lastResult(const char* outcome) {
  PObject content;
  content["last_backup_result"]["last_backup_status"] = outcome;
  return content;
}

// One row of the status-line table: a status code (cast to ServiceStatus when used), the content
// sent with it, and the text getStatusString must give afterwards.
struct StatusLineCase {
  int status;
  PObject content;
  QString text;
};

TEST(SystemTray, StatusLine) {
  SystemTray tray;
  // The rows run in order on one tray, so each row also checks that the previous status is fully
  // replaced. "Complete" with a capital C gives Idle, so the outcome match is case-sensitive. The
  // error and restore texts end in a no-break space (0xA0).
  const StatusLineCase cases[] = {
      {SS_BACKUP_SNAPSHOT, PObject(), QStringLiteral("Backing up...")},
      {SS_AUTH_DONE, PObject(), QStringLiteral("Idle")},
      {SS_ERROR, PObject(), QStringLiteral("Error") + QChar(0xA0)},
      {SS_RESTORE, PObject(), QStringLiteral("Restoring...") + QChar(0xA0)},
      {SS_UNKNOWN, PObject(), QStringLiteral("Idle")},
      {SS_IDLE, lastResult("cancel"), QStringLiteral("Canceled")},
      {SS_IDLE, lastResult("complete"), QStringLiteral("Completed")},
      {SS_IDLE, lastResult("Complete"), QStringLiteral("Idle")},
      {SS_IDLE, lastResult("partial_success"), QStringLiteral("Partially complete")},
      {SS_IDLE, lastResult("failure"), QStringLiteral("Failed")},
      {SS_IDLE, PObject(), QStringLiteral("Idle")},
  };
  for (const StatusLineCase& c : cases) {
    tray.setServiceStatus(static_cast<ServiceStatus>(c.status), c.content);
    // std::hex prints the failing status code in hexadecimal.
    EXPECT_EQ(tray.getStatusString(), c.text) << std::hex << c.status;
  }
  // An outcome stored as a number rather than a string falls back to Idle.
  PObject not_string;
  not_string["last_backup_result"]["last_backup_status"] = 7;
  tray.setServiceStatus(SS_IDLE, not_string);
  EXPECT_EQ(tray.getStatusString(), QStringLiteral("Idle"));
}

// Turns a menu into the texts a user sees. A widget action's default widget is read as a QLabel
// (the status line), and each separator is written as "-".
QStringList entries(const QMenu* menu) {
  QStringList texts;
  for (QAction* action : menu->actions()) {
    if (auto* widget_action = qobject_cast<QWidgetAction*>(action)) {
      texts << static_cast<QLabel*>(widget_action->defaultWidget())->text();
    } else {
      texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
  }
  return texts;
}

// The menu exists only in S_CONNECTED; a status change or disableUserInput beforehand builds none.
// Leaving for S_INIT drops the menu, and connecting again builds a new one. A repeated S_CONNECTED
// keeps the same menu.
TEST(SystemTray, MenuOnlyWhileConnectedWithNineEntriesAndOneMenuAfterSwitching) {
  SystemTray tray;
  EXPECT_EQ(tray.contextMenu(), nullptr);
  tray.setServiceStatus(SS_BACKUP, PObject());
  tray.disableUserInput(true);  // no menu: nothing to do
  EXPECT_EQ(tray.contextMenu(), nullptr);
  tray.setState(SystemTray::S_CONNECTED);
  EXPECT_EQ(entries(tray.contextMenu()),
            (QStringList{"Backing up...", "-", "View backup status", "Edit connection", "Log out", "-", "About",
                         "Help", "Exit"}));
  tray.setServiceStatus(SS_IDLE, lastResult("complete"));
  EXPECT_EQ(entries(tray.contextMenu()).front(), QStringLiteral("Completed"));
  QPointer<QMenu> removed = tray.contextMenu();
  tray.setState(SystemTray::S_INIT);
  EXPECT_EQ(tray.contextMenu(), nullptr);
  tray.setState(SystemTray::S_CONNECTED);
  QPointer<QMenu> last = tray.contextMenu();
  tray.setState(SystemTray::S_CONNECTED);
  EXPECT_EQ(tray.contextMenu(), last.data());
  // Posted deferred deletions are processed first, so a menu released with deleteLater is gone
  // before the QPointers are checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(removed.isNull());
  EXPECT_FALSE(last.isNull());
}

// The slot is called directly, with no real click. A double click before connecting shows nothing,
// and a single click (Trigger) shows nothing even when connected.
TEST(SystemTray, DoubleClickOnlyWhenConnected) {
  SystemTray tray;
  QSignalSpy shows(&tray, &SystemTray::sigShowMainWindow);
  tray.slotIconActivated(QSystemTrayIcon::DoubleClick);
  tray.setState(SystemTray::S_CONNECTED);
  tray.slotIconActivated(QSystemTrayIcon::Trigger);
  EXPECT_EQ(shows.count(), 0);
  tray.slotIconActivated(QSystemTrayIcon::DoubleClick);
  EXPECT_EQ(shows.count(), 1);
}

// Entries are matched by their text, so edit and logout must be the strings loaded in the current
// language. Every other entry must stay enabled whatever service_enabled says.
void expectCommandsEnabled(const QMenu* menu, bool service_enabled, const QString& edit, const QString& logout) {
  for (QAction* action : menu->actions()) {
    const bool needs_service = action->text() == edit || action->text() == logout;
    EXPECT_EQ(action->isEnabled(), needs_service ? service_enabled : true) << action->text().toStdString();
  }
}

TEST(SystemTray, DisablingGreysOnlyEditAndLogOutAlsoInGerman) {
  // An empty code means English with no translator. "ger" loads ger.qm from the resources before
  // the tray is built, so the menu is made with German texts.
  for (const char* language : {"", "ger"}) {
    QTranslator translator;
    if (*language != '\0') {
      ASSERT_TRUE(translator.load(QStringLiteral(":/%1.qm").arg(QLatin1String(language))));
      QApplication::installTranslator(&translator);
    }
    SystemTray tray;
    tray.setState(SystemTray::S_CONNECTED);
    const QString edit = StrTable::LoadStr(StrTable::act_tray_edit_conn);
    const QString logout = StrTable::LoadStr(StrTable::act_tray_logout);
    if (*language != '\0') {
      EXPECT_EQ(edit, QStringLiteral("Verbindung bearbeiten"));
      EXPECT_TRUE(entries(tray.contextMenu()).contains(edit));
    }
    tray.disableUserInput(true);
    expectCommandsEnabled(tray.contextMenu(), false, edit, logout);
    tray.disableUserInput(false);
    expectCommandsEnabled(tray.contextMenu(), true, edit, logout);
    QApplication::removeTranslator(&translator);
  }
}

// Return leaves the window open; Escape closes it.
TEST(AboutWindow, TextsEscapeAndScaledSize) {
  AboutWindow about;
  EXPECT_EQ(about.size(), QSize(440, 178));
  EXPECT_EQ(about.versionText(), QStringLiteral("Harbrix: 2.0.4-0621"));
  about.show();
  QTest::keyClick(&about, Qt::Key_Return);
  EXPECT_TRUE(about.isVisible());
  QTest::keyClick(&about, Qt::Key_Escape);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.windowModality(), Qt::ApplicationModal);

  // The scale is read only when the window is built. The variable is removed right after
  // construction, yet the doubled size still holds: 440x178 times 2 gives 880x356.
  setenv(DPIinfo::kScaleVariable, "2", 1);
  AboutWindow large;
  unsetenv(DPIinfo::kScaleVariable);
  EXPECT_EQ(large.size(), QSize(880, 356));
  EXPECT_EQ(large.iconLabel()->size(), QSize(144, 144));
}

TEST(UpdateStatusDialog, SizeButtonAndFinishedOnce) {
  UpdateStatusDialog dialog;
  EXPECT_EQ(dialog.size(), QSize(400, 148));
  // 400 letters without a break plus " end" must not widen the 400x148 dialog.
  dialog.setText(QString(400, QLatin1Char('w')) + QStringLiteral(" end"));
  dialog.show();
  auto* ok = dialog.findChild<QPushButton*>(QLatin1String(UpdateStatusDialog::kOkButtonName));
  EXPECT_TRUE(ok->isVisible());
  // As the test expects, false hides the button and true shows it. Calling false twice in a row is
  // harmless.
  dialog.hideOkButton(false);
  dialog.hideOkButton(false);
  EXPECT_FALSE(ok->isVisible());
  dialog.hideOkButton(true);
  EXPECT_TRUE(ok->isVisible());
  EXPECT_EQ(dialog.size(), QSize(400, 148));
  QSignalSpy finished(&dialog, &QDialog::finished);
  ok->click();
  EXPECT_EQ(finished.count(), 1);
  EXPECT_FALSE(dialog.isVisible());

  // Closing a shown dialog emits finished a second time, so the count reaches 2.
  dialog.show();
  dialog.close();
  EXPECT_EQ(finished.count(), 2);
}

}  // namespace
