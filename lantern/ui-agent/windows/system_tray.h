#pragma once

#include <QSystemTrayIcon>

#include "common/base/service_status.h"
#include "common/value/pobject.h"

class QLabel;
class QWidgetAction;

// lantern's notification-area icon: the product name as tool tip and, while connected, a menu
// with a status line and the commands, each a signal of the hub. GUI thread only.
class SystemTray : public QSystemTrayIcon {
  Q_OBJECT

 public:
  enum State { S_INIT = 0, S_CONNECTED = 1 };
  static constexpr int kFirstQueryDelayMs = 1000;

  explicit SystemTray(QObject* parent = nullptr);

  // S_CONNECTED builds the menu once; S_INIT removes it.
  void setState(State state);
  void setServiceStatus(ServiceStatus status, const PObject& content);
  // Greys or restores "Edit connection" and "Log out".
  void disableUserInput(bool disable);
  // The menu's status line for the stored status.
  QString getStatusString() const;
  State state() const { return m_state; }

 signals:
  void sigGetConnectionInfo();
  void sigShowMainWindow();

 public slots:
  void slotIconActivated(QSystemTrayIcon::ActivationReason reason);
  void slotShowMessage(const QString& title, const QString& message);

 private:
  State m_state = S_INIT;
  ServiceStatus m_service_status = SS_UNKNOWN;
  PObject m_service_content;
  QLabel* m_title_label = nullptr;
  QWidgetAction* m_title_action = nullptr;  // holds m_title_label in the menu
};
