/*
 * Extends the user-name-and-password form with an address row above it and a proxy button below
 * it, both filled from a ConnectionInfo. The address joins the base class's required-field checks,
 * and getConnectionInfo gathers the fields with the fixed server port and the proxy settings held
 * in m_proxy. The proxy button opens a modal dialog around a ProxySettingWidget, and only that
 * dialog's OK replaces m_proxy.
 */
#include "lantern/ui-agent/user-input-dialog/edit_connection_widget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/user-input-dialog/proxy_setting_widget.h"
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/style_manager.h"
#include "platform/uikit/styled_widgets.h"

EditConnectionWidget::EditConnectionWidget(ConnectionInfo info, QWidget* parent) : InputAccountWidget(parent) {
  m_proxy = info.proxy_info;
  const DPIinfo& dpi = DPIinfo::getInstance();

  auto* address_label = new QLabel(StrTable::LoadStr(StrTable::desc_address), this);
  m_address_edit = new QLineEdit(info.address, this);
  m_address_edit->setObjectName(QLatin1String(kAddressName));
  m_address_edit->setStyleSheet(StyleManager::getInstance().getStyleSheet(QLatin1String(kLineEditSheet), false));
  m_address_edit->setFixedSize(dpi.scaled(kFieldWidth), dpi.scaled(kFieldHeight));
  m_address_edit->setAccessibleName(address_label->text());
  address_label->setBuddy(m_address_edit);
  auto* row = new QHBoxLayout;
  row->addWidget(address_label);
  row->addStretch();
  row->addWidget(m_address_edit);
  // The base constructor installed a QVBoxLayout holding the user and password rows; inserting at
  // index 0 puts the address row on top.
  auto* layout = qobject_cast<QBoxLayout*>(this->layout());
  layout->insertLayout(0, row);

  m_account_edit->setText(info.username);
  // The stored user name shows but cannot be edited, yet internalValidate still requires it to be
  // non-empty.
  m_account_edit->setReadOnly(true);

  m_proxy_btn = new VelmButton(StrTable::LoadStr(StrTable::proxy_btn), VelmButton::Secondary, this);
  m_proxy_btn->setObjectName(QLatin1String(kProxyButtonName));
  layout->addWidget(m_proxy_btn, 0, Qt::AlignLeft);

  // Only editingFinished checks the address; the base's focus-out filter watches the two account
  // fields, not this one.
  connect(m_address_edit, &QLineEdit::editingFinished, this, &EditConnectionWidget::slotCheckInputEmpty);
  connect(m_proxy_btn, &QPushButton::clicked, this, &EditConnectionWidget::slotShowProxySettingDialog);
  reorderTabFocus();
}

ConnectionInfo EditConnectionWidget::getConnectionInfo() const {
  ConnectionInfo info;
  info.address = m_address_edit->text();
  info.port = kServerPort;
  info.username = m_account_edit->text();
  info.password = m_password_edit->text();
  info.proxy_info = m_proxy;
  return info;
}

bool EditConnectionWidget::internalValidate() {
  return InputAccountWidget::internalValidate() && !m_address_edit->text().isEmpty();
}

void EditConnectionWidget::performValidateFail() {
  // Each field's error flag becomes whether it is empty, so filled fields lose the error look
  // while empty ones gain it.
  InputAccountWidget::performValidateFail();
  setLineEditError(m_address_edit);
}

void EditConnectionWidget::reorderTabFocus() {
  // The address field was created after the base's fields, so without this chain it would come
  // last in tab order.
  setTabOrder(m_address_edit, m_account_edit);
  setTabOrder(m_account_edit, m_password_edit);
  setTabOrder(m_password_edit, m_proxy_btn);
}

void EditConnectionWidget::slotShowProxySettingDialog() {
  auto* form = new ProxySettingWidget(m_proxy);
  UserInputDialog dialog(form, nullptr);
  dialog.setDescription(QString());
  dialog.setWindowTitle(StrTable::LoadStr(StrTable::proxy_window_title));
  dialog.setDesignSize(kProxyDialogWidth, kProxyDialogHeight);
  // The dialog lives on the stack until exec returns, so capturing it by reference holds for the
  // whole run, and the connection, tied to the dialog, ends with it.
  connect(&dialog, &UserInputDialog::sigOkClicked, &dialog, [this, form, &dialog] {
    m_proxy = form->getProxyInfo();
    dialog.quit();
  });
  dialog.exec();
}
