/*
 * Builds a fixed-size white window with the icon on the left and the name and version stacked on
 * the right. Every size is in design pixels scaled by DPIinfo. versionText() formats the name with
 * the compiled-in version constants. Escape closes the window, and every key is accepted so none
 * reaches a parent.
 */
#include "lantern/ui-agent/windows/about_window.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "lantern/ui-agent/texts/strtab.h"
#include "platform/uikit/dpi_info.h"
#include "platform/uikit/image_manager.h"
#include "platform/uikit/style_manager.h"

using StrTable::LoadStr;

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent) {
  const DPIinfo& dpi = DPIinfo::getInstance();
  const StyleManager& styles = StyleManager::getInstance();
  setFixedSize(dpi.scaled(kWidth), dpi.scaled(kHeight));
  QPalette white = palette();
  // Setting the brush for all colour groups keeps the background white while the window is
  // inactive as well.
  white.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::white, Qt::SolidPattern));
  setPalette(white);
  // Needed so the widget actually paints its palette's background brush.
  setAutoFillBackground(true);

  m_app_icon_label = new QLabel;
  m_app_icon_label->setPixmap(ImageManager::getInstance().getGlobalImage(QStringLiteral("icon_agent"), ImageManager::IT_NORMAL));
  m_app_icon_label->setFixedSize(dpi.scaled(kIconSize), dpi.scaled(kIconSize));
  // The pixmap is stretched or shrunk to fill the kIconSize square.
  m_app_icon_label->setScaledContents(true);
  m_app_name_label = new QLabel(LoadStr(StrTable::app_name));
  // The name wraps within a fixed width instead of widening the fixed-size window.
  m_app_name_label->setWordWrap(true);
  m_app_name_label->setStyleSheet(styles.getStyleSheet(QStringLiteral("about_app_name"), false));
  m_app_name_label->setFixedWidth(dpi.scaled(268));
  m_version_label = new QLabel(versionText());
  m_version_label->setWordWrap(true);
  m_version_label->setStyleSheet(styles.getStyleSheet(QStringLiteral("about_version"), false));
  m_version_label->setFixedSize(dpi.scaled(268), dpi.scaled(30));

  m_text_v_layout = new QVBoxLayout;
  m_text_v_layout->setSpacing(0);
  m_text_v_layout->setContentsMargins(0, dpi.scaled(12), 0, dpi.scaled(12));
  m_text_v_layout->addWidget(m_app_name_label);
  m_text_v_layout->addWidget(m_version_label);
  m_info_h_layout = new QHBoxLayout;
  m_info_h_layout->setSpacing(dpi.scaled(20));
  m_info_h_layout->setContentsMargins(dpi.scaled(40), dpi.scaled(20), dpi.scaled(40), dpi.scaled(20));
  m_info_h_layout->addWidget(m_app_icon_label);
  m_info_h_layout->addLayout(m_text_v_layout);
  m_main_v_layout = new QVBoxLayout(this);
  m_main_v_layout->setSpacing(0);
  m_main_v_layout->setContentsMargins(0, 0, 0, 0);
  m_main_v_layout->addLayout(m_info_h_layout);

  setWindowTitle(LoadStr(StrTable::app_name));
  setWindowIcon(QIcon(ImageManager::getInstance().getGlobalImage(QStringLiteral("app_img"), ImageManager::IT_NORMAL)));
  // Title bar, system menu and close button, with no minimise or maximise button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
}

QString AboutWindow::versionText() const {
  // With the constants above this reads "<name>: 2.0.4-0621".
  return QStringLiteral("%1: %2.%3.%4-%5")
      .arg(LoadStr(StrTable::app_name))
      .arg(kMajor)
      .arg(kMinor)
      .arg(kMini)
      .arg(QLatin1String(kBuild));
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) close();
  // Accepting every key, not only Escape, keeps key presses from travelling to a parent widget.
  event->accept();
}
