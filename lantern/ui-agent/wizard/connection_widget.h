#pragma once

#include <QWidget>

#include "lantern/ui-agent/connection_info.h"

class QLineEdit;
class QVBoxLayout;
class VelmButton;

// The wizard's first page: server address, user name, password and the proxy settings behind
// the "Proxy" button. Connect may be pressed while address and user name are not empty (blanks
// count). Hands out what was typed, with the agents' port 5510. GUI thread only.
class ConnectionWidget : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kServerPort = 5510;
  static constexpr const char kAddressName[] = "connection_address";
  static constexpr const char kUserName[] = "connection_user";
  static constexpr const char kPasswordName[] = "connection_password";
  static constexpr const char kProxyButtonName[] = "connection_proxy";
  // A field's caption is named after the field with this suffix.
  static constexpr const char kCaptionSuffix[] = "_caption";

  explicit ConnectionWidget(const ConnectionInfo& info, QWidget* parent = nullptr);

  ConnectionInfo getConnectionInfo() const;
  // Empties the fields and resets the proxy settings.
  void clearConnectionInfo();
  // Emits sigChangeConnectButtonState with the Connect rule, every time.
  void checkInput();

 signals:
  void sigChangeConnectButtonState(bool enabled);

 public slots:
  void slotAddressChanged();
  void slotUsernameChanged();
  void slotShowProxySettingDialog();

 private:
  QVBoxLayout* m_main_layout = nullptr;
  QLineEdit* m_address = nullptr;
  QLineEdit* m_username = nullptr;
  QLineEdit* m_password = nullptr;
  ProxyInfo m_proxy;
  VelmButton* m_proxy_btn = nullptr;
};
