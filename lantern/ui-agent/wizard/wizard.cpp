/*
 * Builds the login wizard window: a title band, a stack with the connection page and the scrolling
 * summary page, a shadow, and a footbar with the help menu, Connect/OK and Cancel. What the
 * primary button does depends on the current page. On the connection page it emits
 * sigConnectServer with the typed info, and on the summary page it emits sigConfirmAuth with the
 * chosen backup type. Either way a modal busy sheet runs until slotQuitMsgSheet, a page switch,
 * setError, hiding or showing ends it. showEvent always resets the stack to the connection page,
 * so showSummaryPage chooses the summary after show().
 */
#include "lantern/ui-agent/wizard/wizard.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "lantern/ui-agent/error_helper.h"
#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/otp_prompt.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/wizard/connection_widget.h"
#include "lantern/ui-agent/wizard/summary_widget.h"
#include "lantern/ui-agent/wizard/wizard_title_widget.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/image_manager.h"
#include "platform/uikit/style_manager.h"
#include "platform/uikit/styled_widgets.h"
#include "platform/uikit/velm_footbar.h"
#include "platform/uikit/velm_icon_button.h"
#include "platform/uikit/velm_mask.h"
#include "platform/uikit/velm_message_sheet.h"
#include "platform/uikit/window_size.h"

using StrTable::LoadStr;

namespace {
constexpr int kOtpRequired = 4101;
// Alpha, out of 255, of the black mask laid over the window behind message sheets.
constexpr int kMaskAlpha = 20;

// Anything that is not an array gives an empty list, and each item is read as a string.
QStringList stringList(const PObject& array) {
  QStringList list;
  if (!array.isArray()) return list;
  for (const PObject& item : array.asArray()) list << QString::fromStdString(item.asString());
  return list;
}
}  // namespace

