/*
 * Provides the wizard's connection form: three captioned fields and a proxy button, filled from a
 * ConnectionInfo. Typing in the address or user name emits sigChangeConnectButtonState, which is
 * true only when both are non-empty; the password is not checked. The proxy settings live in
 * m_proxy and change only when the proxy dialog is confirmed with valid input. getConnectionInfo()
 * combines the fields, the fixed kServerPort and m_proxy.
 */
#include "lantern/ui-agent/wizard/connection_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/user-input-dialog/proxy_setting_widget.h"
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/style_manager.h"
#include "platform/uikit/styled_widgets.h"

namespace {
constexpr int kFieldWidth = 410;
constexpr int kFieldHeight = 28;
// Each field has a caption above it: the page starts higher than the 56 of a page of bare fields.
constexpr int kTopMargin = 16;
constexpr int kCaptionHeight = 18;
constexpr int kCaptionSpacing = 2;
constexpr int kFieldSpacing = 6;
constexpr const char kCaptionSheet[] = "field_caption";
constexpr int kProxyDialogWidth = 620;
constexpr int kProxyDialogHeight = 410;
}  // namespace

ConnectionWidget::ConnectionWidget(const ConnectionInfo& info, QWidget* parent) : QWidget(parent) {
  using StrTable::LoadStr;
  const DPIinfo& dpi = DPIinfo::getInstance();
  m_address = new QLineEdit(this);
  m_username = new QLineEdit(this);
  m_password = new QLineEdit(this);
  m_address->setObjectName(QLatin1String(kAddressName));
  m_username->setObjectName(QLatin1String(kUserName));
  m_password->setObjectName(QLatin1String(kPasswordName));
  m_proxy_btn = new VelmButton(LoadStr(StrTable::proxy_btn), VelmButton::Secondary, this);
  m_proxy_btn->setObjectName(QLatin1String(kProxyButtonName));

  const StyleManager& styles = StyleManager::getInstance();
  const QString sheet = styles.getStyleSheet(QStringLiteral("component.lineedit"), false);
  const QString caption_sheet = styles.getStyleSheet(QLatin1String(kCaptionSheet), false);
  m_main_layout = new QVBoxLayout(this);
  m_main_layout->setSpacing(0);
  m_main_layout->setContentsMargins(dpi.scaled(105), dpi.scaled(kTopMargin), dpi.scaled(105), 0);
  m_main_layout->setAlignment(Qt::AlignTop);
  // One table drives the loop; each text id is used as the field's placeholder, its accessible
  // name and its caption.
  const std::pair<QLineEdit*, int> fields[] = {
      {m_address, StrTable::desc_address}, {m_username, StrTable::desc_username}, {m_password, StrTable::desc_password}};
  for (const auto& field : fields) {
    field.first->setFixedSize(dpi.scaled(kFieldWidth), dpi.scaled(kFieldHeight));
    field.first->setPlaceholderText(LoadStr(field.second));
    field.first->setAccessibleName(LoadStr(field.second));
    field.first->setStyleSheet(sheet);
    // The placeholder goes once something is typed; the caption above keeps naming the field.
    auto* caption = new QLabel(LoadStr(field.second), this);
    // Each caption can be found by its field's object name plus kCaptionSuffix.
    caption->setObjectName(field.first->objectName() + QLatin1String(kCaptionSuffix));
    caption->setStyleSheet(caption_sheet);
    caption->setWordWrap(true);
    caption->setMinimumHeight(dpi.scaled(kCaptionHeight));
    // If the caption text carries an & shortcut, that shortcut moves focus to the field.
    caption->setBuddy(field.first);
    m_main_layout->addWidget(caption);
    m_main_layout->addSpacing(dpi.scaled(kCaptionSpacing));
    m_main_layout->addWidget(field.first);
    m_main_layout->addSpacing(dpi.scaled(kFieldSpacing));
  }
  m_password->setEchoMode(QLineEdit::Password);
  // Added after the last field's own spacing, so the button sits twice kFieldSpacing below the
  // password.
  m_main_layout->addSpacing(dpi.scaled(kFieldSpacing));
  m_main_layout->addWidget(m_proxy_btn);

  connect(m_address, &QLineEdit::textChanged, this, &ConnectionWidget::slotAddressChanged);
  connect(m_username, &QLineEdit::textChanged, this, &ConnectionWidget::slotUsernameChanged);
  connect(m_proxy_btn, &QPushButton::clicked, this, &ConnectionWidget::slotShowProxySettingDialog);
  setTabOrder(m_address, m_username);
  setTabOrder(m_username, m_password);
  setTabOrder(m_password, m_proxy_btn);

  // Filled after the connections are made, so a non-empty address or user name emits the initial
  // button state. If both start empty, textChanged never fires and no state is emitted here.
  m_address->setText(info.address);
  m_username->setText(info.username);
  m_password->setText(info.password);
  m_proxy = info.proxy_info;
}

ConnectionInfo ConnectionWidget::getConnectionInfo() const {
  ConnectionInfo info;
  info.address = m_address->text();
  // The port is always kServerPort, never read from input.
  info.port = kServerPort;
  info.username = m_username->text();
  info.password = m_password->text();
  info.proxy_info = m_proxy;
  return info;
}

void ConnectionWidget::clearConnectionInfo() {
  // Clearing a non-empty address or user name fires textChanged, so checkInput() then emits false.
  m_proxy = ProxyInfo();
  m_address->clear();
  m_username->clear();
  m_password->clear();
}

void ConnectionWidget::checkInput() {
  emit sigChangeConnectButtonState(!m_address->text().isEmpty() && !m_username->text().isEmpty());
}

void ConnectionWidget::slotAddressChanged() {
  // The error flag is only cleared here. Unpolishing and polishing makes the style sheet
  // re-evaluate selectors that use the dynamic property.
  m_address->setProperty("error", false);
  m_address->style()->unpolish(m_address);
  m_address->style()->polish(m_address);
  m_address->update();
  checkInput();
}

void ConnectionWidget::slotUsernameChanged() { checkInput(); }

void ConnectionWidget::slotShowProxySettingDialog() {
  // The form starts without a parent; putting it in the dialog's layout makes it the dialog's
  // child, so it is deleted with the dialog when this slot returns.
  auto* form = new ProxySettingWidget(m_proxy);
  UserInputDialog dialog(form, nullptr);
  // An empty text hides the description line.
  dialog.setDescription(QString());
  dialog.setWindowTitle(StrTable::LoadStr(StrTable::proxy_window_title));
  dialog.setDesignSize(kProxyDialogWidth, kProxyDialogHeight);
  // m_proxy changes only on a valid OK; Cancel or closing the dialog leaves the previous settings.
  // With the dialog as context, the connection ends with the dialog.
  connect(&dialog, &UserInputDialog::sigOkClicked, &dialog, [this, form, &dialog] {
    m_proxy = form->getProxyInfo();
    dialog.quit();
  });
  // Blocks in a local event loop until quit() or Cancel ends the dialog.
  dialog.exec();
}
