#include "lantern/ui-agent/wizard/display_label.h"

#include <QHBoxLayout>
#include <QLabel>

#include "platform/uikit/dpi_info.h"
#include "platform/uikit/style_manager.h"

namespace {
constexpr int kRowHeight = 30;
}

DisplayLabel::DisplayLabel(QWidget* parent) : QWidget(parent) {
  const DPIinfo& dpi = DPIinfo::getInstance();
  m_layout = new QHBoxLayout;
  m_description = new QLabel;
  m_value = new QLabel;
  m_description->setFixedHeight(dpi.scaled(kRowHeight));
  m_value->setFixedHeight(dpi.scaled(kRowHeight));
  m_description->setStyleSheet(StyleManager::getInstance().getStyleSheet(QStringLiteral("lineedit_label_bold"), false));
  m_value->setStyleSheet(StyleManager::getInstance().getStyleSheet(QStringLiteral("component.lineedit_label"), false));
  m_layout->setContentsMargins(0, 0, 0, 0);
  m_layout->addWidget(m_description, 0);
  m_layout->addWidget(m_value, 1);
  setLayout(m_layout);
}

void DisplayLabel::setDescription(const QString& text) { m_description->setText(text); }

int DisplayLabel::fitDescription(int width, int min_height) {
  m_description->setWordWrap(true);
  m_description->setFixedWidth(width);
  const int height = qMax(min_height, m_description->heightForWidth(width));
  m_description->setFixedHeight(height);
  return height;
}

void DisplayLabel::setValue(const QString& text) { m_value->setText(text); }

void DisplayLabel::setSpacing(int space) {
  if (m_layout != nullptr) m_layout->setSpacing(static_cast<int>(space * DPIinfo::getInstance().getDPI()));
}
