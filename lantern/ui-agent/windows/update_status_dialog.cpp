/*
 * Builds a fixed-size dialog with the icon and a wrapping message in one row and the OK button
 * aligned right below it. Every size is in design pixels scaled by DPIinfo. OK and the close
 * button both reject, so exec() returns Rejected either way. setText() replaces the message.
 * hideOkButton() sets OK's visibility directly from its argument, so true shows the button.
 */
#include "lantern/ui-agent/windows/update_status_dialog.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "lantern/ui-agent/texts/strtab.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/image_manager.h"
#include "platform/uikit/style_manager.h"
#include "platform/uikit/styled_widgets.h"

UpdateStatusDialog::UpdateStatusDialog(QWidget* parent) : QDialog(parent) {
  const DPIinfo& dpi = DPIinfo::getInstance();
  setFixedSize(dpi.scaled(kWidth), dpi.scaled(kHeight));
  QPalette white = palette();
  white.setBrush(QPalette::All, backgroundRole(), QBrush(QColor(QStringLiteral("white")), Qt::SolidPattern));
  setPalette(white);

  m_app_icon = new QLabel;
  m_app_icon->setPixmap(ImageManager::getInstance().getGlobalImage(QStringLiteral("icon_agent"), ImageManager::IT_NORMAL));
  // The picture keeps its natural scale inside the fixed square; contents are not scaled here.
  m_app_icon->setFixedSize(dpi.scaled(72), dpi.scaled(72));
  m_desc = new QLabel;
  m_desc->setWordWrap(true);
  m_desc->setStyleSheet(StyleManager::getInstance().getStyleSheet(QStringLiteral("about_version"), false));
  // Long messages wrap within this width instead of widening the fixed-size dialog.
  m_desc->setFixedWidth(dpi.scaled(300));
  m_ok_button = new VelmButton(StrTable::LoadStr(StrTable::btn_ok), VelmButton::Secondary);
  m_ok_button->setObjectName(QLatin1String(kOkButtonName));
  m_ok_button->setFixedHeight(dpi.scaled(30));
  // OK rejects rather than accepts, the same result as closing the window.
  connect(m_ok_button, &QPushButton::clicked, this, &QDialog::reject);

  m_info_h_layout = new QHBoxLayout;
  m_info_h_layout->setSpacing(0);
  m_info_h_layout->setContentsMargins(dpi.scaled(10), 0, dpi.scaled(10), 0);
  m_info_h_layout->addWidget(m_app_icon);
  m_info_h_layout->addSpacing(dpi.scaled(8));
  m_info_h_layout->addWidget(m_desc);
  // The trailing stretch keeps the icon and message packed to the left.
  m_info_h_layout->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(0);
  const int margin = dpi.scaled(10);
  buttons->setContentsMargins(margin, margin, margin, margin);
  // The leading stretch pushes OK to the right edge.
  buttons->addStretch();
  buttons->addWidget(m_ok_button);
  m_main_v_layout = new QVBoxLayout;
  m_main_v_layout->setSpacing(0);
  m_main_v_layout->setContentsMargins(0, 0, 0, 0);
  m_main_v_layout->addLayout(m_info_h_layout);
  m_main_v_layout->addSpacing(dpi.scaled(8));
  m_main_v_layout->addLayout(buttons);

  setWindowTitle(StrTable::LoadStr(StrTable::app_name));
  setWindowIcon(QIcon(ImageManager::getInstance().getGlobalImage(QStringLiteral("app_img"), ImageManager::IT_NORMAL)));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  // The layout is installed last, after all of its contents are in place.
  setLayout(m_main_v_layout);
}

void UpdateStatusDialog::setText(const QString& msg) { m_desc->setText(msg); }

// The argument is the button's visibility: passing false hides it.
void UpdateStatusDialog::hideOkButton(bool enable) { m_ok_button->setVisible(enable); }
