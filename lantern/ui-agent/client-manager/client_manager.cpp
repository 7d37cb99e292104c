/*
 * Handles the controller's construction, teardown, window display and service status
 * announcements. The constructor works in a fixed order: it connects the hub, starts the
 * communicator and status poller on their own threads, then builds every window hidden. The
 * destructor reverses this. It schedules the windows for deletion, aborts the communicator, then
 * quits and joins each thread. A status announcement resets the failure count and takes one of two
 * paths. An auth-class status tears the session down to the wizard's connection page. Any other
 * status updates the main window and tray and appends only log entries newer than the stored log
 * id.
 */
#include "lantern/ui-agent/client-manager/client_manager.h"

#include <QApplication>
#include <QThread>
#include <algorithm>
#include <cstdint>

#include "common/activity/log_data.h"
#include "lantern/ui-agent/client-manager/client_manager_log.h"
#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/service_communicator.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/status-window/main_window.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "lantern/ui-agent/windows/about_window.h"
#include "lantern/ui-agent/windows/system_tray.h"
#include "lantern/ui-agent/windows/update_status_dialog.h"
#include "lantern/ui-agent/wizard/wizard.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/help_window.h"
#include "platform/uikit/image_manager.h"
#include "platform/uikit/message_box.h"
#include "platform/uikit/path_manager.h"
#include "platform/uikit/velm_locale.h"

using StrTable::LoadStr;

namespace {

constexpr int kHelpWidth = 700;
constexpr int kHelpHeight = 500;
// Appended to the "resource_path" registry entry to form the offline help location.
constexpr const char kHelpFolder[] = "/help";
constexpr const char kHelpPage[] = "harbrixagent.html";
constexpr const char kHelpSection[] = "HarbrixAgent";
// slotMessageReceived acts only on this exact text and ignores all other messages.
constexpr const char kOpenMessage[] = "open";

// Fallback used when the constructor receives an empty QuitFunction.
void QuitTheApplication() { QCoreApplication::quit(); }

}  // namespace

// An empty quit function is replaced, so m_quit is always callable from quitApplication().
ClientManager::ClientManager(QuitFunction quit, int poll_interval_ms)
    : QObject(nullptr), m_quit(quit ? std::move(quit) : QuitFunction(QuitTheApplication)) {
  connectHub();
  createWorkers(poll_interval_ms);
  createWindows();
}

// The windows have no Qt parent, so each is deleted here explicitly. The two dialogs exist only
// once their command has run, hence the null checks.
ClientManager::~ClientManager() {
  m_wizard->deleteLater();
  m_main_window->deleteLater();
  m_about_window->deleteLater();
  m_help_window->deleteLater();
  if (m_edit_connection_dialog != nullptr) m_edit_connection_dialog->deleteLater();
  if (m_auth_admin_dialog != nullptr) m_auth_admin_dialog->deleteLater();
  // A request still running (a login may take minutes) is cut short instead of waited out.
  m_service_communicator->abort();
  // Quitting the thread fires its finished signal, which deletes the communicator through the
  // connection made in createWorkers.
  stopThread(m_service_communicator_thread);
  // The poller is told to stop before its thread's loop is ended and joined.
  m_status_worker->stop();
  stopThread(m_status_worker_thread);
  if (m_update_msg_box != nullptr) m_update_msg_box->deleteLater();
}

// quit() ends the thread's event loop and wait() blocks until it has returned. Only then is the
// thread, a child of this controller, scheduled for deletion.
void ClientManager::stopThread(QThread* thread) {
  thread->quit();
  thread->wait();
  thread->deleteLater();
}

