// The connection page: the Connect rule, what it hands out, clearing, the proxy dialog, keys.
#include "lantern/ui-agent/wizard/connection_widget.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "lantern/ui-agent/user-input-dialog/proxy_setting_widget.h"
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "tests/support/qt_sheet_driver.h"

namespace {

// Fixture with one fresh page per test, built from an empty ConnectionInfo. The spy is declared
// after the page, so it only sees Connect-state signals sent after construction.
class ConnectionPage : public ::testing::Test {
 protected:
  QLineEdit* field(const char* name) const { return page.findChild<QLineEdit*>(QLatin1String(name)); }
  // Reads the bool argument of the latest emission, or false when nothing has been emitted yet,
  // which matches a disabled Connect. A case therefore passes whether checkInput emits again or an
  // earlier emission already carried the same state.
  bool lastState() const { return spy.isEmpty() ? false : spy.last().at(0).toBool(); }

  ConnectionWidget page{ConnectionInfo()};
  QSignalSpy spy{&page, &ConnectionWidget::sigChangeConnectButtonState};
};

struct RuleCase {
  const char* address;
  const char* user;
  const char* password;
  bool enabled;
};

TEST_F(ConnectionPage, ConnectRule) {
  // Connect needs a non-empty address and user name. The password plays no part, and a single
  // space counts as text, so " " as address or user still enables it.
  const RuleCase cases[] = {
      {"", "", "", false},         {"host", "", "pw", false}, {"", "alice", "pw", false},
      {"host", "alice", "", true}, {" ", "alice", "", true},  {"host", " ", "", true},
  };
  for (const RuleCase& c : cases) {
    field(ConnectionWidget::kAddressName)->setText(QString::fromUtf8(c.address));
    field(ConnectionWidget::kUserName)->setText(QString::fromUtf8(c.user));
    field(ConnectionWidget::kPasswordName)->setText(QString::fromUtf8(c.password));
    // Called after all three setText calls, so the rule is judged on this case's fields together.
    page.checkInput();
    EXPECT_EQ(lastState(), c.enabled) << c.address << "/" << c.user;
  }
}

TEST_F(ConnectionPage, HandsOutTheAddressWholeWithTheAgentPort) {
  // keyClicks types as a user would, so the page's own edit handling updates the Connect state
  // without a call to checkInput.
  QTest::keyClicks(field(ConnectionWidget::kAddressName), QStringLiteral("host.example:7000"));
  QTest::keyClicks(field(ConnectionWidget::kUserName), QStringLiteral("alice"));
  QTest::keyClicks(field(ConnectionWidget::kPasswordName), QStringLiteral("pw"));
  const ConnectionInfo info = page.getConnectionInfo();
  EXPECT_EQ(info.address, QStringLiteral("host.example:7000"));
  // The port is not taken from the address: ":7000" stays in the address text, and the port comes
  // out as 5510.
  EXPECT_EQ(info.port, 5510);
  EXPECT_EQ(info.username, QStringLiteral("alice"));
  EXPECT_EQ(info.password, QStringLiteral("pw"));
  EXPECT_TRUE(info.otp.isEmpty());
  EXPECT_TRUE(lastState());
}

TEST_F(ConnectionPage, ClearingEmptiesAndResetsTheProxy) {
  ConnectionInfo filled;
  filled.address = QStringLiteral("a");
  filled.username = QStringLiteral("b");
  filled.proxy_info.use_proxy = true;
  // A second page is built already filled, with the proxy on, so clearing has something to empty
  // and must signal a disabled Connect.
  ConnectionWidget other(filled);
  QSignalSpy other_spy(&other, &ConnectionWidget::sigChangeConnectButtonState);
  other.clearConnectionInfo();
  EXPECT_FALSE(other.getConnectionInfo().proxy_info.use_proxy);
  EXPECT_TRUE(other.getConnectionInfo().address.isEmpty());
  ASSERT_FALSE(other_spy.isEmpty());
  EXPECT_FALSE(other_spy.last().at(0).toBool());

  page.clearConnectionInfo();  // already empty: nothing to signal
  EXPECT_TRUE(spy.isEmpty());
}

TEST_F(ConnectionPage, PlaceholdersAreAccessibleNamesAndTabOrder) {
  EXPECT_EQ(field(ConnectionWidget::kAddressName)->accessibleName(), QStringLiteral("Server address"));
  EXPECT_EQ(field(ConnectionWidget::kUserName)->accessibleName(), QStringLiteral("Username"));
  EXPECT_EQ(field(ConnectionWidget::kPasswordName)->accessibleName(), QStringLiteral("Password"));
  // Tab order runs address, user, password, then the proxy button.
  EXPECT_EQ(field(ConnectionWidget::kAddressName)->nextInFocusChain(), field(ConnectionWidget::kUserName));
  EXPECT_EQ(field(ConnectionWidget::kUserName)->nextInFocusChain(), field(ConnectionWidget::kPasswordName));
  EXPECT_EQ(field(ConnectionWidget::kPasswordName)->nextInFocusChain(),
            page.findChild<QWidget*>(QLatin1String(ConnectionWidget::kProxyButtonName)));
}

TEST_F(ConnectionPage, ProxyDialogOkReplacesCancelKeeps) {
  // Arms the handler before the dialog opens, because the test reads the result right after the
  // slot call and the answer must already be waiting. The no-proxy radio is used only to reach the
  // dialog through its window.
  auto answer = [](bool manual, const char* button) {
    testsupport::WhenShown(QLatin1String(ProxySettingWidget::kNoProxyName), [manual, button](QWidget* radio) {
      QWidget* dialog = radio->window();
      EXPECT_EQ(dialog->size(), QSize(620, 410));
      if (manual) {
        dialog->findChild<QRadioButton*>(QLatin1String(ProxySettingWidget::kManualName))->setChecked(true);
        dialog->findChild<QLineEdit*>(QLatin1String(ProxySettingWidget::kAddressName))->setText(QStringLiteral("p"));
        dialog->findChild<QLineEdit*>(QLatin1String(ProxySettingWidget::kPortName))->setText(QStringLiteral("3128"));
      }
      dialog->findChild<QPushButton*>(QLatin1String(button))->click();
    });
  };
  answer(true, UserInputDialog::kOkButtonName);
  page.slotShowProxySettingDialog();
  EXPECT_TRUE(page.getConnectionInfo().proxy_info.use_proxy);
  EXPECT_EQ(page.getConnectionInfo().proxy_info.proxy_port, 3128);
  // Cancel after a manual setting must leave the earlier proxy in place.
  answer(false, UserInputDialog::kCancelButtonName);
  page.slotShowProxySettingDialog();
  EXPECT_TRUE(page.getConnectionInfo().proxy_info.use_proxy);
}

}  // namespace
