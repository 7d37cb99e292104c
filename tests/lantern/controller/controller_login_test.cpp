// Enrolment through the wizard, with the controller between the wizard and a fake warden.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "lantern/ui-agent/client-manager/client_manager.h"
#include "lantern/ui-agent/error_helper.h"
#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/wizard/connection_widget.h"
#include "lantern/ui-agent/wizard/summary_widget.h"
#include "lantern/ui-agent/wizard/wizard.h"
#include "lantern/ui-agent/windows/system_tray.h"
#include "tests/lantern/support/controller_fixture.h"
#include "tests/support/file_text.h"

namespace {

// Builds a status-style refusal marked SS_AUTH_ERROR with the given error code and the reason
// "refused". RefusedLoginsWarnOnTheConnectionPage later looks for that reason in the log as
// "Failed to auth: 'refused'".
PObject AuthFailed(int code) {
  PObject reply;
  reply["status"] = SS_AUTH_ERROR;
  reply["content"]["error"]["code"] = code;
  reply["content"]["error"]["reason"] = "refused";
  return reply;
}

// Builds an SS_AUTH_DONE reply carrying the offer the summary page reads. Its backup_type 3 is
// expected to come out of getBackupType as velmhbx::SERVER and to go back unchanged in the
// confirm_auth step.
PObject Offer() {
  PObject reply;
  reply["status"] = SS_AUTH_DONE;
  reply["content"]["server_name"] = "10.0.0.5";
  reply["content"]["temp_device"]["user_name"] = "alice";
  reply["content"]["temp_device"]["backup_type"] = 3;
  reply["content"]["task_template"]["template_name"] = "Default";
  return reply;
}

// Each test queues warden's answers with answer() before the step that sends the request, because
// the request goes out while that step is still running.
class ControllerLogin : public lanterntest::ControllerFixture {
 protected:
  // Starts without a stored connection: the wizard's connection page shows.
  void startUnconnected() {
    // An empty reply to get_connection_info means no stored connection. start() is then expected
    // to open the wizard on its connection page, with quitting on the last closed window still on.
    answer("get_connection_info", PObject());
    start();
    ASSERT_TRUE(manager->wizard()->isVisible());
    EXPECT_EQ(manager->wizard()->currentPage(), Wizard::PT_CONNECTION);
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
  }
  // Fills address, user and password, then presses Return on the wizard to start the login. The
  // key click comes back only after the busy sheets ended, so callers can read the requests right
  // after it, without waiting.
  void fillAndConnect() {
    Wizard* wizard = manager->wizard();
    wizard->findChild<QLineEdit*>(QLatin1String(ConnectionWidget::kAddressName))->setText(QStringLiteral("10.0.0.5"));
    wizard->findChild<QLineEdit*>(QLatin1String(ConnectionWidget::kUserName))->setText(QStringLiteral("alice"));
    wizard->findChild<QLineEdit*>(QLatin1String(ConnectionWidget::kPasswordName))->setText(QStringLiteral("pw"));
    QTest::keyClick(wizard, Qt::Key_Return);  // returns once the answers ended the busy sheets
  }
};

TEST_F(ControllerLogin, TwoStepCodeThenSummaryThenConfirmConnects) {
  startUnconnected();
  // The first login is refused with 4101. answerOtp then supplies "123456" and, inside its own
  // run, queues Offer() as the answer to the resend.
  answer("redirect", AuthFailed(4101));
  // The prompt shows once warden asked for the code; from then on it takes the login.
  answerOtp(QStringLiteral("123456"), true, [this] { answer("redirect", Offer()); });
  fillAndConnect();
  ASSERT_TRUE(waitUntil([this] { return manager->wizard()->currentPage() == Wizard::PT_SUMMARY; }));

  const std::vector<PObject> logins = requestsOf("redirect");
  ASSERT_EQ(logins.size(), 2u);
  for (size_t i = 0; i < logins.size(); ++i) {
    const PObject& request = logins[i];
    EXPECT_EQ(request["synchronization"].asInteger(), 1u);
    const PObject& content = request["content"];
    EXPECT_EQ(content["type"].asString(), "auth");
    EXPECT_EQ(content["subaction"].asString(), "auth");
    EXPECT_EQ(content["address"].asString(), "10.0.0.5");
    EXPECT_EQ(content["username"].asString(), "alice");
    EXPECT_EQ(content["password"].asString(), "pw");
    EXPECT_EQ(content["port"].asInteger(), 5510u);
    // Only otp differs between the two logins: it is empty on the first try and holds the prompted
    // code on the resend.
    EXPECT_EQ(content["otp"].asString(), i == 0 ? "" : "123456");
    // The 14 connection keys, the step's type and subaction, nothing else.
    EXPECT_EQ(content.getMembers().size(), 16u);
    for (const char* key : {"use_sys_proxy", "use_proxy", "active_auth", "proxy_ip", "proxy_port", "proxy_username",
                            "proxy_password", "proxy_host", "proxy_domain"}) {
      EXPECT_TRUE(content.hasMember(key)) << key;
    }
  }
  EXPECT_EQ(manager->wizard()->summaryPage()->getBackupType(), velmhbx::SERVER);

  // OK on the summary confirms with the chosen type; the stored connection follows.
  PObject confirmed;
  confirmed["content"] = PObject::map_type{};
  answer("redirect", confirmed);
  // Also queues the answers for the stored connection, which is read again after the confirmation.
  answerConnected();
  // The spy is attached before Return because the notice may be emitted while the key click is
  // still running. The second argument of the first notice is the text checked below.
  QSignalSpy notices(GlobalConnecter::getInstance(), &GlobalConnecter::sigShowMessage);
  QTest::keyClick(manager->wizard(), Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return !notices.isEmpty(); }));
  const std::vector<PObject> steps = requestsOf("redirect");
  ASSERT_EQ(steps.size(), 3u);
  // The third redirect step is the confirmation, and it carries the backup type taken from the
  // offer.
  EXPECT_EQ(steps[2]["content"]["subaction"].asString(), "confirm_auth");
  EXPECT_EQ(steps[2]["content"]["backup_type"].asInteger(), 3u);
  EXPECT_FALSE(manager->wizard()->isVisible());
  EXPECT_EQ(manager->tray()->state(), SystemTray::S_CONNECTED);
  // Once connected, closing the last window no longer quits, unlike while the wizard showed.
  EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
  EXPECT_TRUE(manager->statusWorker()->isRunning());
  EXPECT_EQ(notices.at(0).at(1).toString(), QStringLiteral("Harbrix is running."));
  EXPECT_EQ(quits, 0);
}

