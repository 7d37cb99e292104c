#pragma once

#include <QString>

#include "lantern/ui-agent/connection_info.h"
#include "lantern/ui-agent/user-input-dialog/user_input_widget.h"

class QLabel;
class QLineEdit;
class VelmCheckBox;
class VelmRadioButton;

// The proxy form: no proxy, or a manual HTTP proxy with optional authentication. A user name
// "DOMAIN/user" or "DOMAIN\user" is split into domain and user; the computer's name is added as
// the NTLM host. "Auto-detect" is never shown but kept when a ProxyInfo asks for it.
// GUI thread only.
class ProxySettingWidget : public UserInputWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 608;
  // Windows NT's platform id, the only platform this agent reports.
  static constexpr int kPlatformId = 500;
  static constexpr const char kAddressName[] = "proxy_address";
  static constexpr const char kPortName[] = "proxy_port";
  static constexpr const char kUserName[] = "proxy_user";
  static constexpr const char kPasswordName[] = "proxy_password";
  static constexpr const char kNoProxyName[] = "proxy_none";
  static constexpr const char kManualName[] = "proxy_manual";
  static constexpr const char kAuthName[] = "proxy_auth";

  explicit ProxySettingWidget(QWidget* parent = nullptr);
  ProxySettingWidget(ProxyInfo info, QWidget* parent = nullptr);

  ProxyInfo getProxyInfo() const;
  bool internalValidate() override;
  void performValidateFail() override;
  void setLineEditError(QLineEdit* edit);
  void clearLineEditError(QLineEdit* edit);

  void setProxyGroupStatus(bool status);
  void setSysProxyGroupStatus(bool status);
  void setProxyUserStatus(bool status);

 public slots:
  void setToggledNoUseProxy(bool op);
  void setToggledUseSysProxy(bool op);
  void setToggledManualProxy(bool op);
  void setToggledPasswd(bool op);
  void clearError();

 private:
  void initialize();
  void bindSignal();
  void initLayout();
  void setAddressEnabled(bool enabled);
  void setUserEnabled(bool enabled);

  QLabel* m_proxy_ip_label = nullptr;
  QLabel* m_proxy_port_label = nullptr;
  QLabel* m_proxy_username_label = nullptr;
  QLabel* m_proxy_password_label = nullptr;
  VelmRadioButton* m_no_proxy_radiobutton = nullptr;
  VelmRadioButton* m_use_sys_proxy_radiobutton = nullptr;
  VelmRadioButton* m_manual_radiobutton = nullptr;
  VelmCheckBox* m_proxy_auth_checkbox = nullptr;
  QLineEdit* m_proxy_ip_lineedit = nullptr;
  QLineEdit* m_proxy_port_lineedit = nullptr;
  QLineEdit* m_proxy_username_lineedit = nullptr;
  QLineEdit* m_proxy_password_lineedit = nullptr;
};
