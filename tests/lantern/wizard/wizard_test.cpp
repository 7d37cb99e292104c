// The wizard's states, with the controller's part played by the test: it answers the hub's
// signals by placing the answer in the status store and calling the wizard back.
#include "lantern/ui-agent/wizard/wizard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/wizard/connection_widget.h"
#include "lantern/ui-agent/wizard/display_label.h"
#include "lantern/ui-agent/wizard/summary_widget.h"
#include "lantern/ui-agent/wizard/wizard_title_widget.h"
#include "platform/uikit/velm_input_sheet.h"
#include "platform/uikit/velm_message_sheet.h"
#include "tests/support/qt_sheet_driver.h"

namespace {

// The auth answer the test plays as the controller. server_name feeds row 0, temp_device's
// user_name feeds row 1, the template name feeds row 2, and the users list feeds row 6 as "alice,
// bob"; backup_type 2 is what Confirm sends.
PObject authDone() {
  PObject content;
  content["server_name"] = "nas.example.com";
  content["temp_device"]["user_name"] = "alice";
  content["temp_device"]["backup_type"] = 2;
  content["task_template"]["template_name"] = "Default";
  content["task_template"]["share_name"] = "backup";
  content["task_template"]["source_type"] = 1;
  content["task_template"]["retention_policy"] = R"({"keep_days":"30"})";
  PObject users;
  users = PObject::array_type{PObject("alice"), PObject("bob")};
  content["task_template"]["users_permissioned_by_name"] = users;
  return content;
}

class WizardStates : public ::testing::Test {
 protected:
  // The window must be exposed so that key clicks sent to the wizard reach it.
  void SetUp() override {
    wizard.showConnectionPage();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
  }
  void TearDown() override {
    // The hub is a single instance for the whole process, so each test's reactions are
    // disconnected when that test ends.
    for (const QMetaObject::Connection& c : connections) QObject::disconnect(c);
  }
  QLineEdit* field(const char* name) const { return wizard.findChild<QLineEdit*>(QLatin1String(name)); }
  QPushButton* connectButton() const { return wizard.findChild<QPushButton*>(QLatin1String(Wizard::kConnectButtonName)); }
  QPushButton* cancelButton() const { return wizard.findChild<QPushButton*>(QLatin1String(Wizard::kCancelButtonName)); }
  void fill() {
    field(ConnectionWidget::kAddressName)->setText(QStringLiteral("nas.example.com:5510"));
    field(ConnectionWidget::kUserName)->setText(QStringLiteral("alice"));
    field(ConnectionWidget::kPasswordName)->setText(QStringLiteral("pw"));
  }
  // On the hub's `signal`, runs `reaction` from the event loop (as the controller's answer).
  template <typename Signal>
  void onHub(Signal signal, std::function<void()> reaction) {
    // The wizard is the context object. The reaction is deferred with singleShot(0), so it runs
    // from the event loop after the wizard's emission has returned, as a separate answer from the
    // controller would.
    connections << QObject::connect(GlobalConnecter::getInstance(), signal, &wizard,
                                    [reaction] { QTimer::singleShot(0, reaction); });
  }
  void answerWithSummary(const PObject& content) {
    // Captures `content` by value because the reaction runs after this function returns. The
    // answer goes into the status store before the summary page is asked to show it.
    onHub(&GlobalConnecter::sigConnectServer, [this, content] {
      ServiceStatusManager::getInstance().setServiceStatus(SS_AUTH_DONE, content);
      wizard.showSummaryPage();
    });
  }
  QString row(int index) const { return wizard.summaryPage()->rows()[index]->value()->text(); }

