// The tray's commands that run dialogs of the controller: edit connection and log out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "lantern/ui-agent/client-manager/client_manager.h"
#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/status-window/event_table_widget.h"
#include "lantern/ui-agent/status-window/main_window.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/user-input-dialog/edit_connection_widget.h"
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "lantern/ui-agent/windows/system_tray.h"
#include "lantern/ui-agent/wizard/wizard.h"
#include "platform/uikit/message_box.h"
#include "platform/uikit/velm_message_sheet.h"
#include "tests/lantern/support/controller_fixture.h"
#include <QTest>
#include "tests/support/file_text.h"

namespace {

constexpr const char kStoredProxyPassword[] = "placeholder-of-the-stored-password";

PObject StepError(int code) {
  PObject reply;
  reply["content"]["error"]["code"] = code;
  return reply;
}

// auth_admin carries its error at the top.
PObject AdminError(int code) {
  PObject reply;
  reply["error"]["code"] = code;
  return reply;
}

PObject Succeeded() {
  PObject reply;
  reply["content"] = PObject::map_type{};
  return reply;
}

PObject Logs(std::initializer_list<int> ids) {
  PObject reply;
  reply["status"] = SS_IDLE;
  PObject::array_type logs;
  for (int id : ids) {
    PObject entry;
    entry["id"] = id;
    entry["time"] = 1700000000 + id;
    entry["type"] = 1;
    entry["event"] = "{}";
    logs.push_back(entry);
  }
  reply["content"]["logs"] = logs;
  return reply;
}

class ControllerCommands : public lanterntest::ControllerFixture {
 protected:
  static bool Showing(UserInputDialog* dialog) { return dialog != nullptr && dialog->isVisible(); }
  static void ClickOk(UserInputDialog* dialog) {
    dialog->findChild<QPushButton*>(QLatin1String(UserInputDialog::kOkButtonName))->click();
  }
  static QLineEdit* Field(QWidget* dialog, const char* name) { return dialog->findChild<QLineEdit*>(QLatin1String(name)); }
  static bool MessageBoxShowing() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QLatin1String(kMessageBoxName) && widget->isVisible()) return true;
    }
    return false;
  }
  // A stored connection whose proxy password warden shows as a placeholder.
  void startWithProxy() {
    PObject reply;
    reply["connection"]["address"] = "10.0.0.5";
    reply["connection"]["username"] = "alice";
    reply["connection"]["port"] = 5510;
    reply["proxy"]["use_proxy"] = true;
    reply["proxy"]["proxy_ip"] = "10.0.0.9";
    reply["proxy"]["proxy_port"] = 3128;
    reply["proxy"]["active_auth"] = true;
    reply["proxy"]["proxy_username"] = "px";
    reply["proxy"]["proxy_password"] = kStoredProxyPassword;
    reply["proxy"]["host"] = "pc1";
    reply["proxy"]["domain"] = "corp";
    answer("get_connection_info", reply);
    start();
  }
};

