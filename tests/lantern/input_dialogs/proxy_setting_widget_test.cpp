// The proxy form: user-name split, enabling of its controls, checks and reading back.
#include "lantern/ui-agent/user-input-dialog/proxy_setting_widget.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

class ProxyForm : public ::testing::Test {
 protected:
  // Controls are found by object name.
  QLineEdit* edit(const char* name) const { return form->findChild<QLineEdit*>(QLatin1String(name)); }
  QRadioButton* radio(const char* name) const { return form->findChild<QRadioButton*>(QLatin1String(name)); }
  QCheckBox* auth() const { return form->findChild<QCheckBox*>(QLatin1String(ProxySettingWidget::kAuthName)); }
  static bool Marked(QLineEdit* e) { return e->property("error").toBool(); }
  // The nine controls that follow the radio buttons: captions, fields, the check box.
  QList<QWidget*> dependents() const {
    // Collects every label and line edit plus the authentication check box;
    // NoProxyDisablesAllNineAndClearsMarks expects nine in all.
    QList<QWidget*> widgets;
    for (QLabel* label : form->findChildren<QLabel*>()) widgets << label;
    for (QLineEdit* e : form->findChildren<QLineEdit*>()) widgets << e;
    widgets << auth();
    return widgets;
  }

  // A form with default settings; some tests replace it with one built from a stored ProxyInfo.
  std::unique_ptr<ProxySettingWidget> form = std::make_unique<ProxySettingWidget>();
};

struct SplitCase {
  const char* typed;
  const char* domain;
  const char* user;
};

TEST_F(ProxyForm, UserNameSplit) {
  // A '/' takes precedence over a '\\': "a\\b/c" splits at the slash into "a\\b" and "c", while
  // "a/b\\c" gives "a" and "b\\c". With no separator the whole text is the user, and either side
  // may be empty.
  const SplitCase cases[] = {
      {"CORP\\alice", "CORP", "alice"}, {"CORP/alice", "CORP", "alice"}, {"alice", "", "alice"},
      {"a/b\\c", "a", "b\\c"},          {"a\\b/c", "a\\b", "c"},         {"CORP/", "CORP", ""},
      {"/alice", "", "alice"},          {"", "", ""},
  };
  for (const SplitCase& c : cases) {
    edit(ProxySettingWidget::kUserName)->setText(QString::fromUtf8(c.typed));
    const ProxyInfo info = form->getProxyInfo();
    EXPECT_EQ(info.domain, QString::fromUtf8(c.domain)) << c.typed;
    EXPECT_EQ(info.proxy_username, QString::fromUtf8(c.user)) << c.typed;
  }
}

TEST_F(ProxyForm, DomainUserRoundTripAndHost) {
  ProxyInfo stored;
  stored.use_proxy = true;
  stored.proxy_ip = QStringLiteral("10.1.1.1");
  stored.proxy_port = 3128;
  stored.active_auth = true;
  stored.domain = QStringLiteral("CORP");
  stored.proxy_username = QStringLiteral("alice");
  stored.proxy_password = QStringLiteral("pw");
  form = std::make_unique<ProxySettingWidget>(stored);
  // The stored domain and user are shown joined by a '/'.
  EXPECT_EQ(edit(ProxySettingWidget::kUserName)->text(), QStringLiteral("CORP/alice"));
  const ProxyInfo back = form->getProxyInfo();
  EXPECT_TRUE(back.use_proxy);
  EXPECT_FALSE(back.use_sys_proxy);
  EXPECT_TRUE(back.active_auth);
  EXPECT_EQ(back.proxy_ip, stored.proxy_ip);
  EXPECT_EQ(back.proxy_port, 3128);
  EXPECT_EQ(back.domain, stored.domain);
  EXPECT_EQ(back.proxy_username, stored.proxy_username);
  EXPECT_EQ(back.proxy_password, stored.proxy_password);
  // The host is filled in when reading back; only its presence is checked.
  EXPECT_FALSE(back.host.isEmpty());
}

