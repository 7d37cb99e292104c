// Status announcements, the failure rule, the update box and the commands that only show
// windows, with the controller against the fake warden.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <chrono>

#include "lantern/ui-agent/client-manager/client_manager.h"
#include "lantern/ui-agent/error_helper.h"
#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/status-window/event_table_widget.h"
#include "lantern/ui-agent/status-window/main_window.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/windows/about_window.h"
#include "lantern/ui-agent/windows/system_tray.h"
#include "lantern/ui-agent/windows/update_status_dialog.h"
#include "lantern/ui-agent/wizard/wizard.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/help_window.h"
#include "platform/uikit/message_box.h"
#include "platform/uikit/styled_widgets.h"
#include "tests/lantern/support/controller_fixture.h"
#include "tests/support/file_text.h"
#include "tests/support/qt_sheet_driver.h"

namespace {

using StrTable::LoadStr;

// Builds one activity log entry. Its time grows with the id, and "event" holds the text of an
// empty JSON object.
PObject Entry(int id) {
  PObject entry;
  entry["id"] = id;
  entry["time"] = 1700000000 + id;
  entry["type"] = 1;
  entry["event"] = "{}";
  return entry;
}

class ControllerStatus : public lanterntest::ControllerFixture {
 protected:
  // Waits until `count` more announcements were handled.
  bool waitForAnnouncements(QSignalSpy& spy, int count) {
    // The target counts from the spy's present size, so announcements recorded earlier do not
    // count. For example, with 1 already recorded and count 3, it waits for 4.
    const int target = spy.size() + count;
    return waitUntil([&] { return spy.size() >= target; });
  }
  // Looks up the tray's logout action by its loaded text and reports whether it is enabled, as the
  // sign for the tray's commands. If no action has that text, it reports false.
  bool trayCommandsEnabled() const {
    for (QAction* action : manager->tray()->contextMenu()->actions()) {
      if (action->text() == LoadStr(StrTable::act_tray_logout)) return action->isEnabled();
    }
    return false;
  }
};

TEST_F(ControllerStatus, NewActivityEntriesAreMergedOnce) {
  PObject reply;
  reply["status"] = SS_IDLE;
  // The entries are listed newest first. The current log id is set to 10 before start, so only 11
  // and 12 are new.
  reply["content"]["logs"] = PObject::array_type{Entry(12), Entry(11), Entry(10)};
  answer("get_status", reply);
  ServiceStatusManager::getInstance().setCurrentLogId(10);
  QSignalSpy announcements(GlobalConnecter::getInstance(), &GlobalConnecter::sigNotifyStatusChange);
  startConnected();
  // Waiting for three announcements covers the answers after the first one, which must not add the
  // same rows again.
  ASSERT_TRUE(waitForAnnouncements(announcements, 3));
  // Lets the queued handling reach the table before it is read.
  QApplication::processEvents();
  QTableWidget* table = manager->mainWindow()->eventTable()->table();
  // 11 then 12 were inserted; the list shows the newest on top. Later answers add nothing.
  ASSERT_EQ(table->rowCount(), 2);
  EXPECT_EQ(ServiceStatusManager::getInstance().getCurrentLogId(), 12);
  EXPECT_TRUE(trayCommandsEnabled());
  EXPECT_EQ(manager->tray()->getStatusString(), LoadStr(StrTable::desc_status_idle));
}

TEST_F(ControllerStatus, AnswerWithoutStatusCountsAsOther) {
  // An empty reply has no "status" member. Its announcement then carries status 0, and the agent
  // stays connected instead of falling back to the wizard.
  answer("get_status", PObject());
  QSignalSpy announcements(GlobalConnecter::getInstance(), &GlobalConnecter::sigNotifyStatusChange);
  startConnected();
  ASSERT_TRUE(waitForAnnouncements(announcements, 2));
  QApplication::processEvents();
  EXPECT_EQ(announcements.last().at(1).value<ServiceStatus>(), static_cast<ServiceStatus>(0));
  EXPECT_FALSE(manager->wizard()->isVisible());
  EXPECT_EQ(manager->tray()->state(), SystemTray::S_CONNECTED);
  EXPECT_TRUE(manager->statusWorker()->isRunning());
}

// 30 failures in a row only grey the tray's commands; a status answer starts the count again;
// the 31st failure warns and ends the program.
TEST_F(ControllerStatus, ThirtyFailuresAreToleratedAndTheThirtyFirstQuits) {
  answer("get_status", [] { PObject r; r["status"] = SS_IDLE; return r; }());
  startConnected();
  QSignalSpy announcements(GlobalConnecter::getInstance(), &GlobalConnecter::sigNotifyStatusChange);
  ASSERT_TRUE(waitForAnnouncements(announcements, 1));

  // With warden refusing every request, reaching 5 failures shows that the commands are greyed
  // while the count is still below the limit.
  warden->refuse();
  ASSERT_TRUE(waitUntil([this] { return manager->retryServiceCount() >= 5; }));
  EXPECT_FALSE(trayCommandsEnabled());
  // After movePort the test expects answers to flow again: the count drops to 0 and the commands
  // come back.
  warden->movePort();
  ASSERT_TRUE(waitUntil([this] { return manager->retryServiceCount() == 0 && trayCommandsEnabled(); }));

  // The count is read by the same step that answers the warning, so no other step can close
  // the box before it was seen.
  int count_at_warning = -1;
  QString warning;
  // The handler is registered before the failures start, so it is already in place when the box
  // appears, within kWaitLimitMs.
  testsupport::WhenShown(QLatin1String(kMessageBoxName), [&](QWidget* widget) {
    count_at_warning = manager->retryServiceCount();
    auto* box = qobject_cast<QMessageBox*>(widget);
    warning = box->text();
    box->button(QMessageBox::Ok)->click();
  }, kWaitLimitMs);
  warden->refuse();
  ASSERT_TRUE(waitUntil([this] { return quits == 1; }));
  // The warning comes while the count equals kToleratedFailures, that is, on the failure after the
  // tolerated ones.
  EXPECT_EQ(count_at_warning, ClientManager::kToleratedFailures);
  EXPECT_EQ(warning, LoadStr(StrTable::err_query_service_failed));
}

TEST_F(ControllerStatus, WardenNotRunningAtStartEndsAtOnce) {
  // When warden refuses from the start, no failures are tolerated: the warning and the quit come
  // on the first one.
  warden->refuse();
  QString warning;
  answerMessageBox(&warning);
  manager->startApplication();
  ASSERT_TRUE(waitUntil([this] { return quits == 1; }));
  EXPECT_EQ(warning, LoadStr(StrTable::err_query_service_failed));
  EXPECT_FALSE(manager->statusWorker()->isRunning());
}

TEST_F(ControllerStatus, UpdatingShowsTheBoxAndAsksEverySecondUntilRunning) {
  // A status file holding "updating" makes the agent show the update box instead of asking warden
  // for the connection.
  lanterntest::FakeWarden::writeServiceStatus(temp.file("HarbrixAgent"), "updating\n");
  answerConnected();
  QSignalSpy answers(GlobalConnecter::getInstance(), &GlobalConnecter::sigQueryServiceDone);
  manager->startApplication();
  ASSERT_TRUE(waitUntil([this] { return manager->updateDialog() != nullptr && manager->updateDialog()->isVisible(); }));
  UpdateStatusDialog* box = manager->updateDialog();
  EXPECT_TRUE(box->findChild<VelmButton*>(QLatin1String(UpdateStatusDialog::kOkButtonName))->isHidden());
  // While updating, the box has no OK and can be minimized. On update_error it is the other way
  // round, as the next test checks.
  EXPECT_TRUE(box->windowFlags() & Qt::WindowMinimizeButtonHint);
  // Asked again a second later, still answered from the status file.
  ASSERT_TRUE(waitUntil([&] { return answers.size() >= 2; }));
  EXPECT_TRUE(requestsOf("get_connection_info").empty());

  // Writing "running" lets the next poll go on to the connection and the connected tray.
  lanterntest::FakeWarden::writeServiceStatus(temp.file("HarbrixAgent"), "running\n");
  ASSERT_TRUE(waitUntil([this] { return manager->tray()->state() == SystemTray::S_CONNECTED; }));
  EXPECT_FALSE(box->isVisible());
  // The box is hidden, not made again: the manager still holds the same pointer.
  EXPECT_EQ(manager->updateDialog(), box);
  EXPECT_TRUE(manager->statusWorker()->isRunning());
  EXPECT_EQ(quits, 0);
}

TEST_F(ControllerStatus, UpdateErrorShowsOkWhichEndsTheProgram) {
  lanterntest::FakeWarden::writeServiceStatus(temp.file("HarbrixAgent"), "update_error\n");
  manager->startApplication();
  ASSERT_TRUE(waitUntil([this] { return manager->updateDialog() != nullptr && manager->updateDialog()->isVisible(); }));
  UpdateStatusDialog* box = manager->updateDialog();
  auto* ok = box->findChild<VelmButton*>(QLatin1String(UpdateStatusDialog::kOkButtonName));
  EXPECT_FALSE(ok->isHidden());
  EXPECT_FALSE(box->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(quits, 0);
  ok->click();
  // The click quits synchronously, so no wait is needed.
  EXPECT_EQ(quits, 1);
}

// Only web addresses reach the desktop's browser; any other is refused as an unknown error.
TEST_F(ControllerStatus, PortalAddressesOpenOnlyForTheWeb) {
  // opened tells whether the browser should receive the address. warning is the expected box text,
  // empty when no box may show.
  struct Case {
    const char* name;
    PObject reply;
    bool opened;
    QString warning;
  };
  auto url = [](const char* text) { PObject r; r["url"] = text; return r; };
  auto error = [](int code) { PObject r; r["error"]["code"] = code; return r; };
  // http and https open. file and ms-settings are refused with err_unknown. An error reply shows
  // its protocol error's text, and a reply with neither url nor error opens and warns nothing.
  const std::vector<Case> cases = {
      {"https", url("https://portal.example.com/login?x=1"), true, QString()},
      {"http", url("http://portal.example.com/"), true, QString()},
      {"file", url("file:///etc/passwd"), false, LoadStr(StrTable::err_unknown)},
      {"program", url("ms-settings:network"), false, LoadStr(StrTable::err_unknown)},
      {"error", error(53250), false, ErrorHelper::fromProtocolError(53250)},
      {"neither", [] { PObject r; r = PObject::map_type{}; return r; }(), false, QString()},
  };
  startConnected();
  lanterntest::UrlCatcher browser;
  // Handlers for all four schemes catch every open attempt, so a refused scheme would show up in
  // browser.opened instead of reaching the desktop.
  for (const char* scheme : {"http", "https", "file", "ms-settings"}) {
    QDesktopServices::setUrlHandler(QLatin1String(scheme), &browser, "open");
  }
  QSignalSpy answers(GlobalConnecter::getInstance(), &GlobalConnecter::sigQueryServiceDone);
  // Each case starts clean: captured addresses are cleared, the reply is queued, a fresh watcher
  // collects boxes, and the number of answers seen so far is remembered.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    browser.opened.clear();
    answer("get_portal_link", c.reply);
    lanterntest::MessageBoxWatcher boxes;
    const int before = answers.size();
    emit GlobalConnecter::getInstance()->sigLoginPortal();
    // Waits among the answers after `before` for one whose action is get_portal_link, skipping
    // others such as status polls.
    ASSERT_TRUE(waitUntil([&] {
      for (int i = before; i < answers.size(); ++i) {
        if (answers.at(i).at(1).value<PObject>()["action"].asString() == "get_portal_link") return true;
      }
      return false;
    }));
    QApplication::processEvents();  // the answer reaches the controller after the spy
    EXPECT_EQ(browser.opened.size(), c.opened ? 1 : 0);
    if (c.opened) {
      EXPECT_EQ(browser.opened[0].toString(), QString::fromLatin1(c.reply["url"].asString().c_str()));
    }
    EXPECT_EQ(boxes.texts, c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
  }
  // Removing the handlers keeps the catcher from receiving addresses once this test is over.
  for (const char* scheme : {"http", "https", "file", "ms-settings"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
  const std::string log = testsupport::readFile(temp.file("HarbrixAgent/ui.log"));
  EXPECT_NE(log.find("Refused to open the portal address of scheme 'file'"), std::string::npos);
  // Only the scheme of a refused address reaches the log, never the address itself.
  EXPECT_EQ(log.find("/etc/passwd"), std::string::npos);
}

TEST_F(ControllerStatus, OpenMessageShowsTheStatusWindowUnlessTheWizardShows) {
  answer("get_connection_info", PObject());
  start();
  ASSERT_TRUE(manager->wizard()->isVisible());
  // While the wizard shows, "open" leaves the status window hidden.
  emit GlobalConnecter::getInstance()->sigMessageReceived(QStringLiteral("open"));
  QApplication::processEvents();
  EXPECT_FALSE(manager->mainWindow()->isVisible());
  EXPECT_TRUE(manager->wizard()->isVisible());

  manager->wizard()->hide();
  // With the wizard hidden and the status window never shown, "Open" leaves the status window
  // hidden. Once the window is minimized, "open" brings it back unminimized.
  emit GlobalConnecter::getInstance()->sigMessageReceived(QStringLiteral("Open"));
  QApplication::processEvents();
  EXPECT_FALSE(manager->mainWindow()->isVisible());
  manager->mainWindow()->showMinimized();
  emit GlobalConnecter::getInstance()->sigMessageReceived(QStringLiteral("open"));
  QApplication::processEvents();
  EXPECT_TRUE(manager->mainWindow()->isVisible());
  EXPECT_FALSE(manager->mainWindow()->isMinimized());
}

TEST_F(ControllerStatus, ExitInformsThenQuits) {
  startConnected();
  emit GlobalConnecter::getInstance()->sigShowMainWindow();
  ASSERT_TRUE(manager->mainWindow()->isVisible());
  QString info;
  answerMessageBox(&info);
  // The box informs before the quit. Exit counts one quit, resets the tray to S_INIT and hides the
  // window, and it sends no logout.
  emit GlobalConnecter::getInstance()->sigExitApplication();  // returns once the box closed
  EXPECT_EQ(info, LoadStr(StrTable::desc_exit_app));
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(manager->tray()->state(), SystemTray::S_INIT);
  EXPECT_FALSE(manager->mainWindow()->isVisible());
  EXPECT_TRUE(requestsOf("logout").empty());
}

TEST_F(ControllerStatus, WindowsAreMadeOnceWithTheirSizesAndHelpPage) {
  const DPIinfo& dpi = DPIinfo::getInstance();
  // The windows already exist before startApplication, sized by DPIinfo::scaled, while the tray
  // stays null until then.
  Wizard* wizard = manager->wizard();
  EXPECT_FALSE(wizard->isVisible());
  EXPECT_EQ(wizard->size(), QSize(dpi.scaled(620), dpi.scaled(410)));
  HelpWindow* help = manager->helpWindow();
  EXPECT_EQ(help->size(), QSize(dpi.scaled(700), dpi.scaled(500)));
  EXPECT_TRUE(help->pagePath().endsWith(QStringLiteral("/lantern/resource/help/enu/harbrixagent.html")))
      << help->pagePath().toStdString();
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Harbrix"));
  EXPECT_EQ(help->windowFlags(),
            Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  emit GlobalConnecter::getInstance()->sigShowHelpWindow();
  emit GlobalConnecter::getInstance()->sigShowAboutWindow();
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(manager->aboutWindow()->isVisible());
  help->close();
  // Reopening the help after close shows the same window rather than a new one.
  emit GlobalConnecter::getInstance()->sigShowHelpWindow();
  EXPECT_EQ(manager->helpWindow(), help);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(manager->tray(), nullptr);
  manager->startApplication();
  SystemTray* tray = manager->tray();
  // A second startApplication keeps the same tray.
  manager->startApplication();
  EXPECT_EQ(manager->tray(), tray);
  EXPECT_NE(testsupport::readFile(temp.file("HarbrixAgent/ui.log")).find("[INFO] ../ui-agent/client-manager("),
            std::string::npos);
}

// A login that warden takes minutes to answer does not hold up the end of the program.
TEST_F(ControllerStatus, DestructionAbortsALongExchange) {
  constexpr int kSlowAnswerMs = 10 * 60 * 1000;
  // Warden holds the redirect answer for ten minutes.
  warden->script("redirect", {PObject(), kSlowAnswerMs, false});
  ConnectionInfo info;
  info.address = QStringLiteral("10.0.0.5");
  // A connect command with only an address starts a login whose redirect request warden delays.
  emit GlobalConnecter::getInstance()->sigConnectServer(info);
  ASSERT_TRUE(waitForRequests("redirect", 1));
  const auto began = std::chrono::steady_clock::now();
  // Destroying the manager while that exchange waits must return well before the answer would
  // come.
  manager.reset();
  // Far below the answer's delay, which the destructor would otherwise wait out.
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(kSlowAnswerMs / 2));
}

}  // namespace
