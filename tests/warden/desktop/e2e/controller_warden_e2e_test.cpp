// The desktop program's controller with the real warden and a test server: enrolment with a
// two-step code, the activity list, an edit to another server and the logout.
#include <gtest/gtest.h>
#include <json/json.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "lantern/ui-agent/client-manager/client_manager.h"
#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/status-window/event_table_widget.h"
#include "lantern/ui-agent/status-window/main_window.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/user-input-dialog/edit_connection_widget.h"
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "lantern/ui-agent/windows/system_tray.h"
#include "lantern/ui-agent/wizard/wizard.h"
#include "platform/uikit/velm_input_sheet.h"
#include "tests/support/qt_sheet_driver.h"
#include "tests/warden/desktop/desktop_fixture.h"
#include "tests/warden/support/test_servers.h"

namespace {

using warden_test::requestsOf;

// Product uuid passed to the fixture for this test's warden.
constexpr const char kUuid[] = "7A1C2E3F-4B5D-4E6F-9071-82A3B4C5D6E7";
// Status poll interval given to the controller.
constexpr int kPollMs = 100;

class ControllerWarden : public desktop_test::DesktopE2E {
 protected:
  ControllerWarden() : DesktopE2E(kUuid) {}

  // Runs `action` from the event loop (also a modal one) once `condition` holds.
  static void whenTrue(std::function<bool()> condition, std::function<void()> action) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, condition, action] {
      if (!condition()) return;
      timer->stop();
      timer->deleteLater();
      action();
    });
    timer->start(10);
  }
  // Searches the tooltip of each row's first column, as the activity list shows the full text
  // there.
  bool listShows(const QString& text) const {
    QTableWidget* table = controller_->mainWindow()->eventTable()->table();
    for (int row = 0; row < table->rowCount(); ++row) {
      if (table->item(row, 0)->toolTip().contains(text)) return true;
    }
    return false;
  }
  static QLineEdit* field(QWidget* dialog, const char* name) { return dialog->findChild<QLineEdit*>(QLatin1String(name)); }
  static void clickOk(QWidget* dialog) {
    dialog->findChild<QPushButton*>(QLatin1String(UserInputDialog::kOkButtonName))->click();
  }
};

TEST_F(ControllerWarden, EnrolWithCodeEditToAnotherServerThenLogOut) {
  auto server = startServer("cb-e2e", R"({"username": "alice", "password": "secret", "otp": "123456",
                                          "admin_username": "root", "admin_password": "toor"})");
  auto other = startServer("cb-other", "{}");
  installAndStart();
  // A failed ASSERT inside installAndStart only leaves that helper, so the test checks for it
  // before going on.
  if (HasFatalFailure()) return;
  startController(kPollMs);
  enrolThroughWizard(*server, QStringLiteral("123456"));
  const std::vector<PObject> logins = requestsOf(*server, "auth");
  // At least two login requests are expected, and the last one carries the code typed into the
  // sheet.
  ASSERT_GE(logins.size(), 2u);
  EXPECT_EQ(logins.back()["otp"].asString(), "123456");

  emit GlobalConnecter::getInstance()->sigShowMainWindow();
  EXPECT_TRUE(waitUntil([this] { return listShows(QStringLiteral("Connected to the server 127.0.0.1 via the account alice")); }));

  // The address of a server with another id is refused over the edit dialog, which stays.
  QString refused;
  // Handlers are armed before the signal is emitted: the checks right after the emit expect the
  // dialog to be closed already.
  whenTrue([this] { return controller_->editConnectionDialog() != nullptr && controller_->editConnectionDialog()->isVisible(); },
           [&] {
             UserInputDialog* dialog = controller_->editConnectionDialog();
             field(dialog, EditConnectionWidget::kAddressName)->setText(addressOf(*other));
             field(dialog, EditConnectionWidget::kPasswordName)->setText(QStringLiteral("secret"));
             // Arming the message box before clicking OK means the refusal text is caught as soon
             // as the box opens.
             answerMessageBox(&refused);
             // Only once the refusal has been answered is the dialog checked as still open and
             // then dismissed.
             whenTrue([&] { return !refused.isEmpty(); }, [dialog] {
               EXPECT_TRUE(dialog->isVisible());
               dialog->reject();
             });
             clickOk(dialog);
           });
  emit GlobalConnecter::getInstance()->sigShowEditConnectionWindow();
  EXPECT_EQ(refused, StrTable::LoadStr(StrTable::err_connect_different_server));
  EXPECT_TRUE(requestsOf(*other, "auth").empty());
  // warden still holds the first server's address after the refused edit.
  EXPECT_EQ(send(R"({"action": "get_connection_info"})")["connection"]["address"].asString(),
            addressOf(*server).toStdString());

  // Log out with the administrator's account: warden drops the connection, the wizard returns.
  answerMessageBox(nullptr);  // the confirmation
  // The account needs its two-step code for the administrator's login too.
  testsupport::WhenShown(QLatin1String(VelmInputSheet::kObjectName), [](QWidget* sheet) {
    sheet->findChild<QLineEdit*>(QLatin1String(VelmInputSheet::kEditName))->setText(QStringLiteral("123456"));
    sheet->findChild<QPushButton*>(QLatin1String(VelmInputSheet::kOkButtonName))->click();
  }, kWaitLimitMs);
  // Fills the administrator's account once the dialog opens; the confirmation box and code sheet
  // handlers above are already armed.
  whenTrue([this] { return controller_->authAdminDialog() != nullptr && controller_->authAdminDialog()->isVisible(); },
           [this] {
             UserInputDialog* dialog = controller_->authAdminDialog();
             field(dialog, InputAccountWidget::kAccountName)->setText(QStringLiteral("root"));
             field(dialog, InputAccountWidget::kPasswordName)->setText(QStringLiteral("toor"));
             clickOk(dialog);
           });
  emit GlobalConnecter::getInstance()->sigLogoutService();
  ASSERT_TRUE(waitUntil([this] { return controller_->wizard()->isVisible(); }));
  EXPECT_EQ(controller_->tray()->state(), SystemTray::S_INIT);
  EXPECT_FALSE(controller_->mainWindow()->isVisible());
  EXPECT_EQ(controller_->mainWindow()->eventTable()->table()->rowCount(), 0);
  // Logout told the server exactly once to drop the connection.
  EXPECT_EQ(requestsOf(*server, "unlink_connection").size(), 1u);
  EXPECT_TRUE(send(R"({"action": "get_connection_info"})").isNull());
  // Logging out returns to the wizard without ending the program.
  EXPECT_EQ(quits_, 0);

  // The controller is destroyed before warden stops, so it makes no requests to a stopped service.
  controller_.reset();
  EXPECT_EQ(0, warden("stop").exit_status);
  // After stopping, the system database holds no connection row.
  EXPECT_EQ("0", systemValue("SELECT count(*) FROM connection_table;"));
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

}  // namespace