TEST_F(ProxyForm, NoProxyDisablesAllNineAndClearsMarks) {
  // The default form has "No proxy" chosen, so every dependent control starts disabled.
  for (QWidget* widget : dependents()) EXPECT_FALSE(widget->isEnabled()) << widget->metaObject()->className();
  radio(ProxySettingWidget::kManualName)->setChecked(true);
  auth()->setChecked(true);
  EXPECT_EQ(dependents().size(), 9);
  for (QWidget* widget : dependents()) EXPECT_TRUE(widget->isEnabled());
  // Manual with authentication and empty fields fails, marking the address and the password.
  EXPECT_FALSE(form->validate());
  EXPECT_TRUE(Marked(edit(ProxySettingWidget::kAddressName)));
  EXPECT_TRUE(Marked(edit(ProxySettingWidget::kPasswordName)));
  // Going back to "No proxy" disables the controls and clears every mark, and then the form
  // passes.
  radio(ProxySettingWidget::kNoProxyName)->setChecked(true);
  for (QWidget* widget : dependents()) EXPECT_FALSE(widget->isEnabled());
  for (QLineEdit* e : form->findChildren<QLineEdit*>()) EXPECT_FALSE(Marked(e));
  EXPECT_TRUE(form->validate());
}

TEST_F(ProxyForm, ManualChecks) {
  radio(ProxySettingWidget::kManualName)->setChecked(true);
  // The user name follows the check box, not the radio button.
  EXPECT_FALSE(edit(ProxySettingWidget::kUserName)->isEnabled());
  edit(ProxySettingWidget::kAddressName)->setText(QStringLiteral("proxy.local"));
  // Leading zeros are dropped: "08080" reads as 8080.
  edit(ProxySettingWidget::kPortName)->setText(QStringLiteral("08080"));
  EXPECT_TRUE(form->validate());
  EXPECT_EQ(form->getProxyInfo().proxy_port, 8080);
  auth()->setChecked(true);
  EXPECT_TRUE(edit(ProxySettingWidget::kUserName)->isEnabled());
  edit(ProxySettingWidget::kUserName)->setText(QStringLiteral("bob"));
  // With authentication on, the empty password is the only field marked.
  EXPECT_FALSE(form->validate());
  EXPECT_FALSE(Marked(edit(ProxySettingWidget::kAddressName)));
  EXPECT_FALSE(Marked(edit(ProxySettingWidget::kPortName)));
  EXPECT_FALSE(Marked(edit(ProxySettingWidget::kUserName)));
  EXPECT_TRUE(Marked(edit(ProxySettingWidget::kPasswordName)));
  // A port of "abc" still passes and reads back as 0.
  edit(ProxySettingWidget::kPortName)->setText(QStringLiteral("abc"));
  edit(ProxySettingWidget::kPasswordName)->setText(QStringLiteral("pw"));
  EXPECT_TRUE(form->validate());
  EXPECT_EQ(form->getProxyInfo().proxy_port, 0);
}

// Port 0 opens with an empty port field and "No proxy" chosen. The address is still returned even
// though no proxy is used.
TEST_F(ProxyForm, PortZeroOpensEmptyAndNoProxyStillReturnsTheAddress) {
  ProxyInfo stored;
  stored.proxy_ip = QStringLiteral("192.0.2.7");
  stored.proxy_port = 0;
  form = std::make_unique<ProxySettingWidget>(stored);
  EXPECT_TRUE(radio(ProxySettingWidget::kNoProxyName)->isChecked());
  EXPECT_TRUE(edit(ProxySettingWidget::kPortName)->text().isEmpty());
  const ProxyInfo back = form->getProxyInfo();
  EXPECT_FALSE(back.use_proxy);
  EXPECT_EQ(back.proxy_ip, QStringLiteral("192.0.2.7"));
}

// A restored system-proxy setting keeps the address field off but the check box on, and the user
// name follows the check box.
TEST_F(ProxyForm, AutoDetectRestoredKeepsAddressOffAndUserByCheckBox) {
  ProxyInfo stored;
  stored.use_sys_proxy = true;
  form = std::make_unique<ProxySettingWidget>(stored);
  EXPECT_FALSE(edit(ProxySettingWidget::kAddressName)->isEnabled());
  EXPECT_TRUE(auth()->isEnabled());
  EXPECT_FALSE(edit(ProxySettingWidget::kUserName)->isEnabled());
  auth()->setChecked(true);
  EXPECT_TRUE(edit(ProxySettingWidget::kUserName)->isEnabled());
  EXPECT_TRUE(form->getProxyInfo().use_sys_proxy);
}

}  // namespace
