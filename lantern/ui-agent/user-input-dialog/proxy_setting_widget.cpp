/*
 * Edits a proxy configuration: a choice among no proxy, system proxy and manual proxy, a server
 * address and port, and an optional login with user name and password. The radio buttons and the
 * login checkbox decide through their toggled slots which fields are enabled, and every toggle
 * also clears the error look from all four fields. Validation depends on the chosen mode, and
 * performValidateFail marks the empty fields behind a refusal. getProxyInfo reads the widgets back
 * into a ProxyInfo, adds the computer name and splits a login written as domain, separator, name
 * into its parts, which the ProxyInfo constructor joins again with a slash.
 */
#include "lantern/ui-agent/user-input-dialog/proxy_setting_widget.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>
#include <cerrno>
#include <string>

#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/ui_log.h"
#include "platform/sysinfo/system_info.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/style_manager.h"
#include "platform/uikit/styled_widgets.h"

namespace {

// Log lines from here read "../ui-agent/user-input-dialog/proxy-setting-widget(<line>)" after the
// level.
constexpr const char kSource[] = "user-input-dialog/proxy-setting-widget";
constexpr const char kErrorProperty[] = "error";

// Splits at the last `deli`: before it into str1 (all of input without one), after it into str2.
void parsingByDelimiter(const std::string& input, std::string& str1, std::string& str2, const std::string& deli) {
  // Only the last delimiter splits: "x/y/z" gives "x/y" and "z", and "dom/" gives "dom" and an
  // empty name; the name starts one byte past pos, which suits the one-character delimiters passed
  // here.
  const size_t pos = input.rfind(deli);
  if (pos == std::string::npos) {
    str1 = input;
    str2 = input;
    return;
  }
  str1 = input.substr(0, pos);
  str2 = pos + 1 == input.size() ? std::string() : input.substr(pos + 1);
}

QString sheet(const char* key) { return StyleManager::getInstance().getStyleSheet(QLatin1String(key), false); }

}  // namespace

ProxySettingWidget::ProxySettingWidget(QWidget* parent) : UserInputWidget(parent) { initialize(); }

ProxySettingWidget::ProxySettingWidget(ProxyInfo info, QWidget* parent) : UserInputWidget(parent) {
  // initialize has already checked "no proxy"; the three radio buttons are auto-exclusive children
  // of this widget, so checking another one unchecks it and runs the toggle slots for the new
  // mode, while info with neither flag keeps "no proxy".
  initialize();
  if (info.use_sys_proxy) {
    m_use_sys_proxy_radiobutton->setChecked(true);
  } else if (info.use_proxy) {
    m_manual_radiobutton->setChecked(true);
  }
  m_proxy_ip_lineedit->setText(info.proxy_ip);
  // A port of 0 leaves the field empty rather than showing 0.
  if (info.proxy_port != 0) m_proxy_port_lineedit->setText(QString::number(info.proxy_port));
  if (info.active_auth) m_proxy_auth_checkbox->setChecked(true);
  if (!info.proxy_username.isEmpty()) {
    // Domain "dom" with user "ann" shows as "dom/ann", which getProxyInfo splits back into the
    // same two parts; the password is filled only together with a user name.
    m_proxy_username_lineedit->setText(info.domain.isEmpty() ? info.proxy_username
                                                             : info.domain + QLatin1Char('/') + info.proxy_username);
    m_proxy_password_lineedit->setText(info.proxy_password);
  }
}