  Wizard wizard;
  QList<QMetaObject::Connection> connections;
};

TEST_F(WizardStates, ConnectStartsDisabledAndReturnThenDoesNothing) {
  QSignalSpy connects(&wizard, &Wizard::sigConnectServer);
  EXPECT_FALSE(connectButton()->isEnabled());
  // Return on a disabled Connect sends nothing and opens no busy sheet.
  QTest::keyClick(&wizard, Qt::Key_Return);
  EXPECT_EQ(connects.count(), 0);
  EXPECT_EQ(wizard.busySheet(), nullptr);
  field(ConnectionWidget::kAddressName)->setText(QStringLiteral("a"));
  EXPECT_FALSE(connectButton()->isEnabled());
  // Address and user alone enable Connect; the password is still empty here.
  field(ConnectionWidget::kUserName)->setText(QStringLiteral("b"));
  EXPECT_TRUE(connectButton()->isEnabled());
  EXPECT_FALSE(cancelButton()->isVisible());
}

TEST_F(WizardStates, ConnectShowsTheSummaryThenEscapeCancelsUnderDisconnecting) {
  fill();
  answerWithSummary(authDone());
  QSignalSpy connects(&wizard, &Wizard::sigConnectServer);
  QTest::keyClick(&wizard, Qt::Key_Return);  // runs until the answer ends the busy sheet
  ASSERT_EQ(connects.count(), 1);
  // The address goes out whole with its ":5510", and the port field is 5510 on its own.
  const ConnectionInfo sent = connects.at(0).at(0).value<ConnectionInfo>();
  EXPECT_EQ(sent.address, QStringLiteral("nas.example.com:5510"));
  EXPECT_EQ(sent.port, 5510);
  EXPECT_TRUE(sent.otp.isEmpty());
  EXPECT_EQ(wizard.currentPage(), Wizard::PT_SUMMARY);
  EXPECT_EQ(wizard.busySheet(), nullptr);
  EXPECT_EQ(connectButton()->text(), QStringLiteral("OK"));
  EXPECT_TRUE(cancelButton()->isVisible());
  EXPECT_EQ(wizard.titleWidget()->title(), QStringLiteral("Summary"));
  EXPECT_EQ(row(0), QStringLiteral("nas.example.com"));
  EXPECT_EQ(row(6), QStringLiteral("alice, bob"));

  QString sheet_text;
  // The reaction reads the busy sheet's text while the cancel is still pending, then returns to
  // the connection page as the controller would.
  onHub(&GlobalConnecter::sigCancelAuth, [this, &sheet_text] {
    if (wizard.busySheet() != nullptr) sheet_text = wizard.busySheet()->text();
    wizard.showConnectionPage();
  });
  QSignalSpy cancels(&wizard, &Wizard::sigCancelAuth);
  QTest::keyClick(&wizard, Qt::Key_Escape);
  EXPECT_EQ(cancels.count(), 1);
  EXPECT_EQ(sheet_text, QStringLiteral("Disconnecting..."));
  EXPECT_EQ(wizard.currentPage(), Wizard::PT_CONNECTION);
  // The fields keep what was typed before the connect.
  EXPECT_EQ(field(ConnectionWidget::kUserName)->text(), QStringLiteral("alice"));
}

TEST_F(WizardStates, ClosingTheSummaryCancelsWithoutASheet) {
  fill();
  answerWithSummary(authDone());
  connectButton()->click();
  ASSERT_EQ(wizard.currentPage(), Wizard::PT_SUMMARY);
  QSignalSpy cancels(&wizard, &Wizard::sigCancelAuth);
  // Closing the summary window cancels exactly once and does not wait under a busy sheet.
  wizard.close();
  EXPECT_EQ(cancels.count(), 1);
  EXPECT_EQ(wizard.busySheet(), nullptr);
  EXPECT_FALSE(wizard.isVisible());
}

TEST_F(WizardStates, ConfirmSendsTheBackupType) {
  fill();
  answerWithSummary(authDone());
  connectButton()->click();
  QSignalSpy confirms(&wizard, &Wizard::sigConfirmAuth);
  onHub(&GlobalConnecter::sigConfirmAuth, [this] { wizard.hide(); });
  // Key_Enter is the keypad key. The confirmation carries backup_type 2 from authDone, and the
  // controller's hide ends its busy sheet.
  QTest::keyClick(&wizard, Qt::Key_Enter);
  ASSERT_EQ(confirms.count(), 1);
  EXPECT_EQ(confirms.at(0).at(0).toInt(), 2);
  EXPECT_EQ(wizard.busySheet(), nullptr);
}

TEST_F(WizardStates, CodeRequiredRepeatsTheConnectWithCurrentFieldsAndCode) {
  fill();
  int round = 0;
  // The first connect is answered with error 4101, which the test expects to bring up the code
  // sheet; the second is answered by hiding the wizard. The sheet handler is armed before setError
  // because the sheet comes up in answer to it.
  onHub(&GlobalConnecter::sigConnectServer, [this, &round] {
    if (++round == 1) {
      testsupport::WhenShown(QLatin1String(VelmInputSheet::kObjectName), [this](QWidget* sheet) {
        // The password is changed while the sheet is up, to show that the repeated connect reads
        // the fields as they are then, not as first sent.
        field(ConnectionWidget::kPasswordName)->setText(QStringLiteral("pw2"));
        sheet->findChild<QLineEdit*>(QLatin1String(VelmInputSheet::kEditName))->setText(QStringLiteral("123456"));
        sheet->findChild<QPushButton*>(QLatin1String(VelmInputSheet::kOkButtonName))->click();
      });
      wizard.setError(4101);
    } else {
      wizard.hide();  // connected: the controller hides the wizard
    }
  });
  QSignalSpy connects(&wizard, &Wizard::sigConnectServer);
  connectButton()->click();
  ASSERT_EQ(connects.count(), 2);
  const ConnectionInfo repeated = connects.at(1).at(0).value<ConnectionInfo>();
  EXPECT_EQ(repeated.otp, QStringLiteral("123456"));
  EXPECT_EQ(repeated.password, QStringLiteral("pw2"));
  EXPECT_EQ(repeated.username, QStringLiteral("alice"));
  // Hiding the wizard ended the busy sheet of the repeated connect.
  EXPECT_EQ(wizard.busySheet(), nullptr);
  EXPECT_FALSE(wizard.isVisible());
}

TEST_F(WizardStates, OtherErrorsWarnAndKeepTheFields) {
  fill();
  QString warning;
  onHub(&GlobalConnecter::sigConnectServer, [this, &warning] {
    // The busy sheet shares the object name: wait for the warning itself.
    auto* poll = new QTimer(&wizard);
    QObject::connect(poll, &QTimer::timeout, [poll, &warning] {
      for (auto* sheet : QApplication::allWidgets()) {
        auto* message = qobject_cast<VelmMessageSheet*>(sheet);
        // Skips hidden sheets and any sheet that is not of the Warning type, which leaves out the
        // busy sheet.
        if (message == nullptr || !message->isVisible() || message->type() != VelmMessageSheet::Warning) continue;
        poll->stop();
        poll->deleteLater();
        warning = message->text();
        message->findChild<QPushButton*>(QLatin1String(VelmMessageSheet::kOkButtonName))->click();
        return;
      }
    });
    // The poll timer is parented to the wizard, so it is freed with the wizard even if no warning
    // ever shows.
    poll->start(10);
    // Error 4098 must warn and stay on the connection page with the fields kept.
    wizard.setError(4098);
  });
  connectButton()->click();
  EXPECT_FALSE(warning.isEmpty());
  EXPECT_EQ(wizard.currentPage(), Wizard::PT_CONNECTION);
  EXPECT_EQ(field(ConnectionWidget::kAddressName)->text(), QStringLiteral("nas.example.com:5510"));
}

TEST_F(WizardStates, SummaryWithoutDeviceKeepsThoseRows) {
  fill();
  answerWithSummary(authDone());
  connectButton()->click();
  wizard.hide();
  wizard.showConnectionPage();
  PObject second = authDone();
  // The second answer has only task_template, with a new template name. Rows 0 and 1 must keep the
  // first round's server and user.
  PObject without;
  without["task_template"] = second["task_template"];
  without["task_template"]["template_name"] = "Other";
  // The first round's reaction is removed so that only the new one answers the second connect.
  for (const QMetaObject::Connection& c : connections) QObject::disconnect(c);
  answerWithSummary(without);
  connectButton()->click();
  EXPECT_EQ(row(0), QStringLiteral("nas.example.com"));
  EXPECT_EQ(row(1), QStringLiteral("alice"));
  EXPECT_EQ(row(2), QStringLiteral("Other"));
}

TEST_F(WizardStates, TabOrderAndHelpButtonName) {
  QWidget* address = field(ConnectionWidget::kAddressName);
  EXPECT_EQ(address->nextInFocusChain(), field(ConnectionWidget::kUserName));
  EXPECT_EQ(field(ConnectionWidget::kUserName)->nextInFocusChain(), field(ConnectionWidget::kPasswordName));
  EXPECT_EQ(field(ConnectionWidget::kPasswordName)->nextInFocusChain(),
            wizard.findChild<QWidget*>(QLatin1String(ConnectionWidget::kProxyButtonName)));
  // The help button's accessible name is what screen readers announce.
  EXPECT_EQ(wizard.findChild<QWidget*>(QLatin1String(Wizard::kHelpButtonName))->accessibleName(), QStringLiteral("Help"));
}

}  // namespace
