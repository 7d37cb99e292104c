/*
 * Builds the status panel. The left side holds a status icon, a title and a detail box. A divider
 * separates it from the right side, which holds a server icon, address and user lines, and a login
 * button. The constructor measures every state title and idle detail line of the current language
 * to fix one left-column width, and widens the panel by the same excess. updateStatus first
 * refreshes the connection lines. Then, by status class, it sets the title and icon and fills the
 * detail box with idle, transfer or error details. Other classes leave the left column unchanged.
 */
#include "lantern/ui-agent/status-window/main_status_widget.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "lantern/ui-agent/connection_info.h"
#include "lantern/ui-agent/error_helper.h"
#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/status-window/filled_text.h"
#include "lantern/ui-agent/status-window/human_size.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/image_manager.h"
#include "platform/uikit/styled_widgets.h"

using StrTable::LoadStr;
using namespace StrTable;  // the row ids

namespace {

constexpr int kIconSize = 72;
constexpr int kWidth = 720;
constexpr int kHeight = 196;
// The left column: the title over the details, 216 wide in the design.
constexpr int kColumnWidth = 216;
constexpr int kTitleHeight = 38;
constexpr int kTitleGap = 2;
constexpr int kUserTokenNotFound = 4106;
constexpr const char kTimeFormat[] = "yyyy-MM-dd hh:mm";

// The colour and text are inserted into the HTML as they stand.
QString titleHtml(const QString& colour, const QString& text) {
  return QStringLiteral("<div style='line-height: 38px; font-size: 18px; color: %1;'>%2</div>").arg(colour, text);
}

QString lineHtml(const QString& text) {
  return QStringLiteral("<div style='line-height: 20px; font-size: 12px; color: #505A64;'>%1</div>").arg(text);
}

// Seconds since 1970 (low 32 bits) in local time.
QString localTime(quint64 seconds) {
  return QDateTime::fromSecsSinceEpoch(static_cast<quint32>(seconds)).toString(QLatin1String(kTimeFormat));
}

// How wide `box` must be to show each of `texts` (rich or plain) on lines of their own, unwrapped.
int widestLine(const QTextEdit* box, const QStringList& texts) {
  // An off-screen document with the box's font and margin measures each text as the box would lay
  // it out. Rounding up keeps a fractional width from wrapping a line by one pixel.
  QTextDocument document;
  document.setDefaultFont(box->font());
  document.setDocumentMargin(box->document()->documentMargin());
  int widest = 0;
  for (const QString& text : texts) {
    document.setHtml(text);
    widest = std::max(widest, static_cast<int>(std::ceil(document.size().width())));
  }
  return widest;
}

QPixmap scaledImage(const QString& key, int side) {
  const QPixmap image = ImageManager::getInstance().getGlobalImage(key, ImageManager::IT_NORMAL);
  // A missing image is returned null, unscaled.
  if (image.isNull()) return image;
  return image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

MainStatusWidget::MainStatusWidget(QWidget* parent) : QWidget(parent) {
  DPIinfo& dpi = DPIinfo::getInstance();
  // The icon size is DPI-scaled and rounded, then multiplied by the device pixel ratio and rounded
  // again. Example: DPI factor 1.5 and ratio 2 give round(108) * 2 = 216 pixels.
  const int side = static_cast<int>(std::round(std::round(dpi.getDPI() * kIconSize) * dpi.getDPR()));

  m_status_icon = new QLabel;
  m_status_image_key = QStringLiteral("status_m_pause");
  m_status_icon->setPixmap(scaledImage(m_status_image_key, side));
  m_status_display = new QLabel(titleHtml(QLatin1String(kTitleColour), LoadStr(desc_status_idle)));
  m_detail_info = new QTextEdit;
  m_detail_info->viewport()->setCursor(Qt::ArrowCursor);
  m_detail_info->setContextMenuPolicy(Qt::NoContextMenu);
  m_detail_info->setReadOnly(true);
  m_detail_info->setFrameShape(QFrame::NoFrame);
  m_detail_info->setTextInteractionFlags(Qt::NoTextInteraction);
  m_detail_info->setStyleSheet(dpi.getScaledStyleSheet(QStringLiteral("QTextEdit {color: #505A64;}")));
  // Polishing first applies the style, so the font widestLine reads is the one the box will use.
  m_detail_info->ensurePolished();

  // 216 wide in the design, or as wide as the longest title or detail line of the language, so
  // that the panel keeps one width whatever the state and the lines of the idle state stay whole.
  int column_width = dpi.scaled(kColumnWidth);
  // Each state title is set in turn and measured by the label's size hint. The idle title is
  // restored afterwards.
  for (int state : {desc_status_idle, desc_status_complete, desc_status_partial_success, desc_backup_cancel,
                    desc_status_failed, desc_status_backup, desc_status_restore, desc_status_error}) {
    m_status_display->setText(titleHtml(QLatin1String(kTitleColour), LoadStr(state)));
    column_width = std::max(column_width, m_status_display->sizeHint().width());
  }
  // The no-schedule text is measured as plain escaped text, not inside lineHtml, because
  // updateIdleInfo shows it that way.
  column_width = std::max(column_width, widestLine(m_detail_info, {lineHtml(LoadStr(desc_last_backup_time)),
                                                                   lineHtml(LoadStr(desc_next_backup_time)),
                                                                   lineHtml(localTime(0)),
                                                                   LoadStr(desc_no_schedule).toHtmlEscaped()}));
  m_status_display->setText(titleHtml(QLatin1String(kTitleColour), LoadStr(desc_status_idle)));
  m_status_display->setFixedSize(column_width, dpi.scaled(kTitleHeight));
  // Never below zero, since the width starts at the scaled design width. Example: a scaled width
  // of 216 and a widest title of 250 give 34, and the panel grows by the same 34.
  m_extra_width = column_width - dpi.scaled(kColumnWidth);
  // The details take the panel's height below the title: the idle state's four lines, and the
  // longest error messages too.
  m_detail_info->setFixedSize(column_width, dpi.scaled(kHeight) - dpi.scaled(kTitleHeight) - dpi.scaled(kTitleGap));

  auto* divider = new QWidget;
  divider->setObjectName(QStringLiteral("divider"));
  divider->setStyleSheet(QStringLiteral("#divider{ background-color: #CCDEEB; border: 0;}"));
  divider->setAttribute(Qt::WA_StyledBackground);
  divider->setFixedSize(dpi.scaled(1), dpi.scaled(134));

  m_cb_icon = new QLabel;
  m_cb_icon->setPixmap(scaledImage(QStringLiteral("g_icon_server"), side));
  m_server_info = new QLabel(titleHtml(QLatin1String(kHeadingColour), LoadStr(desc_server_info)));
  // Each caption comes with its colon from the text table: the languages write it differently.
  m_address = new QLabel(lineHtml(LoadStr(desc_address_caption)));
  m_user = new QLabel(lineHtml(LoadStr(desc_username_caption)));
  m_address_value = new QLabel;
  m_user_value = new QLabel;
  m_address_value->setObjectName(QLatin1String(kAddressValueName));
  m_user_value->setObjectName(QLatin1String(kUserValueName));
  m_status_display->setObjectName(QLatin1String(kTitleName));
  // Forced rich, so an escaped value such as "&lt;" shows as its character and not as written.
  m_address_value->setTextFormat(Qt::RichText);
  m_user_value->setTextFormat(Qt::RichText);
  m_login_portal_btn = new VelmButton(LoadStr(btn_login), VelmButton::Secondary);

  m_server_info->setFixedHeight(dpi.scaled(kTitleHeight));
  for (QLabel* label : {m_address, m_address_value, m_user, m_user_value}) label->setFixedHeight(dpi.scaled(20));
  m_login_portal_btn->setFixedHeight(dpi.scaled(28));

  auto* left = new QVBoxLayout;
  left->setContentsMargins(0, 0, 0, 0);
  left->setSpacing(0);
  left->addWidget(m_status_display);
  left->addSpacing(dpi.scaled(kTitleGap));
  left->addWidget(m_detail_info);

  auto* right = new QVBoxLayout;
  right->setContentsMargins(0, 0, 0, 0);
  right->setSpacing(0);
  right->addWidget(m_server_info);
  right->addSpacing(dpi.scaled(2));
  right->addWidget(m_address);
  right->addWidget(m_address_value);
  right->addWidget(m_user);
  right->addWidget(m_user_value);
  right->addSpacing(dpi.scaled(2));
  right->addWidget(m_login_portal_btn);
  right->addStretch();

  auto* row = new QHBoxLayout(this);
  row->setSpacing(0);
  row->setContentsMargins(0, 0, 0, 0);
  row->addSpacing(dpi.scaled(10));
  row->addWidget(m_status_icon);
  row->addSpacing(dpi.scaled(20));
  row->addLayout(left);
  row->setAlignment(left, Qt::AlignTop);
  row->addSpacing(dpi.scaled(20));
  row->addWidget(divider);
  row->addSpacing(dpi.scaled(20));
  row->addWidget(m_cb_icon);
  row->addSpacing(dpi.scaled(20));
  row->addLayout(right);
  row->setAlignment(right, Qt::AlignTop);
  row->addSpacing(dpi.scaled(10));
  // The trailing stretch keeps the content on the left when the panel is wider than it.
  row->addStretch();
  // 720 wide in the design, wider where a language's texts need it (the window follows).
  setFixedSize(dpi.scaled(kWidth) + m_extra_width, dpi.scaled(kHeight));

  // Button clicks go straight to the GlobalConnecter singleton's sigLoginPortal signal.
  connect(m_login_portal_btn, &QPushButton::clicked, GlobalConnecter::getInstance(),
          &GlobalConnecter::sigLoginPortal);
}

void MainStatusWidget::setTitle(int text_id, const QString& image_key) {
  m_status_display->setText(titleHtml(QLatin1String(kTitleColour), LoadStr(text_id)));
  // The key is kept alongside the pixmap that is shown.
  m_status_image_key = image_key;
  m_status_icon->setPixmap(ImageManager::getInstance().getGlobalImage(image_key, ImageManager::IT_NORMAL));
}

void MainStatusWidget::updateStatus(ServiceStatus status, const PObject& content) {
  ConnectionInfo info;
  ServiceStatusManager::getInstance().getConnectionInfo(info);
  const QFontMetrics metrics(QApplication::font());
  const int width = DPIinfo::getInstance().scaled(kValueWidth);
  // Address and user name come from outside: escaped after eliding, whole in the tool tip.
  m_address_value->setText(lineHtml(metrics.elidedText(info.address, Qt::ElideRight, width).toHtmlEscaped()));
  m_user_value->setText(lineHtml(metrics.elidedText(info.username, Qt::ElideRight, width).toHtmlEscaped()));
  m_address_value->setToolTip(literalToolTip(info.address));
  m_user_value->setToolTip(literalToolTip(info.username));

  // Any other class leaves the title and details as they were; only the connection lines change.
  switch (serviceStatusClass(status)) {
    case SS_IDLE:
      updateIdleInfo(content);
      break;
    case SS_BACKUP:
      setTitle(desc_status_backup, QStringLiteral("status_m_backing_up"));
      updateTransferInfo(content);
      break;
    case SS_RESTORE:
      setTitle(desc_status_restore, QStringLiteral("status_m_backing_up"));
      updateTransferInfo(content);
      break;
    case SS_ERROR:
      setTitle(desc_status_error, QStringLiteral("status_m_error"));
      updateErrorInfo(content);
      break;
    default:
      break;
  }
}

void MainStatusWidget::updateIdleInfo(const PObject& content) {
  m_login_portal_btn->show();
  const PObject& result = content["last_backup_result"];
  const QString outcome = QString::fromStdString(result["last_backup_status"].asString());

  // The lines are put together before they go into the box: the box's own HTML of an empty text
  // is an empty paragraph, which would push the next backup one line down.
  QString details;
  // A zero time counts as no backup yet, and no line is added.
  if (result.hasMember("last_success_time") && result["last_success_time"].asUInt64() != 0) {
    details = lineHtml(LoadStr(desc_last_backup_time) + QLatin1Char('\n')) +
              lineHtml(localTime(result["last_success_time"].asUInt64()));
  }

  if (outcome == QLatin1String("complete")) {
    setTitle(desc_status_complete, QStringLiteral("status_m_done"));
  } else if (outcome == QLatin1String("partial_success")) {
    setTitle(desc_status_partial_success, QStringLiteral("status_m_partial"));
  } else if (outcome == QLatin1String("cancel")) {
    setTitle(desc_backup_cancel, QStringLiteral("status_m_cancel"));
  } else if (outcome == QLatin1String("failure")) {
    setTitle(desc_status_failed, QStringLiteral("status_m_error"));
  } else {
    setTitle(desc_status_idle, QStringLiteral("status_m_pause"));
  }

  if (content.hasMember("next_backup_time") && content["next_backup_time"].asInt64() != 0) {
    details += lineHtml(LoadStr(desc_next_backup_time) + QLatin1Char('\n')) +
               lineHtml(localTime(content["next_backup_time"].asUInt64()));
  }
  // With neither line present, the box shows only the no-schedule text.
  m_detail_info->setText(details.isEmpty() ? LoadStr(desc_no_schedule) : details);
}

void MainStatusWidget::updateTransferInfo(const PObject& content) {
  // Without transfer data, the box keeps its previous text under the title set by the caller.
  if (!content.hasMember("transfer")) return;
  const PObject& transfer = content["transfer"];
  // A speed below zero is a glitch of the sender, not a reverse transfer.
  const qint32 speed = std::max<qint32>(0, transfer["speed"].asInt32());
  // Example: progress 1500, total 1,048,576 and speed 512 give "1.46 KB / 1 MB" and then "(512
  // Bytes/s)" on the next line.
  m_detail_info->setText(QStringLiteral("%1 / %2\n(%3/s)")
                             .arg(bytesToHumanReadable(transfer["progress"].asUInt64()),
                                  bytesToHumanReadable(transfer["total"].asUInt64()),
                                  bytesToHumanReadable(static_cast<quint64>(speed))));
}

void MainStatusWidget::updateErrorInfo(const PObject& content) {
  // Without an error member, the box keeps its previous text under the error title.
  if (!content.hasMember("error")) return;
  const int code = static_cast<int>(content["error"]["code"].asInt64());
  // This code hides the login button. updateIdleInfo shows it again.
  if (code == kUserTokenNotFound) m_login_portal_btn->hide();
  m_detail_info->setText(ErrorHelper::fromProtocolError(code));
}