// Wrong password and wrong code: the wizard warns and stays on its connection page.
TEST_F(ControllerLogin, RefusedLoginsWarnOnTheConnectionPage) {
  startUnconnected();
  // Both codes go through the same page. Each pass queues its refusal, records the warning sheet's
  // text and expects exactly one more redirect.
  for (int code : {4098, 4102}) {
    SCOPED_TRACE(code);
    answer("redirect", AuthFailed(code));
    QString warning;
    answerWarningSheet(&warning);
    // Counting the earlier requests first lets the check below also hold on the second pass.
    const size_t before = requestsOf("redirect").size();
    fillAndConnect();
    ASSERT_TRUE(waitUntil([&] { return !warning.isEmpty(); }));
    // The expected text comes from ErrorHelper::fromProtocolError for the same code, so the check
    // does not depend on the wording.
    EXPECT_EQ(warning, ErrorHelper::fromProtocolError(code));
    EXPECT_EQ(requestsOf("redirect").size(), before + 1);
    EXPECT_EQ(manager->wizard()->currentPage(), Wizard::PT_CONNECTION);
    EXPECT_TRUE(manager->wizard()->isVisible());
    EXPECT_EQ(manager->tray()->state(), SystemTray::S_INIT);
  }
  const std::string log = testsupport::readFile(temp.file("HarbrixAgent/ui.log"));
  // The error line carries a source-relative prefix of the client manager; only its start is
  // matched.
  EXPECT_NE(log.find("[ERROR] ../ui-agent/client-manager("), std::string::npos);
  EXPECT_NE(log.find("Failed to auth: 'refused'"), std::string::npos);
}

TEST_F(ControllerLogin, CancelledCodePromptSendsNothing) {
  startUnconnected();
  answer("redirect", AuthFailed(4101));
  // A cancelled prompt must not resend. Only the first refused login goes out, the page stays, and
  // no busy sheet is left behind.
  answerOtp(QStringLiteral("1"), false);
  fillAndConnect();
  EXPECT_EQ(requestsOf("redirect").size(), 1u);
  EXPECT_EQ(manager->wizard()->currentPage(), Wizard::PT_CONNECTION);
  EXPECT_EQ(manager->wizard()->busySheet(), nullptr);
}

// A server that needs no confirmation stores the connection at once.
TEST_F(ControllerLogin, LoginWithoutConfirmationConnectsAtOnce) {
  startUnconnected();
  // SS_IDLE with empty content, instead of SS_AUTH_DONE, skips the summary page entirely.
  PObject stored;
  stored["status"] = SS_IDLE;
  stored["content"] = PObject::map_type{};
  answer("redirect", stored);
  answerConnected();
  fillAndConnect();
  ASSERT_TRUE(waitUntil([this] { return manager->statusWorker()->isRunning(); }));
  EXPECT_FALSE(manager->wizard()->isVisible());
  EXPECT_EQ(manager->tray()->state(), SystemTray::S_CONNECTED);
  EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
  // Two reads of the connection: one at start and one after the login stored it.
  EXPECT_EQ(requestsOf("get_connection_info").size(), 2u);
}

TEST_F(ControllerLogin, CancelOnTheSummaryReturnsToTheConnectionPage) {
  startUnconnected();
  answer("redirect", Offer());
  fillAndConnect();
  // No wait is needed here, since fillAndConnect returns only after the busy sheets ended.
  ASSERT_EQ(manager->wizard()->currentPage(), Wizard::PT_SUMMARY);
  // An empty reply answers the cancel step.
  answer("redirect", PObject());
  QTest::keyClick(manager->wizard(), Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([this] { return manager->wizard()->currentPage() == Wizard::PT_CONNECTION; }));
  const std::vector<PObject> steps = requestsOf("redirect");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1]["content"]["subaction"].asString(), "cancel_auth");
  // The cancel step carries only two members, unlike the 16 of a login step.
  EXPECT_EQ(steps[1]["content"].getMembers().size(), 2u);
}

}  // namespace