TEST_F(ControllerCommands, EditConnectionWithCodeAndAnotherServerThenSuccess) {
  startWithProxy();
  ASSERT_TRUE(manager->statusWorker()->isRunning());
  answer("redirect", StepError(4101));
  bool checked_form = false;
  QString other_server;
  whenTrue([this] { return Showing(manager->editConnectionDialog()); }, [&] {
    UserInputDialog* dialog = manager->editConnectionDialog();
    EXPECT_TRUE(Field(dialog, EditConnectionWidget::kPasswordName)->text().isEmpty());
    EXPECT_TRUE(Field(dialog, EditConnectionWidget::kAccountName)->isReadOnly());
    EXPECT_EQ(Field(dialog, EditConnectionWidget::kAccountName)->text(), QStringLiteral("alice"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit Connection"));
    EXPECT_FALSE(manager->statusWorker()->isRunning());
    // A second command while the dialog shows does nothing.
    emit GlobalConnecter::getInstance()->sigShowEditConnectionWindow();
    EXPECT_EQ(manager->editConnectionDialog(), dialog);
    checked_form = true;
    Field(dialog, EditConnectionWidget::kPasswordName)->setText(QStringLiteral("pw2"));
    // The code goes out with the form; that address belongs to another server.
    answerOtp(QStringLiteral("654321"), true, [this] { answer("redirect", StepError(53250)); });
    answerMessageBox(&other_server);
    whenTrue([&] { return !other_server.isEmpty() && !MessageBoxShowing(); }, [this, dialog] {
      EXPECT_TRUE(dialog->isVisible());
      answer("redirect", Succeeded());
      ClickOk(dialog);
    });
    ClickOk(dialog);
  });
  emit GlobalConnecter::getInstance()->sigShowEditConnectionWindow();  // returns once the dialog closed
  EXPECT_TRUE(checked_form);
  EXPECT_EQ(other_server, StrTable::LoadStr(StrTable::err_connect_different_server));
  EXPECT_FALSE(manager->editConnectionDialog()->isVisible());
  EXPECT_TRUE(manager->statusWorker()->isRunning());
  EXPECT_TRUE(waitForRequests("get_connection_info", 2));

  const std::vector<PObject> edits = requestsOf("redirect");
  ASSERT_EQ(edits.size(), 3u);
  const char* otps[] = {"", "654321", ""};
  for (size_t i = 0; i < edits.size(); ++i) {
    const PObject& content = edits[i]["content"];
    EXPECT_EQ(edits[i]["synchronization"].asInteger(), 1u);
    EXPECT_EQ(content["subaction"].asString(), "edit_connection");
    EXPECT_EQ(content["type"].asString(), "auth");
    EXPECT_EQ(content["password"].asString(), "pw2");
    EXPECT_EQ(content["otp"].asString(), otps[i]);
    // The untouched proxy form sends warden's placeholder back: the stored password stays.
    EXPECT_EQ(content["proxy_password"].asString(), kStoredProxyPassword);
    EXPECT_EQ(content["proxy_host"].asString(), "pc1");
    EXPECT_EQ(content["proxy_domain"].asString(), "corp");
    EXPECT_EQ(content["proxy_port"].asInteger(), 3128u);
  }
}

// The code prompt ends the first busy sheet from inside its own run; the request sent again with
// the code must still run under the sheet and the mask, and OK pressed meanwhile sends nothing.
TEST_F(ControllerCommands, EditConnectionKeepsItsBusySheetThroughTheResendWithTheCode) {
  startConnected();
  answer("redirect", StepError(4101));
  bool pressed_during_resend = false;
  whenTrue([this] { return Showing(manager->editConnectionDialog()); }, [&] {
    UserInputDialog* dialog = manager->editConnectionDialog();
    Field(dialog, EditConnectionWidget::kPasswordName)->setText(QStringLiteral("pw2"));
    // The answer to the request with the code waits until OK has been pressed meanwhile.
    answerOtp(QStringLiteral("654321"), true, [this] {
      answer("redirect", Succeeded());
      warden->hold("redirect");
    });
    whenTrue([this] { return requestsOf("redirect").size() == 2; }, [&, dialog] {
      EXPECT_TRUE(dialog->processingSheet()->isVisible());
      EXPECT_TRUE(dialog->processingSheet()->isRunning());
      EXPECT_TRUE(dialog->processingSheet()->hasMask());
      QPushButton* ok = dialog->findChild<QPushButton*>(QLatin1String(UserInputDialog::kOkButtonName));
      QTest::mouseClick(ok, Qt::LeftButton);
      QTest::keyClick(Field(dialog, EditConnectionWidget::kPasswordName), Qt::Key_Return);
      EXPECT_TRUE(dialog->processingSheet()->isVisible());
      pressed_during_resend = true;
      warden->release("redirect");
    });
    ClickOk(dialog);
  });
  emit GlobalConnecter::getInstance()->sigShowEditConnectionWindow();  // returns once the dialog closed
  EXPECT_TRUE(pressed_during_resend);
  EXPECT_FALSE(manager->editConnectionDialog()->isVisible());
  // The stored connection is read again after the success; a request from OK would come first.
  EXPECT_TRUE(waitForRequests("get_connection_info", 2));
  const std::vector<PObject> edits = requestsOf("redirect");
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_EQ(edits[0]["content"]["otp"].asString(), "");
  EXPECT_EQ(edits[1]["content"]["otp"].asString(), "654321");
}

TEST_F(ControllerCommands, EditCancelledPollsAgainAndWithoutConnectionWarns) {
  startConnected();
  whenTrue([this] { return Showing(manager->editConnectionDialog()); },
           [this] { QTest::keyClick(Field(manager->editConnectionDialog(), EditConnectionWidget::kPasswordName), Qt::Key_Escape); });
  emit GlobalConnecter::getInstance()->sigShowEditConnectionWindow();
  EXPECT_TRUE(manager->statusWorker()->isRunning());
  EXPECT_TRUE(requestsOf("redirect").empty());

  ServiceStatusManager::getInstance().clearConnectionInfo();
  QString warning;
  answerMessageBox(&warning);
  emit GlobalConnecter::getInstance()->sigShowEditConnectionWindow();
  EXPECT_EQ(warning, StrTable::LoadStr(StrTable::err_conn_not_found));
  EXPECT_NE(testsupport::readFile(temp.file("HarbrixAgent/ui.log")).find("Failed to get connection info"),
            std::string::npos);
}

TEST_F(ControllerCommands, LogoutWithCodeBlocksTheStatusWindowThenTheWizardReturns) {
  answer("get_status", Logs({3, 2, 1}));
  startConnected();
  emit GlobalConnecter::getInstance()->sigShowMainWindow();
  ASSERT_TRUE(waitUntil([this] { return manager->mainWindow()->eventTable()->table()->rowCount() == 3; }));
  EXPECT_EQ(ServiceStatusManager::getInstance().getCurrentLogId(), 3);

  // A cancelled confirmation ends the command.
  answerMessageBox(nullptr, false);
  emit GlobalConnecter::getInstance()->sigLogoutService();
  EXPECT_EQ(manager->authAdminDialog(), nullptr);

  answer("auth_admin", AdminError(4101));
  // The answer to logout waits until the test has seen the status window blocked.
  answer("logout", PObject());
  warden->hold("logout");
  bool blocked = false;
  QString confirm_text;
  answerMessageBox(&confirm_text, true);
  whenTrue([this] { return Showing(manager->authAdminDialog()); }, [&] {
    UserInputDialog* dialog = manager->authAdminDialog();
    // The command again while the dialog shows: nothing, not even the confirmation.
    emit GlobalConnecter::getInstance()->sigLogoutService();
    EXPECT_EQ(manager->authAdminDialog(), dialog);
    EXPECT_FALSE(MessageBoxShowing());
    Field(dialog, InputAccountWidget::kAccountName)->setText(QStringLiteral("admin"));
    Field(dialog, InputAccountWidget::kPasswordName)->setText(QStringLiteral("secret"));
    // First the code prompt is cancelled: nothing is sent, the dialog stays.
    answerOtp(QStringLiteral("1"), false);
    whenTrue([this] { return requestsOf("auth_admin").size() == 1 && !manager->authAdminDialog()->processingSheet()->isVisible(); },
             [&, dialog] {
               EXPECT_TRUE(dialog->isVisible());
               answerOtp(QStringLiteral("777"), true, [this] { answer("auth_admin", PObject()); });
               // Once logout is on its way, the status window is blocked until its answer: a sheet
               // of the window shows (a status answer already on its way may take it down again
               // before a poll would see it, so its show event is watched).
               whenShowing([this](QWidget* shown) {
                             return qobject_cast<VelmMessageSheet*>(shown) != nullptr &&
                                    shown->window() == manager->mainWindow();
                           },
                           [&](QWidget*) {
                             blocked = true;
                             EXPECT_EQ(manager->tray()->state(), SystemTray::S_INIT);
                             answer("get_status", [] { PObject r; r["status"] = SS_AUTH_IDLE; return r; }());
                             warden->release("logout");
                           });
               ClickOk(dialog);
             });
    ClickOk(dialog);
  });
  emit GlobalConnecter::getInstance()->sigLogoutService();
  EXPECT_EQ(confirm_text, StrTable::LoadStr(StrTable::desc_confirm_logout));
  EXPECT_TRUE(blocked);

  const std::vector<PObject> admins = requestsOf("auth_admin");
  // The first try (its code prompt cancelled), the second, the second again with the code.
  ASSERT_EQ(admins.size(), 3u);
  for (const PObject& admin : admins) {
    EXPECT_EQ(admin["username"].asString(), "admin");
    EXPECT_EQ(admin["password"].asString(), "secret");
  }
  EXPECT_FALSE(admins[0].hasMember("otp"));
  EXPECT_FALSE(admins[1].hasMember("otp"));
  EXPECT_EQ(admins[2]["otp"].asString(), "777");
  // The request goes out from the communicator's thread: it may reach warden a little later.
  EXPECT_TRUE(waitForRequests("logout", 1));
  EXPECT_EQ(requestsOf("logout").size(), 1u);

  // The next status of the authentication class brings the wizard back with an empty list.
  ASSERT_TRUE(waitUntil([this] { return manager->wizard()->isVisible(); }));
  EXPECT_FALSE(manager->mainWindow()->isVisible());
  EXPECT_EQ(manager->mainWindow()->eventTable()->table()->rowCount(), 0);
  EXPECT_EQ(ServiceStatusManager::getInstance().getCurrentLogId(), 0);
  EXPECT_EQ(manager->wizard()->currentPage(), Wizard::PT_CONNECTION);
  EXPECT_EQ(manager->tray()->state(), SystemTray::S_INIT);
  EXPECT_FALSE(manager->statusWorker()->isRunning());
  EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
  ConnectionInfo info;
  EXPECT_EQ(ServiceStatusManager::getInstance().getConnectionInfo(info), -1);
  EXPECT_EQ(quits, 0);
}

}  // namespace
