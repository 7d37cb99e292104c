#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "lantern/ui-agent/get_status_worker.h"
#include "lantern/ui-agent/meta_types.h"

class AboutWindow;
class HelpWindow;
class MainWindow;
class QThread;
class ServiceCommunicator;
class SystemTray;
class UpdateStatusDialog;
class UserInputDialog;
class Wizard;

// lantern's controller, one object on the GUI thread. It owns the windows (made once, then only
// shown and hidden), the loopback client and the status poller on a thread each, turns the
// user's commands into requests to warden, and turns warden's answers and status
// announcements into what the windows show. Every end of the program goes through
// quitApplication().
//
// Not copyable. Construct after the text table, the image and style registries and the path
// registry ("resource_path") are in place; delete after the event loop has ended.
class ClientManager : public QObject {
  Q_OBJECT

 public:
  // How the program ends; the program passes QCoreApplication::quit, tests their own.
  using QuitFunction = std::function<void()>;
  // While polling, this many failures in a row are tolerated; the next one ends the program.
  static constexpr int kToleratedFailures = 30;
  // While warden updates its databases, the connection information is asked for this often.
  static constexpr int kUpdatePollMs = 1000;

  explicit ClientManager(QuitFunction quit = QuitFunction(), int poll_interval_ms = GetStatusWorker::kPollIntervalMs);
  ~ClientManager() override;
  ClientManager(const ClientManager&) = delete;
  ClientManager& operator=(const ClientManager&) = delete;

  // Logs the start and shows the tray icon, which asks for the connection a second later.
  void startApplication();
  // Ends the program: the quit function given at construction (QCoreApplication::quit without).
  void quitApplication();

  // The controller's parts, for the program's wiring and for tests.
  SystemTray* tray() const { return m_tray; }
  MainWindow* mainWindow() const { return m_main_window; }
  Wizard* wizard() const { return m_wizard; }
  AboutWindow* aboutWindow() const { return m_about_window; }
  HelpWindow* helpWindow() const { return m_help_window; }
  UserInputDialog* editConnectionDialog() const { return m_edit_connection_dialog; }
  UserInputDialog* authAdminDialog() const { return m_auth_admin_dialog; }
  UpdateStatusDialog* updateDialog() const { return m_update_msg_box; }
  GetStatusWorker* statusWorker() const { return m_status_worker; }
  int retryServiceCount() const { return m_retry_service_count; }

 signals:
  void sigQueryService(const QObject* sender, PObject request);
  void sigShowMessage(QString title, QString message);

 private slots:
  void slotGetConnectionInfo();
  void slotConnectServer(ConnectionInfo info);
  void slotConfirmAuth(int backup_type);
  void slotCancelAuth();
  void slotLoginPortal();
  void slotLogoutService();
  void slotShowEditConnectionWindow();
  void slotQueryServiceDone(const QObject* sender, PObject response);
  void slotQueryServiceFailed();
  void slotShowAboutWindow();
  void slotShowHelpWindow();
  void slotShowMainWindow();
  void slotExitApplication();
  void slotMessageReceived(QString msg);
  void slotHandleStatusChange(ServiceStatus previous, ServiceStatus current, PObject current_content);

 private:
  void connectHub();
  void createWorkers(int poll_interval_ms);
  void createWindows();
  void stopThread(QThread* thread);

  void handleGetConnectionInfo(const PObject& response);
  void handleAuthDone(const PObject& response);
  void handleConfirmAuth(const PObject& response);
  void handleCancelAuth(const PObject& response);
  void handleEditConnection(const PObject& response);
  void handleEditConnectionError(const PObject& content);
  void handleAuthAdmin(const PObject& response);
  void handleLogout(const PObject& response);
  void handlePortalLink(const PObject& response);
  void handleStatusToAuth(const ServiceStatus& previous, const ServiceStatus& current, const PObject& content);
  void handleStatusToOther(const ServiceStatus& previous, const ServiceStatus& current, const PObject& content);

  // Sends `request` on the hub as this controller's.
  void query(const PObject& request);
  // The connected state after a stored connection: tray, polling on, no quit on the last window.
  void enterConnected(bool start_polling);
  void showUpdateStatus(const std::string& update_status);
  void sendAuthAdmin(const QString& account, const QString& password, const QString* otp);

  QuitFunction m_quit;
  SystemTray* m_tray = nullptr;
  MainWindow* m_main_window = nullptr;
  Wizard* m_wizard = nullptr;
  AboutWindow* m_about_window = nullptr;
  HelpWindow* m_help_window = nullptr;
  ServiceCommunicator* m_service_communicator = nullptr;
  QThread* m_service_communicator_thread = nullptr;
  UserInputDialog* m_edit_connection_dialog = nullptr;
  UserInputDialog* m_auth_admin_dialog = nullptr;
  GetStatusWorker* m_status_worker = nullptr;
  QThread* m_status_worker_thread = nullptr;
  int32_t m_retry_service_count = 0;
  UpdateStatusDialog* m_update_msg_box = nullptr;
};
