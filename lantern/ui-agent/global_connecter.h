#pragma once

#include <QObject>
#include <QString>

#include "lantern/ui-agent/meta_types.h"

// The signal hub through which every part of lantern talks to every other and, through the
// ServiceCommunicator, to warden. It has signals only: parts connect their own signals to the
// hub's and the hub's to their slots; nobody emits a hub signal directly.
//
// Requesters identify themselves by their object pointer: a request goes out as
// sigQueryService(sender, request) and its answer comes back to every listener as
// sigQueryServiceDone(sender, answer); each listener acts only on answers carrying its own
// pointer. A failure carries no sender and is for the controller.
//
// The hub is created by the first getInstance() call, which must be on the GUI thread, and
// belongs to that thread; it lives until process exit.
class GlobalConnecter : public QObject {
  Q_OBJECT

 public:
  static GlobalConnecter* getInstance();

 signals:
  void sigShowAboutWindow();
  void sigShowHelpWindow();
  void sigShowMainWindow();
  void sigShowEditConnectionWindow();
  void sigLoginPortal();
  void sigGetConnectionInfo();
  void sigConnectServer(ConnectionInfo info);
  void sigQueryService(const QObject* sender, PObject request);
  void sigQueryServiceDone(const QObject* sender, PObject response);
  void sigQueryServiceFailed();
  void sigLogoutService();
  void sigExitApplication();
  void sigCancelAuth();
  void sigConfirmAuth(int backup_type);
  void sigNotifyStatusChange(ServiceStatus previous, ServiceStatus current, PObject content);
  void sigShowMessage(QString title, QString message);
  void sigMessageReceived(QString message);

 private:
  GlobalConnecter();
};