void ProxySettingWidget::initialize() {
  using namespace StrTable;
  m_no_proxy_radiobutton = new VelmRadioButton(LoadStr(proxy_type_no_proxy), this);
  m_use_sys_proxy_radiobutton = new VelmRadioButton(LoadStr(proxy_type_system), this);
  m_manual_radiobutton = new VelmRadioButton(LoadStr(proxy_type_manual), this);
  m_no_proxy_radiobutton->setObjectName(QLatin1String(kNoProxyName));
  m_manual_radiobutton->setObjectName(QLatin1String(kManualName));

  m_proxy_ip_label = new QLabel(LoadStr(proxy_server_ip), this);
  m_proxy_port_label = new QLabel(LoadStr(proxy_server_port), this);
  m_proxy_username_label = new QLabel(LoadStr(proxy_auth_username), this);
  m_proxy_password_label = new QLabel(LoadStr(proxy_auth_password), this);
  m_proxy_ip_lineedit = new QLineEdit(this);
  m_proxy_port_lineedit = new QLineEdit(this);
  m_proxy_auth_checkbox = new VelmCheckBox(LoadStr(proxy_active_auth), this);
  m_proxy_auth_checkbox->setObjectName(QLatin1String(kAuthName));
  m_proxy_username_lineedit = new QLineEdit(this);
  m_proxy_password_lineedit = new QLineEdit(this);
  m_proxy_ip_lineedit->setObjectName(QLatin1String(kAddressName));
  m_proxy_port_lineedit->setObjectName(QLatin1String(kPortName));
  m_proxy_username_lineedit->setObjectName(QLatin1String(kUserName));
  m_proxy_password_lineedit->setObjectName(QLatin1String(kPasswordName));

  const DPIinfo& dpi = DPIinfo::getInstance();
  const QLabel* labels[] = {m_proxy_ip_label, m_proxy_port_label, m_proxy_username_label, m_proxy_password_label};
  QLineEdit* edits[] = {m_proxy_ip_lineedit, m_proxy_port_lineedit, m_proxy_username_lineedit,
                        m_proxy_password_lineedit};
  for (int i = 0; i < 4; ++i) {
    auto* label = const_cast<QLabel*>(labels[i]);
    edits[i]->setContextMenuPolicy(Qt::NoContextMenu);
    edits[i]->setStyleSheet(sheet("component.lineedit"));
    edits[i]->setAttribute(Qt::WA_MacShowFocusRect, false);
    edits[i]->setAccessibleName(label->text());
    label->setBuddy(edits[i]);
    label->setAccessibleName(label->text());
    label->setStyleSheet(sheet("normal_text"));
    // Every caption is fixed at 150 by 32 design units, so the field column starts at the same x
    // in each row.
    label->setFixedSize(dpi.scaled(150), dpi.scaled(32));
  }
  for (VelmRadioButton* radio : {m_no_proxy_radiobutton, m_use_sys_proxy_radiobutton, m_manual_radiobutton}) {
    radio->setStyleSheet(sheet("component.radio_button"));
    // A minimum of the size hint keeps a long translated caption from being clipped.
    radio->setMinimumSize(radio->sizeHint());
  }
  m_proxy_auth_checkbox->setStyleSheet(sheet("component.checkbox"));
  // 500 wide in the design, which is more than the form has beside the captions: as wide as the
  // room and its text allow.
  m_proxy_auth_checkbox->setFixedHeight(dpi.scaled(32));
  m_proxy_auth_checkbox->setMaximumWidth(dpi.scaled(500));
  m_proxy_auth_checkbox->setMinimumWidth(m_proxy_auth_checkbox->sizeHint().width());
  m_proxy_ip_lineedit->setFixedSize(dpi.scaled(150), dpi.scaled(28));
  m_proxy_port_lineedit->setFixedSize(dpi.scaled(50), dpi.scaled(28));
  m_proxy_username_lineedit->setFixedSize(dpi.scaled(150), dpi.scaled(28));
  m_proxy_password_lineedit->setFixedSize(dpi.scaled(150), dpi.scaled(28));
  m_proxy_password_lineedit->setEchoMode(QLineEdit::Password);

  // Binding comes before the initial state is set, so every later toggle, including the
  // constructor's choice from a ProxyInfo, updates the fields.
  bindSignal();
  initLayout();
  m_no_proxy_radiobutton->setChecked(true);
  setToggledNoUseProxy(true);  // the first check may not be a change
  // With "no proxy" checked, setProxyGroupStatus(false) has already disabled address, port, this
  // checkbox and the login fields.
  m_proxy_auth_checkbox->setCheckState(Qt::Unchecked);
}

void ProxySettingWidget::bindSignal() {
  connect(m_no_proxy_radiobutton, &QRadioButton::toggled, this, &ProxySettingWidget::setToggledNoUseProxy);
  connect(m_use_sys_proxy_radiobutton, &QRadioButton::toggled, this, &ProxySettingWidget::setToggledUseSysProxy);
  connect(m_manual_radiobutton, &QRadioButton::toggled, this, &ProxySettingWidget::setToggledManualProxy);
  connect(m_proxy_auth_checkbox, &QCheckBox::toggled, this, &ProxySettingWidget::setToggledPasswd);
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
           m_no_proxy_radiobutton, m_use_sys_proxy_radiobutton, m_manual_radiobutton, m_proxy_auth_checkbox}) {
    // Any change of mode or of the login checkbox removes the error look from all four fields, so
    // the marks of a refusal last until the user changes a choice.
    connect(button, &QAbstractButton::toggled, this, &ProxySettingWidget::clearError);
  }
}