void ClientManager::connectHub() {
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  connect(hub, &GlobalConnecter::sigShowAboutWindow, this, &ClientManager::slotShowAboutWindow);
  connect(hub, &GlobalConnecter::sigShowHelpWindow, this, &ClientManager::slotShowHelpWindow);
  connect(hub, &GlobalConnecter::sigShowMainWindow, this, &ClientManager::slotShowMainWindow);
  connect(hub, &GlobalConnecter::sigShowEditConnectionWindow, this, &ClientManager::slotShowEditConnectionWindow);
  connect(hub, &GlobalConnecter::sigGetConnectionInfo, this, &ClientManager::slotGetConnectionInfo);
  connect(hub, &GlobalConnecter::sigConnectServer, this, &ClientManager::slotConnectServer);
  connect(hub, &GlobalConnecter::sigLogoutService, this, &ClientManager::slotLogoutService);
  connect(hub, &GlobalConnecter::sigExitApplication, this, &ClientManager::slotExitApplication);
  connect(this, &ClientManager::sigQueryService, hub, &GlobalConnecter::sigQueryService);
  connect(hub, &GlobalConnecter::sigQueryServiceDone, this, &ClientManager::slotQueryServiceDone);
  connect(hub, &GlobalConnecter::sigConfirmAuth, this, &ClientManager::slotConfirmAuth);
  connect(hub, &GlobalConnecter::sigCancelAuth, this, &ClientManager::slotCancelAuth);
  connect(hub, &GlobalConnecter::sigQueryServiceFailed, this, &ClientManager::slotQueryServiceFailed);
  connect(hub, &GlobalConnecter::sigLoginPortal, this, &ClientManager::slotLoginPortal);
  connect(hub, &GlobalConnecter::sigNotifyStatusChange, this, &ClientManager::slotHandleStatusChange);
  connect(hub, &GlobalConnecter::sigMessageReceived, this, &ClientManager::slotMessageReceived);
  connect(this, &ClientManager::sigShowMessage, hub, &GlobalConnecter::sigShowMessage);
}

void ClientManager::createWorkers(int poll_interval_ms) {
  m_service_communicator_thread = new QThread(this);
  // Created without a parent because Qt refuses to move an object that has a parent to another
  // thread.
  m_service_communicator = new ServiceCommunicator(nullptr);
  m_service_communicator->moveToThread(m_service_communicator_thread);
  // Deletion is tied to the thread finishing, so the worker is deleted after its event loop stops,
  // not from the GUI thread while it runs.
  connect(m_service_communicator_thread, &QThread::finished, m_service_communicator, &QObject::deleteLater);
  m_service_communicator_thread->start(QThread::InheritPriority);

  m_status_worker_thread = new QThread(this);
  // The poll interval comes from the constructor, which defaults to
  // GetStatusWorker::kPollIntervalMs.
  m_status_worker = new GetStatusWorker(nullptr, poll_interval_ms);
  m_status_worker->moveToThread(m_status_worker_thread);
  connect(m_status_worker_thread, &QThread::finished, m_status_worker, &QObject::deleteLater);
  m_status_worker_thread->start(QThread::InheritPriority);
}

// Each window is built once, hidden; the show slots only show and raise them and never rebuild
// them.
void ClientManager::createWindows() {
  const DPIinfo& dpi = DPIinfo::getInstance();
  m_wizard = new Wizard(nullptr);
  m_wizard->fitDesignSize();
  m_wizard->hide();
  m_main_window = new MainWindow(nullptr);
  m_main_window->hide();
  m_about_window = new AboutWindow(nullptr);
  m_about_window->hide();

  HelpContext context;
  context.language = VelmLocale::getInstance().getDefaultLanguage();
  // For example, a resource_path of R gives the offline help prefix R + "/help".
  context.offline_help_prefix =
      UIPathManager::getInstance().getPath(QStringLiteral("resource_path")) + QLatin1String(kHelpFolder);
  context.html_name = QLatin1String(kHelpPage);
  context.section = QLatin1String(kHelpSection);
  m_help_window = new HelpWindow(context, nullptr);
  m_help_window->setWindowTitle(LoadStr(StrTable::app_name));
  m_help_window->setWindowIcon(
      QIcon(ImageManager::getInstance().getGlobalImage(QStringLiteral("app_img"), ImageManager::IT_NORMAL)));
  // A dialog with only a title, system menu and close button, so there are no minimize or maximize
  // buttons.
  m_help_window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint);
  m_help_window->setFixedSize(dpi.scaled(kHelpWidth), dpi.scaled(kHelpHeight));
}

void ClientManager::startApplication() {
  CM_LOG_INFO("Application start\n");
  // The tray is created on the first call only and parented to this controller; later calls just
  // make it visible again.
  if (m_tray == nullptr) m_tray = new SystemTray(this);
  m_tray->setVisible(true);
}

