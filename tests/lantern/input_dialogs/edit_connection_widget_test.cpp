// The edit-connection form inside its dialog: reading back, checks, keys and the proxy dialog.
#include "lantern/ui-agent/user-input-dialog/edit_connection_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "lantern/ui-agent/user-input-dialog/proxy_setting_widget.h"
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "platform/uikit/styled_widgets.h"
#include "tests/support/qt_sheet_driver.h"

namespace {

// A saved connection with a non-default port, an OTP and a manual proxy.
// ReadsBackWithFixedPortAndNoCode shows which of these survive reading back.
ConnectionInfo stored() {
  ConnectionInfo info;
  info.address = QStringLiteral("backup.example.com");
  info.port = 6000;
  info.username = QStringLiteral("alice");
  info.password = QStringLiteral("old");
  info.otp = QStringLiteral("123456");
  info.proxy_info.use_proxy = true;
  info.proxy_info.proxy_ip = QStringLiteral("10.0.0.9");
  info.proxy_info.proxy_port = 3128;
  return info;
}

class EditConnection : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dialog takes the form. SetUp waits until the dialog is active so that key clicks and
    // focus moves reach its fields.
    form = new EditConnectionWidget(stored());
    dialog = std::make_unique<UserInputDialog>(form, nullptr);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }
  QLineEdit* field(const char* name) const { return form->findChild<QLineEdit*>(QLatin1String(name)); }
  // A field counts as marked when its "error" property is true.
  static bool Marked(QLineEdit* e) { return e->property("error").toBool(); }

  EditConnectionWidget* form = nullptr;
  std::unique_ptr<UserInputDialog> dialog;
};

// The user name is read-only and the stored password is not shown. The stored port 6000 and OTP
// are not read back: the port comes back as 5510 and the OTP empty, while the proxy settings pass
// through unchanged.
TEST_F(EditConnection, ReadsBackWithFixedPortAndNoCode) {
  EXPECT_TRUE(field(InputAccountWidget::kAccountName)->isReadOnly());
  EXPECT_TRUE(field(InputAccountWidget::kPasswordName)->text().isEmpty());
  field(InputAccountWidget::kPasswordName)->setText(QStringLiteral("new"));
  const ConnectionInfo info = form->getConnectionInfo();
  EXPECT_EQ(info.address, QStringLiteral("backup.example.com"));
  EXPECT_EQ(info.port, 5510);
  EXPECT_EQ(info.username, QStringLiteral("alice"));
  EXPECT_EQ(info.password, QStringLiteral("new"));
  EXPECT_TRUE(info.otp.isEmpty());
  EXPECT_TRUE(info.proxy_info.use_proxy);
  EXPECT_EQ(info.proxy_info.proxy_port, 3128);
}

TEST_F(EditConnection, EmptyAddressAndPasswordAreMarkedAndTheDialogStays) {
  QSignalSpy ok(dialog.get(), &UserInputDialog::sigOkClicked);
  field(EditConnectionWidget::kAddressName)->clear();
  // Return in the password field tries OK. Because the address is cleared and the password is
  // empty, both fields are marked and sigOkClicked is not emitted.
  QTest::keyClick(field(InputAccountWidget::kPasswordName), Qt::Key_Return);
  EXPECT_EQ(ok.count(), 0);
  EXPECT_TRUE(Marked(field(EditConnectionWidget::kAddressName)));
  EXPECT_TRUE(Marked(field(InputAccountWidget::kPasswordName)));
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(EditConnection, TabOrderAddressUserPasswordProxy) {
  field(EditConnectionWidget::kAddressName)->setFocus();
  QWidget* order[] = {field(EditConnectionWidget::kAddressName), field(InputAccountWidget::kAccountName),
                      field(InputAccountWidget::kPasswordName),
                      form->findChild<QWidget*>(QLatin1String(EditConnectionWidget::kProxyButtonName))};
  // Three checks cover the four links of the chain from the address field to the proxy button.
  for (int i = 0; i + 1 < 4; ++i) EXPECT_EQ(order[i]->nextInFocusChain(), order[i + 1]) << i;
}

TEST_F(EditConnection, EscapeCancels) {
  QSignalSpy cancel(dialog.get(), &UserInputDialog::sigCancelClicked);
  QTest::keyClick(field(InputAccountWidget::kPasswordName), Qt::Key_Escape);
  EXPECT_EQ(cancel.count(), 1);
}

// Picks "No proxy" in the proxy dialog once it shows, then presses `button_name`.
void PickNoProxyAndPress(const char* button_name) {
  // Registered before slotShowProxySettingDialog is called, because that call comes back only once
  // the proxy dialog has closed. The callback runs when the "No proxy" radio button appears.
  testsupport::WhenShown(QLatin1String(ProxySettingWidget::kNoProxyName), [button_name](QWidget* radio) {
    QWidget* proxy_dialog = radio->window();
    // The proxy dialog is expected at its fixed 620 by 410 size.
    EXPECT_EQ(proxy_dialog->size(), QSize(620, 410));
    static_cast<QRadioButton*>(radio)->setChecked(true);
    proxy_dialog->findChild<QPushButton*>(QLatin1String(button_name))->click();
  });
}

TEST_F(EditConnection, ProxyDialogCancelKeepsAndOkTakesTheSettings) {
  // Cancel throws away the "No proxy" choice, so the stored manual proxy stays in use.
  PickNoProxyAndPress(UserInputDialog::kCancelButtonName);
  form->slotShowProxySettingDialog();
  EXPECT_TRUE(form->getConnectionInfo().proxy_info.use_proxy);

  // OK takes "No proxy" but keeps the stored proxy address 10.0.0.9.
  PickNoProxyAndPress(UserInputDialog::kOkButtonName);
  form->slotShowProxySettingDialog();
  EXPECT_FALSE(form->getConnectionInfo().proxy_info.use_proxy);
  EXPECT_EQ(form->getConnectionInfo().proxy_info.proxy_ip, QStringLiteral("10.0.0.9"));
}

}  // namespace