void ProxySettingWidget::initLayout() {
  const DPIinfo& dpi = DPIinfo::getInstance();
  auto* grid = new QGridLayout;
  grid->setSpacing(0);
  // The 30-unit left margin indents the grid under the radio buttons; its rows hold address, port,
  // the checkbox in the field column only, user name and password.
  grid->setContentsMargins(dpi.scaled(30), 0, 0, 0);
  grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  grid->addWidget(m_proxy_ip_label, 0, 0);
  grid->addWidget(m_proxy_port_label, 1, 0);
  grid->addWidget(m_proxy_username_label, 3, 0);
  grid->addWidget(m_proxy_password_label, 4, 0);
  grid->addWidget(m_proxy_ip_lineedit, 0, 1);
  grid->addWidget(m_proxy_port_lineedit, 1, 1);
  grid->addWidget(m_proxy_auth_checkbox, 2, 1);
  grid->addWidget(m_proxy_username_lineedit, 3, 1);
  grid->addWidget(m_proxy_password_lineedit, 4, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->addWidget(m_no_proxy_radiobutton);
  layout->addSpacing(dpi.scaled(10));
  layout->addWidget(m_manual_radiobutton);
  layout->addSpacing(dpi.scaled(4));
  layout->addLayout(grid);
  // The system-proxy button is hidden and not in the layout, yet a ProxyInfo with use_sys_proxy
  // can still check it and getProxyInfo reports its state.
  m_use_sys_proxy_radiobutton->hide();
  // 608 wide at most: the dialog's own margins leave it a little less of the 620 (nothing sits at
  // its right edge), and its rows need far less.
  setMaximumWidth(dpi.scaled(kWidth));
  setTabOrder(m_proxy_ip_lineedit, m_proxy_port_lineedit);
  setTabOrder(m_proxy_port_lineedit, m_proxy_auth_checkbox);
  setTabOrder(m_proxy_auth_checkbox, m_proxy_username_lineedit);
  setTabOrder(m_proxy_username_lineedit, m_proxy_password_lineedit);
}

void ProxySettingWidget::setAddressEnabled(bool enabled) {
  for (QWidget* widget : {static_cast<QWidget*>(m_proxy_ip_label), static_cast<QWidget*>(m_proxy_ip_lineedit),
                          static_cast<QWidget*>(m_proxy_port_label), static_cast<QWidget*>(m_proxy_port_lineedit)}) {
    widget->setEnabled(enabled);
  }
}

void ProxySettingWidget::setUserEnabled(bool enabled) {
  for (QWidget* widget :
       {static_cast<QWidget*>(m_proxy_username_label), static_cast<QWidget*>(m_proxy_username_lineedit),
        static_cast<QWidget*>(m_proxy_password_label), static_cast<QWidget*>(m_proxy_password_lineedit)}) {
    widget->setEnabled(enabled);
  }
}

void ProxySettingWidget::setProxyGroupStatus(bool status) {
  setAddressEnabled(status);
  m_proxy_auth_checkbox->setEnabled(status);
  setUserEnabled(status);
}

// Address and port follow status, while the login checkbox and login fields take the opposite
// state.
void ProxySettingWidget::setSysProxyGroupStatus(bool status) {
  setAddressEnabled(status);
  m_proxy_auth_checkbox->setEnabled(!status);
  setUserEnabled(!status);
}

void ProxySettingWidget::setProxyUserStatus(bool status) { setUserEnabled(status); }

void ProxySettingWidget::setToggledNoUseProxy(bool op) { setProxyGroupStatus(!op); }

// Checking the system proxy (op true) disables address and port and enables the login checkbox,
// after which the login fields follow whether that checkbox is checked.
void ProxySettingWidget::setToggledUseSysProxy(bool op) {
  setSysProxyGroupStatus(!op);
  setProxyUserStatus(m_proxy_auth_checkbox->checkState() != Qt::Unchecked);
}

void ProxySettingWidget::setToggledManualProxy(bool op) {
  // Checking manual enables the whole group, then the login fields fall back to the checkbox's
  // state; unchecking disables the group and again sets the login fields from the checkbox.
  setProxyGroupStatus(op);
  setProxyUserStatus(m_proxy_auth_checkbox->checkState() != Qt::Unchecked);
}

void ProxySettingWidget::setToggledPasswd(bool op) { setProxyUserStatus(op); }

void ProxySettingWidget::clearError() {
  clearLineEditError(m_proxy_port_lineedit);
  clearLineEditError(m_proxy_ip_lineedit);
  clearLineEditError(m_proxy_username_lineedit);
  clearLineEditError(m_proxy_password_lineedit);
}

bool ProxySettingWidget::internalValidate() {
  // The login is incomplete only when the checkbox is checked and either field is empty, as with
  // user "ann" and no password.
  const bool auth_incomplete = m_proxy_auth_checkbox->isChecked() &&
                               (m_proxy_username_lineedit->text().isEmpty() || m_proxy_password_lineedit->text().isEmpty());
  if (m_manual_radiobutton->isChecked()) {
    // Manual needs an address and a port besides a complete login; with the address filled and the
    // port empty it refuses.
    return !m_proxy_ip_lineedit->text().isEmpty() && !m_proxy_port_lineedit->text().isEmpty() && !auth_incomplete;
  }
  if (m_use_sys_proxy_radiobutton->isChecked()) return !auth_incomplete;
  // With no proxy every entry passes, whatever the fields hold.
  return true;
}

void ProxySettingWidget::performValidateFail() {
  if (m_manual_radiobutton->isChecked()) {
    setLineEditError(m_proxy_ip_lineedit);
    setLineEditError(m_proxy_port_lineedit);
  }
  // The enabled check leaves the login fields unmarked while the checkbox is greyed out, as under
  // "no proxy".
  if (m_proxy_auth_checkbox->isChecked() && m_proxy_auth_checkbox->isEnabled()) {
    setLineEditError(m_proxy_username_lineedit);
    setLineEditError(m_proxy_password_lineedit);
  }
}

void ProxySettingWidget::setLineEditError(QLineEdit* edit) {
  // True only for an empty field, so filled ones lose the error look; the re-polish makes the
  // sheet's error rule apply anew.
  edit->setProperty(kErrorProperty, edit->text().isEmpty());
  style()->unpolish(edit);
  style()->polish(edit);
  edit->update();
}

void ProxySettingWidget::clearLineEditError(QLineEdit* edit) {
  edit->setProperty(kErrorProperty, false);
  style()->unpolish(edit);
  style()->polish(edit);
  edit->update();
}

ProxyInfo ProxySettingWidget::getProxyInfo() const {
  ProxyInfo info;
  info.use_proxy = m_manual_radiobutton->isChecked();
  info.use_sys_proxy = m_use_sys_proxy_radiobutton->isChecked();
  info.active_auth = m_proxy_auth_checkbox->isChecked();
  info.proxy_ip = m_proxy_ip_lineedit->text();
  // toInt gives 0 for empty or non-numeric text: "8080" gives 8080, "80a" gives 0, and a 0 port
  // later shows as an empty field.
  info.proxy_port = m_proxy_port_lineedit->text().toInt(nullptr, 10);
  info.proxy_password = m_proxy_password_lineedit->text();

  const std::string computer = platform::ComputerName();
  // The host is set only for a non-empty computer name; otherwise an error line carries errno and
  // host stays as ProxyInfo builds it.
  if (!computer.empty()) {
    info.host = QString::fromStdString(computer);
    UI_LOG(Logger::L_DEBUG, kSource, "Platform: %d", kPlatformId);
    UI_LOG(Logger::L_DEBUG, kSource, "Host:   %s", computer.c_str());
  } else {
    UI_LOG_ERROR(kSource, "A system error has occurred: %d", errno);
  }

  const std::string user = m_proxy_username_lineedit->text().toStdString();
  std::string deli;
  // A slash wins over a backslash when both appear: "a/b\c" splits at the slash into "a" and
  // "b\c".
  if (user.find('/') != std::string::npos) {
    deli = "/";
  } else if (user.find('\\') != std::string::npos) {
    deli = "\\";
  }
  if (deli.empty()) {
    // Without a separator the whole text is the user name and the domain is left unset.
    info.proxy_username = QString::fromStdString(user);
  } else {
    std::string domain;
    std::string name;
    // "dom\ann" gives domain "dom" and name "ann"; the conversions go through UTF-8, in which both
    // separators are single bytes.
    parsingByDelimiter(user, domain, name, deli);
    info.domain = QString::fromStdString(domain);
    info.proxy_username = QString::fromStdString(name);
  }
  return info;
}