Wizard::Wizard(QWidget* parent) : QWidget(parent) {
  setWindowTitle(LoadStr(StrTable::app_name));
  setAutoFillBackground(true);
  const QPixmap background = ImageManager::getInstance().getGlobalImage(QStringLiteral("wizard_bkg_h"), ImageManager::IT_NORMAL);
  if (!background.isNull()) {
    const double dpr = DPIinfo::getInstance().getDPR();
    // The image is shrunk by the device pixel ratio and rounded. Example: a 1200-pixel width at
    // ratio 2 becomes 600.
    const QPixmap scaled = background.scaled(static_cast<int>(std::round(background.width() / dpr)),
                                             static_cast<int>(std::round(background.height() / dpr)),
                                             Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPalette look = palette();
    look.setBrush(QPalette::All, backgroundRole(), QBrush(scaled));
    setPalette(look);
  }
  initialize();
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // While the wizard is shown, it blocks input to every other window of the application.
  setWindowModality(Qt::ApplicationModal);
}

void Wizard::initialize() {
  using namespace StrTable;
  const DPIinfo& dpi = DPIinfo::getInstance();
  const StyleManager& styles = StyleManager::getInstance();
  m_title = new WizardTitleWidget(LoadStr(desc_wizard_login_title), LoadStr(desc_wizard_login_subtitle));
  // The band is 112 high; titles that wrap in a language make it taller.
  m_title->setMinimumHeight(dpi.scaled(112));
  m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  // The connection page starts with an empty ConnectionInfo.
  m_connection = new ConnectionWidget(ConnectionInfo());
  m_wizard_page = new QStackedWidget;
  m_summary = new SummaryWidget;
  m_scroll_area = new QScrollArea;
  m_scroll_area->setWidget(m_summary);
  m_scroll_area->setWidgetResizable(true);
  // The view is wider than the page where no scroll bar takes the side: white like the page.
  m_scroll_area->setStyleSheet(QStringLiteral("QScrollArea { border: none; background-color: #FFFFFF; }") +
                               styles.getStyleSheet(QStringLiteral("component.scrollbar"), false));
  // Pages are inserted at their PageType indices. currentPage still identifies a page by comparing
  // widgets.
  m_wizard_page->insertWidget(PT_CONNECTION, m_connection);
  m_wizard_page->insertWidget(PT_SUMMARY, m_scroll_area);
  // The summary is fixed at kWidth, the same width SummaryWidget uses to work out its value
  // column.
  m_summary->setFixedWidth(dpi.scaled(SummaryWidget::kWidth));

  m_shadow = new QLabel;
  m_shadow->setStyleSheet(styles.getStyleSheet(QStringLiteral("footer_shadow"), false));
  m_shadow->setFixedHeight(dpi.scaled(4));

  m_help_btn = new VelmIconButton(QStringLiteral("bt_help"));
  m_help_btn->setObjectName(QLatin1String(kHelpButtonName));
  m_help_btn->setFixedSize(dpi.scaled(24), dpi.scaled(28));
  m_help_btn->setAccessibleName(LoadStr(act_help));
  m_help_btn->setToolTip(LoadStr(act_help));
  auto* menu = new QMenu;
  menu->setStyleSheet(styles.getStyleSheet(QStringLiteral("component.menu"), false));
  menu->setMinimumWidth(dpi.scaled(100));
  // Both menu actions re-emit the wizard's signals, which are forwarded to the hub below.
  connect(menu->addAction(LoadStr(act_help)), &QAction::triggered, this, &Wizard::sigShowHelpWindow);
  connect(menu->addAction(LoadStr(act_about)), &QAction::triggered, this, &Wizard::sigShowAboutWindow);
  m_help_btn->setMenu(menu);
  // InstantPopup opens the menu on a plain click.
  m_help_btn->setPopupMode(QToolButton::InstantPopup);

  m_connect_btn = new VelmButton(LoadStr(btn_connect), VelmButton::Primary);
  m_connect_btn->setObjectName(QLatin1String(kConnectButtonName));
  m_cancel_btn = new VelmButton(LoadStr(btn_cancel), VelmButton::Secondary);
  m_cancel_btn->setObjectName(QLatin1String(kCancelButtonName));
  m_footbar = new VelmFootbar(nullptr);
  m_footbar->setMargins(16, 8, 20, 8);
  m_footbar->pushLeftWidget(m_help_btn);
  m_footbar->pushRightWidget(m_connect_btn);
  m_footbar->pushRightWidget(m_cancel_btn);
  m_footbar->init();

  m_main_v_layout = new QVBoxLayout(this);
  m_main_v_layout->setContentsMargins(0, 0, 0, 0);
  m_main_v_layout->setSpacing(0);
  m_main_v_layout->addWidget(m_title);
  m_main_v_layout->addWidget(m_wizard_page);
  m_main_v_layout->addStretch(1);
  m_main_v_layout->addWidget(m_shadow);
  m_main_v_layout->addWidget(m_footbar);

  connect(m_connection, &ConnectionWidget::sigChangeConnectButtonState, this, &Wizard::slotChangeConnectButtonState);
  connect(m_connect_btn, &QPushButton::clicked, this, &Wizard::slotConnectClicked);
  connect(m_cancel_btn, &QPushButton::clicked, this, &Wizard::slotCancelClicked);
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  connect(this, &Wizard::sigShowAboutWindow, hub, &GlobalConnecter::sigShowAboutWindow);
  connect(this, &Wizard::sigShowHelpWindow, hub, &GlobalConnecter::sigShowHelpWindow);
  connect(this, &Wizard::sigConnectServer, hub, &GlobalConnecter::sigConnectServer);
  connect(this, &Wizard::sigCancelAuth, hub, &GlobalConnecter::sigCancelAuth);
  connect(this, &Wizard::sigConfirmAuth, hub, &GlobalConnecter::sigConfirmAuth);
  // This runs after sigChangeConnectButtonState is connected, so the first enabled state reaches
  // the button.
  m_connection->checkInput();
}

// Shows each page in turn with its own titles and sizes the window around it. It keeps the largest
// size, restores the page and titles that were current, and fixes the window at that largest size.
// This way a switch between pages never resizes the window.
void Wizard::fitDesignSize() {
  using namespace StrTable;
  const QString title = m_title->title();
  const QString subtitle = m_title->subtitle();
  QWidget* page = m_wizard_page->currentWidget();
  // The summary shows whole, without scrolling: its view is at least as high as its rows.
  m_scroll_area->setMinimumHeight(m_summary->sizeHint().height());
  // A page the stack hides tells no layout of its new needs: the stack itself does.
  m_wizard_page->updateGeometry();
  QSize largest;
  const struct {
    QWidget* page;
    int title;
    int subtitle;
  } pages[] = {{m_connection, desc_wizard_login_title, desc_wizard_login_subtitle},
               {m_scroll_area, desc_wizard_summary_title, desc_wizard_summary_subtitle}};
  for (const auto& each : pages) {
    m_wizard_page->setCurrentWidget(each.page);
    m_title->setWizardTitle(LoadStr(each.title));
    m_title->setWizardSubTitle(LoadStr(each.subtitle));
    uikit::fixSizeWithRoom(this, kWidth, kHeight);
    largest = largest.expandedTo(size());
  }
  m_wizard_page->setCurrentWidget(page);
  m_title->setWizardTitle(title);
  m_title->setWizardSubTitle(subtitle);
  setFixedSize(largest);
}

// Any widget other than the scroll area counts as the connection page.
Wizard::PageType Wizard::currentPage() const {
  return m_wizard_page->currentWidget() == m_scroll_area ? PT_SUMMARY : PT_CONNECTION;
}

// An existing sheet is reused, so is_cancel only picks the text when a new sheet is made. exec
// blocks until slotQuitMsgSheet ends the sheet.
void Wizard::setAuthAuthing(bool is_cancel) {
  if (m_connecting_msgbox == nullptr) {
    m_connecting_msgbox = new VelmMessageSheet(
        VelmMessageSheet::Processing,
        LoadStr(is_cancel ? StrTable::desc_wizard_disconnect : StrTable::desc_wizard_connecting), this);
    VelmMask::createMask(m_connecting_msgbox, this, QColor(0, 0, 0, kMaskAlpha));
  }
  m_connecting_msgbox->exec();
}

// This may be called with no sheet open. deleteLater keeps the sheet alive while its own exec loop
// unwinds.
void Wizard::slotQuitMsgSheet() {
  if (m_connecting_msgbox == nullptr) return;
  m_connecting_msgbox->quit();
  m_connecting_msgbox->deleteLater();
  m_connecting_msgbox = nullptr;
}

void Wizard::showConnectionPage() {
  // It returns early only when the wizard is visible and already on this page. A hidden wizard is
  // still set up and shown.
  if (currentPage() == PT_CONNECTION && isVisible()) return;
  slotQuitMsgSheet();
  m_wizard_page->setCurrentWidget(m_connection);
  m_connect_btn->setText(LoadStr(StrTable::btn_connect));
  m_title->setWizardTitle(LoadStr(StrTable::desc_wizard_login_title));
  m_title->setWizardSubTitle(LoadStr(StrTable::desc_wizard_login_subtitle));
  // Cancel is hidden on the connection page. Escape and the window's close button still close the
  // wizard there.
  m_cancel_btn->hide();
  show();
  raise();
}

void Wizard::showSummaryPage() {
  if (currentPage() == PT_SUMMARY && isVisible()) return;
  slotQuitMsgSheet();
  ServiceStatus status = SS_UNKNOWN;
  PObject content;
  ServiceStatusManager::getInstance().getServiceStatus(status, content);
  // Keys missing from the status content leave those rows at their earlier values.
  if (content.hasMember("temp_device")) {
    const PObject& device = content["temp_device"];
    m_summary->setIp(QString::fromStdString(content["server_name"].asString()));
    m_summary->setUsername(QString::fromStdString(device["user_name"].asString()));
    m_summary->setBackupType(static_cast<velmhbx::BackupType>(device["backup_type"].asInt32()));
  }
  if (content.hasMember("task_template")) {
    const PObject& task = content["task_template"];
    m_summary->setPermissionedUser(stringList(task["users_permissioned_by_name"]));
    m_summary->setPermissionedGroup(stringList(task["groups_permissioned_by_name"]));
    m_summary->setBackupSource(task["source_type"].asInt32());
    m_summary->setRetentionPolicy(QString::fromStdString(task["retention_policy"].asString()));
    m_summary->setTemplateName(QString::fromStdString(task["template_name"].asString()));
    // The share name comes after the source type, so an empty share name turns the source row into
    // none.
    m_summary->setShareName(QString::fromStdString(task["share_name"].asString()));
  }
  // The offer's values may need more room than the last one's.
  fitDesignSize();
  m_scroll_area->verticalScrollBar()->setValue(0);
  m_wizard_page->setCurrentWidget(m_scroll_area);
  m_connect_btn->setText(LoadStr(StrTable::btn_ok));
  // OK is enabled whatever state the connection page's check left the button in.
  m_connect_btn->setEnabled(true);
  m_title->setWizardTitle(LoadStr(StrTable::desc_wizard_summary_title));
  m_title->setWizardSubTitle(LoadStr(StrTable::desc_wizard_summary_subtitle));
  m_cancel_btn->show();
  // A hidden wizard opens on the connection page (showEvent); the summary is chosen after.
  show();
  m_wizard_page->setCurrentWidget(m_scroll_area);
  raise();
}

void Wizard::slotConnectClicked() {
  if (currentPage() == PT_CONNECTION) {
    emit sigConnectServer(m_connection->getConnectionInfo());
  } else {
    emit sigConfirmAuth(m_summary->getBackupType());
  }
  // This blocks in the sheet's loop until an answer, setError or a page switch ends the sheet.
  setAuthAuthing(false);
}

// On the connection page Cancel only closes the window, and closeEvent emits nothing there. On the
// summary page it cancels the authorization and waits under a disconnect sheet.
void Wizard::slotCancelClicked() {
  if (currentPage() == PT_CONNECTION) {
    window()->close();
    return;
  }
  emit sigCancelAuth();
  setAuthAuthing(true);
}

void Wizard::slotChangeConnectButtonState(bool enabled) { m_connect_btn->setEnabled(enabled); }

void Wizard::setError(int code) {
  // The busy sheet is ended first, so that neither the OTP prompt nor the warning opens behind it.
  slotQuitMsgSheet();
  if (code == kOtpRequired) {
    QString otp;
    if (getOtp(this, otp) == 0) handleOtp(otp);
    return;
  }
  // The warning sheet lives on the stack, and exec returns when the user dismisses it.
  VelmMessageSheet warning(VelmMessageSheet::Warning, ErrorHelper::fromProtocolError(code), this);
  VelmMask::createMask(&warning, this, QColor(0, 0, 0, kMaskAlpha));
  warning.exec();
}

void Wizard::handleOtp(const QString& otp) {
  // A one-time password is only resent for a connection request. On the summary page it is
  // dropped.
  if (currentPage() != PT_CONNECTION) return;
  ConnectionInfo info = m_connection->getConnectionInfo();
  info.otp = otp;
  emit sigConnectServer(info);
  setAuthAuthing(false);
}

void Wizard::clearConnectionInfo() { m_connection->clearConnectionInfo(); }

// Escape matches the Cancel meaning of each page. Enter clicks the primary button, and
// QAbstractButton::click does nothing while that button is disabled.
void Wizard::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      if (currentPage() == PT_CONNECTION) {
        close();
      } else {
        m_cancel_btn->click();
      }
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      m_connect_btn->click();
      break;
    default:
      break;
  }
}

// Every show starts on the connection page with no busy sheet.
void Wizard::showEvent(QShowEvent* event) {
  slotQuitMsgSheet();
  m_wizard_page->setCurrentWidget(m_connection);
  QWidget::showEvent(event);
}

void Wizard::hideEvent(QHideEvent* event) {
  // A request's busy sheet must not outlive the window it covers: the controller hides the
  // wizard once the agent is connected, and nothing would end the sheet after that.
  slotQuitMsgSheet();
  QWidget::hideEvent(event);
}

void Wizard::closeEvent(QCloseEvent* event) {
  // Closing from the summary page cancels the pending authorization, as Cancel does.
  if (currentPage() == PT_SUMMARY) emit sigCancelAuth();
  QWidget::closeEvent(event);
}
