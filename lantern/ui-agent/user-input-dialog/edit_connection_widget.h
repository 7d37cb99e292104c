#pragma once

#include "lantern/ui-agent/connection_info.h"
#include "lantern/ui-agent/user-input-dialog/input_account_widget.h"

class VelmButton;

// The "Edit Connection" form: server address, the stored user name (read-only), a password to
// type again, and the proxy settings behind the "Proxy" button. GUI thread only.
class EditConnectionWidget : public InputAccountWidget {
  Q_OBJECT

 public:
  static constexpr int kServerPort = 5510;
  // The size of the dialog that the tray's command shows this form in.
  static constexpr int kDialogWidth = 500;
  static constexpr int kDialogHeight = 250;
  static constexpr int kProxyDialogWidth = 620;
  static constexpr int kProxyDialogHeight = 410;
  static constexpr const char kAddressName[] = "edit_connection_address";
  static constexpr const char kProxyButtonName[] = "edit_connection_proxy";

  explicit EditConnectionWidget(ConnectionInfo info, QWidget* parent = nullptr);

  // The form as typed, port 5510, no two-step code, the proxy settings last confirmed.
  ConnectionInfo getConnectionInfo() const;
  bool internalValidate() override;
  void performValidateFail() override;
  void reorderTabFocus();

 public slots:
  // Runs the proxy dialog; OK takes its settings, Cancel keeps the earlier ones.
  void slotShowProxySettingDialog();

 private:
  QLineEdit* m_address_edit = nullptr;
  VelmButton* m_proxy_btn = nullptr;
  ProxyInfo m_proxy;
};
