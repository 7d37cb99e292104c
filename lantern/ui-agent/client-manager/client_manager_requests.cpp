// The controller's requests to warden, the dispatch of the answers and the failure rule.
#include <QApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

#include "lantern/ui-agent/client-manager/client_manager.h"
#include "lantern/ui-agent/client-manager/client_manager_log.h"
#include "lantern/ui-agent/client-manager/connection_keys.h"
#include "lantern/ui-agent/error_helper.h"
#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/windows/system_tray.h"
#include "lantern/ui-agent/windows/update_status_dialog.h"
#include "lantern/ui-agent/wizard/wizard.h"
#include "platform/uikit/message_box.h"

using StrTable::LoadStr;

namespace {

// The two update_status values that change the box. Any other value only shows the box as it
// already is.
constexpr const char kUpdating[] = "updating";
constexpr const char kUpdateError[] = "update_error";

// A redirect request: `content` carries the step as type "auth" and `subaction`.
PObject Redirect(PObject content, const char* subaction) {
  content["type"] = "auth";
  content["subaction"] = subaction;
  PObject request;
  request["action"] = "redirect";
  request["synchronization"] = true;
  request["content"] = content;
  return request;
}

PObject Action(const char* action) {
  PObject request;
  request["action"] = action;
  return request;
}

int ErrorCode(const PObject& holder) { return holder["error"]["code"].asInt32(); }

// Only web addresses go to the desktop's handler: another scheme could start a program or
// open a local file.
bool IsWebAddress(const QUrl& url) {
  // The scheme is compared in lower case, so "HTTPS" passes as well as "https"; an invalid URL
  // never passes.
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

}  // namespace

// The sender is this controller, so slotQueryServiceDone can drop answers meant for other users of
// the shared hub.
void ClientManager::query(const PObject& request) { emit sigQueryService(this, request); }

void ClientManager::slotGetConnectionInfo() { query(Action("get_connection_info")); }

// The answer arrives with action "auth" and subaction "auth" and goes to handleAuthDone.
void ClientManager::slotConnectServer(ConnectionInfo info) { query(Redirect(fillConnectionInfo(info), "auth")); }

void ClientManager::slotConfirmAuth(int backup_type) {
  PObject content;
  content["backup_type"] = backup_type;
  query(Redirect(content, "confirm_auth"));
}

void ClientManager::slotCancelAuth() { query(Redirect(PObject(), "cancel_auth")); }

void ClientManager::slotLoginPortal() { query(Action("get_portal_link")); }

void ClientManager::slotQueryServiceDone(const QObject* sender, PObject response) {
  // Answers to other senders' requests are ignored. Answers with action "auth" are dispatched by
  // their subaction, and unknown actions or subactions are dropped.
  if (sender != this) return;
  const PObject& answer = response;
  const std::string action = answer["action"].asString();
  if (action == "auth") {
    const std::string subaction = answer["subaction"].asString();
    if (subaction == "edit_connection") {
      handleEditConnection(answer);
    } else if (subaction == "auth") {
      handleAuthDone(answer);
    } else if (subaction == "confirm_auth") {
      handleConfirmAuth(answer);
    } else if (subaction == "cancel_auth") {
      handleCancelAuth(answer);
    }
    return;
  }
  if (action == "get_connection_info") {
    handleGetConnectionInfo(answer);
  } else if (action == "logout") {
    handleLogout(answer);
  } else if (action == "get_portal_link") {
    handlePortalLink(answer);
  } else if (action == "auth_admin") {
    handleAuthAdmin(answer);
  }
}

void ClientManager::showUpdateStatus(const std::string& update_status) {
  if (update_status == kUpdateError) {
    m_update_msg_box->setText(LoadStr(StrTable::desc_update_service_fail));
    m_update_msg_box->hideOkButton(true);
    m_update_msg_box->setWindowFlags(m_update_msg_box->windowFlags() & ~Qt::WindowMinimizeButtonHint);
  } else if (update_status == kUpdating) {
    m_update_msg_box->setText(LoadStr(StrTable::desc_updating_service));
    m_update_msg_box->hideOkButton(false);
    m_update_msg_box->setWindowFlags(m_update_msg_box->windowFlags() | Qt::WindowMinimizeButtonHint);
    QTimer::singleShot(kUpdatePollMs, this, &ClientManager::slotGetConnectionInfo);
  }
  m_update_msg_box->show();
}

// The box is created on the first answer and kept afterwards; its finished connection ends the
// program.
void ClientManager::handleGetConnectionInfo(const PObject& response) {
  if (m_update_msg_box == nullptr) {
    m_update_msg_box = new UpdateStatusDialog(nullptr);
    // However the box is closed, the program ends.
    connect(m_update_msg_box, &QDialog::finished, this, [this](int) { quitApplication(); });
  }
  if (response.hasMember("update_status")) {
    showUpdateStatus(response["update_status"].asString());
    return;
  }
  m_update_msg_box->hide();
  // With a stored connection the program enters the connected state and starts polling. With
  // neither a connection nor update_status, the wizard asks for one.
  if (response.hasMember("connection")) {
    ServiceStatusManager::getInstance().setConnectionInfo(connectionFromAnswer(response));
    enterConnected(true);
    emit sigShowMessage(QString(), LoadStr(StrTable::msg_app_running).arg(LoadStr(StrTable::app_name)));
    return;
  }
  m_wizard->showConnectionPage();
}

void ClientManager::enterConnected(bool start_polling) {
  if (m_tray != nullptr) m_tray->setState(SystemTray::S_CONNECTED);
  // With this off, the program keeps running in the tray after every window is closed.
  QApplication::setQuitOnLastWindowClosed(false);
  if (start_polling) m_status_worker->start();
}

void ClientManager::handleAuthDone(const PObject& response) {
  // The status is stored in the manager before the wizard reacts to it.
  const auto status = static_cast<ServiceStatus>(response["status"].asInt32());
  const PObject& content = response["content"];
  ServiceStatusManager::getInstance().setServiceStatus(status, content);
  if (status == SS_AUTH_ERROR) {
    CM_LOG_ERROR("Failed to auth: '%s'\n", content["error"]["reason"].asString().c_str());
    m_wizard->setError(ErrorCode(content));
  } else if (status == SS_AUTH_DONE) {
    m_wizard->showSummaryPage();
  } else {
    m_wizard->hide();
    if (m_tray != nullptr) m_tray->setState(SystemTray::S_CONNECTED);
    slotGetConnectionInfo();
    QApplication::setQuitOnLastWindowClosed(false);
  }
}

void ClientManager::handleConfirmAuth(const PObject& response) {
  const PObject& content = response["content"];
  if (content.hasMember("error")) {
    m_wizard->setError(ErrorCode(content));
    return;
  }
  m_wizard->hide();
  if (m_tray != nullptr) m_tray->setState(SystemTray::S_CONNECTED);
  slotGetConnectionInfo();
  QApplication::setQuitOnLastWindowClosed(false);
  // Polling starts here directly, besides the start that follows the connection-info answer.
  m_status_worker->start();
}

void ClientManager::handleCancelAuth(const PObject&) { m_wizard->showConnectionPage(); }

void ClientManager::handlePortalLink(const PObject& response) {
  if (response.hasMember("url")) {
    const QString text = QString::fromLatin1(response["url"].asString().c_str());
    // Tolerant mode lets the parser accept and correct common mistakes instead of rejecting the
    // text.
    const QUrl url(text, QUrl::TolerantMode);
    if (IsWebAddress(url)) {
      QDesktopServices::openUrl(url);
      return;
    }
    // The address itself may carry a sign-in token: only its scheme is logged.
    CM_LOG_ERROR("Refused to open the portal address of scheme '%s'\n", url.scheme().toUtf8().constData());
    showWarningMsg(LoadStr(StrTable::app_name), LoadStr(StrTable::err_unknown), nullptr);
  } else if (response.hasMember("error")) {
    showWarningMsg(LoadStr(StrTable::app_name), ErrorHelper::fromProtocolError(ErrorCode(response)), nullptr);
  }
}

void ClientManager::slotQueryServiceFailed() {
  if (m_tray != nullptr) m_tray->disableUserInput(true);
  // Each failure while polling runs adds one. Starting from 0, thirty failures bring the count to
  // 30, and the thirty-first then ends the program. A failure while polling is stopped ends it at
  // once.
  if (m_retry_service_count != kToleratedFailures && m_status_worker->isRunning()) {
    ++m_retry_service_count;
    return;
  }
  // Disconnecting first keeps later failures from reaching this slot and repeating the warning.
  disconnect(GlobalConnecter::getInstance(), &GlobalConnecter::sigQueryServiceFailed, this,
             &ClientManager::slotQueryServiceFailed);
  showWarningMsg(LoadStr(StrTable::app_name), LoadStr(StrTable::err_query_service_failed), nullptr);
  quitApplication();
}
