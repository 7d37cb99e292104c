// The controller's two commands that run a dialog of their own, edit connection and log out,
// and the answers to their requests.
#include <QApplication>

#include "lantern/ui-agent/client-manager/client_manager.h"
#include "lantern/ui-agent/client-manager/client_manager_log.h"
#include "lantern/ui-agent/client-manager/connection_keys.h"
#include "lantern/ui-agent/error_helper.h"
#include "lantern/ui-agent/otp_prompt.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/status-window/main_window.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/user-input-dialog/edit_connection_widget.h"
#include "lantern/ui-agent/user-input-dialog/input_account_widget.h"
#include "lantern/ui-agent/user-input-dialog/user_input_dialog.h"
#include "lantern/ui-agent/windows/system_tray.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/message_box.h"

using StrTable::LoadStr;

namespace {

// The protocol's internal error: the administrator dialog lost its form.
constexpr int kInternalError = 20480;
// When an answer carries this code, the user is asked for a one-time password and the same request
// is sent again with it.
constexpr int kOtpRequired = 4101;

// Builds a synchronous "redirect" request whose content holds the connection keys plus type "auth"
// and subaction "edit_connection".
PObject EditRequest(const ConnectionInfo& info) {
  PObject content = fillConnectionInfo(info);
  content["type"] = "auth";
  content["subaction"] = "edit_connection";
  PObject request;
  request["action"] = "redirect";
  request["content"] = content;
  request["synchronization"] = true;
  return request;
}

int ErrorCode(const PObject& holder) { return holder["error"]["code"].asInt32(); }

}  // namespace

// A nonzero result means no stored connection exists: the user is warned and no dialog opens.
void ClientManager::slotShowEditConnectionWindow() {
  ConnectionInfo stored;
  if (ServiceStatusManager::getInstance().getConnectionInfo(stored) != 0) {
    showWarningMsg(LoadStr(StrTable::app_name), LoadStr(StrTable::err_conn_not_found), nullptr);
    CM_LOG_ERROR("Failed to get connection info\n");
    return;
  }
  // A dialog already open is not duplicated; an earlier hidden one is scheduled for deletion
  // before it is replaced.
  if (m_edit_connection_dialog != nullptr && m_edit_connection_dialog->isVisible()) return;

  auto* form = new EditConnectionWidget(stored, nullptr);
  if (m_edit_connection_dialog != nullptr) m_edit_connection_dialog->deleteLater();
  auto* dialog = new UserInputDialog(form, nullptr);
  m_edit_connection_dialog = dialog;
  dialog->setWindowTitle(LoadStr(StrTable::window_edit_connection));
  dialog->setDescription(LoadStr(StrTable::desc_input_user));
  // OK sends the form's current values; the answer comes back through slotQueryServiceDone to
  // handleEditConnection.
  connect(dialog, &UserInputDialog::sigOkClicked, this, [this, form] { query(EditRequest(form->getConnectionInfo())); });
  connect(dialog, &QDialog::rejected, this, [this] { m_status_worker->start(); });
  dialog->setDesignSize(EditConnectionWidget::kDialogWidth, EditConnectionWidget::kDialogHeight);

  // Polling stays off while the modal dialog runs; it resumes on cancel or on a successful answer.
  m_status_worker->stop();
  dialog->exec();
}

void ClientManager::handleEditConnection(const PObject& response) {
  const PObject& content = response["content"];
  if (content.hasMember("error")) {
    handleEditConnectionError(content);
    return;
  }
  // On success the connection information is fetched again so the stored copy matches the edit.
  // Then the dialog closes and polling resumes.
  slotGetConnectionInfo();
  if (m_edit_connection_dialog != nullptr) m_edit_connection_dialog->quit();
  m_status_worker->start();
}

void ClientManager::handleEditConnectionError(const PObject& content) {
  UserInputDialog* dialog = m_edit_connection_dialog;
  if (dialog == nullptr) return;
  dialog->quitMask();
  const int code = ErrorCode(content);
  if (code != kOtpRequired) {
    showWarningMsg(LoadStr(StrTable::app_name), ErrorHelper::fromProtocolError(code), dialog);
    return;
  }
  QString otp;
  // A nonzero result means no password was given, so the dialog stays open and unmasked.
  if (getOtp(dialog, otp) != 0) return;
  auto* form = qobject_cast<EditConnectionWidget*>(dialog->getInputWidget());
  if (form == nullptr) return;
  ConnectionInfo info = form->getConnectionInfo();
  // Only the OTP is added; every other value is read again from the form.
  info.otp = otp;
  query(EditRequest(info));
  dialog->createMask();
}

void ClientManager::slotLogoutService() {
  // A visible administrator dialog blocks a second logout. The user must also confirm before the
  // dialog opens.
  if (m_auth_admin_dialog != nullptr && m_auth_admin_dialog->isVisible()) return;
  if (showConfirmMsg(LoadStr(StrTable::app_name), LoadStr(StrTable::desc_confirm_logout), nullptr) !=
      kMessageConfirmed) {
    return;
  }
  auto* form = new InputAccountWidget(nullptr);
  if (m_auth_admin_dialog != nullptr) m_auth_admin_dialog->deleteLater();
  auto* dialog = new UserInputDialog(form, nullptr);
  m_auth_admin_dialog = dialog;
  dialog->setWindowTitle(LoadStr(StrTable::app_name));
  connect(dialog, &UserInputDialog::sigOkClicked, this,
          [this, form] { sendAuthAdmin(form->getAccount(), form->getPassword(), nullptr); });
  dialog->exec();
}

void ClientManager::sendAuthAdmin(const QString& account, const QString& password, const QString* otp) {
  PObject request;
  request["action"] = "auth_admin";
  request["username"] = account.toUtf8().toStdString();
  request["password"] = password.toUtf8().toStdString();
  // With a null otp, the request has no "otp" key at all.
  if (otp != nullptr) request["otp"] = otp->toUtf8().toStdString();
  query(request);
}

void ClientManager::handleAuthAdmin(const PObject& response) {
  UserInputDialog* dialog = m_auth_admin_dialog;
  if (dialog == nullptr) return;
  dialog->quitMask();
  // An OTP-required error retries with the password. Any other code shows its message and leaves
  // the dialog open for another try.
  if (response.hasMember("error")) {
    const int code = ErrorCode(response);
    if (code != kOtpRequired) {
      showWarningMsg(LoadStr(StrTable::app_name), ErrorHelper::fromProtocolError(code), dialog);
      return;
    }
    QString otp;
    if (getOtp(dialog, otp) != 0) return;
    auto* form = qobject_cast<InputAccountWidget*>(dialog->getInputWidget());
    if (form == nullptr) {
      showWarningMsg(LoadStr(StrTable::app_name), ErrorHelper::fromProtocolError(kInternalError), dialog);
      return;
    }
    sendAuthAdmin(form->getAccount(), form->getPassword(), &otp);
    return;
  }
  // On success the dialog closes and a logout request is sent. A visible main window stays blocked
  // until handleLogout receives the answer.
  dialog->quit();
  PObject logout;
  logout["action"] = "logout";
  query(logout);
  if (m_tray != nullptr) m_tray->setState(SystemTray::S_INIT);
  if (m_main_window->isVisible()) m_main_window->setBlock(true);
}

// Any logout answer unblocks the main window, whether or not it carries an error.
void ClientManager::handleLogout(const PObject&) { m_main_window->setBlock(false); }