void ClientManager::quitApplication() { m_quit(); }

void ClientManager::slotShowMainWindow() {
  // showNormal restores the window if it was minimized before raising and focusing it.
  m_main_window->showNormal();
  m_main_window->raise();
  m_main_window->activateWindow();
}

void ClientManager::slotShowAboutWindow() {
  m_about_window->show();
  m_about_window->raise();
}

void ClientManager::slotShowHelpWindow() {
  m_help_window->show();
  m_help_window->raise();
}

void ClientManager::slotMessageReceived(QString msg) {
  // Nothing happens while the wizard is visible, so an "open" request cannot bring up the main
  // window over an unfinished setup.
  if (msg != QLatin1String(kOpenMessage) || m_wizard->isVisible()) return;
  m_main_window->showNormal();
  m_main_window->activateWindow();
  m_main_window->raise();
}

void ClientManager::slotExitApplication() {
  // The tray returns to its initial state before the exit notice, then the quit function ends the
  // program.
  if (m_tray != nullptr) m_tray->setState(SystemTray::S_INIT);
  m_main_window->close();
  showInfoMsg(LoadStr(StrTable::app_name), LoadStr(StrTable::desc_exit_app), nullptr);
  quitApplication();
}

void ClientManager::slotHandleStatusChange(ServiceStatus previous, ServiceStatus current, PObject current_content) {
  // Any announcement, of any class, resets the count, so slotQueryServiceFailed only ever counts
  // failures in a row.
  m_retry_service_count = 0;
  if (serviceStatusClass(current) == SS_AUTH) {
    handleStatusToAuth(previous, current, current_content);
  } else {
    handleStatusToOther(previous, current, current_content);
  }
}

// Back to authentication: polling stops, the stored connection and log id are cleared, and the
// main window is hidden and emptied. Quit-on-last-window is re-enabled, so closing the wizard ends
// the program.
void ClientManager::handleStatusToAuth(const ServiceStatus&, const ServiceStatus&, const PObject&) {
  QApplication::setQuitOnLastWindowClosed(true);
  m_status_worker->stop();
  ServiceStatusManager& store = ServiceStatusManager::getInstance();
  store.clearConnectionInfo();
  store.setCurrentLogId(0);
  m_wizard->clearConnectionInfo();
  m_main_window->hide();
  m_main_window->clearLogs();
  if (m_tray != nullptr) m_tray->setState(SystemTray::S_INIT);
  m_wizard->showConnectionPage();
}

void ClientManager::handleStatusToOther(const ServiceStatus&, const ServiceStatus& current, const PObject& content) {
  m_main_window->setBlock(false);
  m_main_window->updateStatus(current, content);
  if (m_tray != nullptr) {
    m_tray->setServiceStatus(current, content);
    m_tray->disableUserInput(false);
  }

  // Without a non-empty "logs" array the update stops after the window and tray have been
  // refreshed.
  const PObject& logs = content["logs"];
  if (!logs.isArray() || logs.asArray().empty()) return;
  ServiceStatusManager& store = ServiceStatusManager::getInstance();
  // The stored id is signed; widened, it is compared as unsigned like the entries' ids.
  const uint64_t current_id = static_cast<uint64_t>(static_cast<int64_t>(store.getCurrentLogId()));
  std::vector<std::pair<uint64_t, LogData>> fresh;
  for (const PObject& entry : logs.asArray()) {
    const uint64_t id = entry["id"].asUInt64();
    // Only entries above the stored id are kept. For example, with stored id 5 and entries 7, 6,
    // 5, the entries 7 and 6 are kept.
    if (id > current_id) fresh.emplace_back(id, LogData::fromPObject(entry));
  }
  if (fresh.empty()) return;
  // Sorting puts those in order 6, 7; being stable, entries with equal ids keep their arrival
  // order.
  std::stable_sort(fresh.begin(), fresh.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QVector<LogData> entries;
  entries.reserve(static_cast<int>(fresh.size()));
  for (const auto& item : fresh) entries.push_back(item.second);
  // The last, largest id becomes the stored id (7 in the example), so a later announcement
  // repeating these entries adds nothing.
  store.setCurrentLogId(entries.back().id);
  m_main_window->insertLog(entries);
}
