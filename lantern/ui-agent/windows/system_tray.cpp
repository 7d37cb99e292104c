/*
 * Runs the notification-area icon. kFirstQueryDelayMs after construction it asks the hub for
 * connection info. It relays double-clicks and the hub's messages. setState builds the context
 * menu on S_CONNECTED only when none exists, and tears it down for any other state.
 * setServiceStatus stores the status and its content, and refreshes the menu's title line only
 * while a menu exists. Each menu command emits a GlobalConnecter signal directly.
 */
#include "lantern/ui-agent/windows/system_tray.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QWidgetAction>

#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/image_manager.h"
#include "platform/uikit/style_manager.h"

using StrTable::LoadStr;

namespace {
constexpr int kTitleHeight = 21;
}

SystemTray::SystemTray(QObject* parent) : QSystemTrayIcon(parent) {
  setIcon(QIcon(ImageManager::getInstance().getGlobalImage(QStringLiteral("app_img"), ImageManager::IT_NORMAL)));
  setToolTip(LoadStr(StrTable::app_name));
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  // Signal-to-signal connections: emitting the tray's signal emits the hub's.
  connect(this, &SystemTray::sigGetConnectionInfo, hub, &GlobalConnecter::sigGetConnectionInfo);
  connect(this, &QSystemTrayIcon::activated, this, &SystemTray::slotIconActivated);
  connect(this, &SystemTray::sigShowMainWindow, hub, &GlobalConnecter::sigShowMainWindow);
  connect(hub, &GlobalConnecter::sigShowMessage, this, &SystemTray::slotShowMessage);
  // Emits the signal once after the delay; the tray as context drops the call if the tray is gone
  // by then.
  QTimer::singleShot(kFirstQueryDelayMs, this, &SystemTray::sigGetConnectionInfo);
}

QString SystemTray::getStatusString() const {
  using namespace StrTable;
  switch (serviceStatusClass(m_service_status)) {
    case SS_IDLE: {
      const PObject& outcome = m_service_content["last_backup_result"]["last_backup_status"];
      // Any value other than the four strings below, including a non-string, falls back to the
      // plain idle text.
      const std::string text = outcome.isString() ? outcome.asString() : std::string();
      if (text == "complete") return LoadStr(desc_status_complete);
      if (text == "partial_success") return LoadStr(desc_status_partial_success);
      if (text == "cancel") return LoadStr(desc_backup_cancel);
      if (text == "failure") return LoadStr(desc_status_failed);
      return LoadStr(desc_status_idle);
    }
    case SS_BACKUP: return LoadStr(desc_status_backup);
    case SS_RESTORE: return LoadStr(desc_status_restore);
    case SS_ERROR: return LoadStr(desc_status_error);
    default: return LoadStr(desc_status_idle);
  }
}

void SystemTray::setServiceStatus(ServiceStatus status, const PObject& content) {
  m_service_status = status;
  m_service_content = content;
  // Before the menu exists the status is only stored; setState() reads it when it builds the title
  // label.
  if (m_title_label == nullptr) return;
  m_title_label->setText(getStatusString());
  // A menu measures its entries once; a changed entry makes it measure again, so that a longer
  // status line still fits.
  if (m_title_action != nullptr) m_title_action->setText(m_title_label->text());
}

void SystemTray::setState(State state) {
  using namespace StrTable;
  m_state = state;
  if (state == S_CONNECTED) {
    // A repeated S_CONNECTED keeps the existing menu and its title as they are.
    if (contextMenu() != nullptr) return;
    // The menu has no parent and the icon does not own it, so the teardown branch deletes it
    // explicitly.
    auto* menu = new QMenu;
    setContextMenu(menu);
    m_title_label = new QLabel(getStatusString());
    m_title_label->setStyleSheet(StyleManager::getInstance().getStyleSheet(QStringLiteral("tray_title"), false));
    m_title_label->setFixedHeight(DPIinfo::getInstance().scaled(kTitleHeight));
    // The action shows the styled label in the menu in place of a plain text entry.
    auto* title = new QWidgetAction(menu);
    title->setDefaultWidget(m_title_label);
    m_title_action = title;
    // Each action is owned by the menu, so it is deleted with it, and it triggers the hub's signal
    // without any slot in between.
    auto add = [menu](int text_id, void (GlobalConnecter::*signal)()) {
      auto* action = new QAction(LoadStr(text_id), menu);
      connect(action, &QAction::triggered, GlobalConnecter::getInstance(), signal);
      return action;
    };
    menu->addAction(title);
    menu->addSeparator();
    menu->addAction(add(act_tray_status, &GlobalConnecter::sigShowMainWindow));
    menu->addAction(add(act_tray_edit_conn, &GlobalConnecter::sigShowEditConnectionWindow));
    menu->addAction(add(act_tray_logout, &GlobalConnecter::sigLogoutService));
    menu->addSeparator();
    menu->addAction(add(act_about, &GlobalConnecter::sigShowAboutWindow));
    menu->addAction(add(act_help, &GlobalConnecter::sigShowHelpWindow));
    menu->addAction(add(act_tray_quit, &GlobalConnecter::sigExitApplication));
    return;
  }
  if (QMenu* menu = contextMenu()) {
    menu->clear();
    menu->deleteLater();
    // Cleared at once, so setServiceStatus() stops touching a label that is about to be deleted
    // with the menu.
    m_title_label = nullptr;
    m_title_action = nullptr;
    setContextMenu(nullptr);
  }
}

void SystemTray::disableUserInput(bool disable) {
  QMenu* menu = contextMenu();
  if (menu == nullptr) return;
  for (QAction* action : menu->actions()) {
    // Actions are found by their current text, so this relies on LoadStr returning the same
    // strings as when the menu was built.
    if (action->text() == LoadStr(StrTable::act_tray_edit_conn) || action->text() == LoadStr(StrTable::act_tray_logout)) {
      action->setEnabled(!disable);
    }
  }
}

void SystemTray::slotIconActivated(QSystemTrayIcon::ActivationReason reason) {
  // Double-clicks are ignored until the tray reaches S_CONNECTED.
  if (reason == QSystemTrayIcon::DoubleClick && m_state != S_INIT) emit sigShowMainWindow();
}

void SystemTray::slotShowMessage(const QString& title, const QString& message) {
  showMessage(title, message, QSystemTrayIcon::Information, 0);
}
