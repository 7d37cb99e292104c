/*
 * A folding header: one icon button that shows an arrow and the title. Its clicks are passed on as
 * the widget's clicked signal. setExpanded only swaps the arrow icon, so the owner must call it to
 * keep the arrow in step with the list.
 */
#include "lantern/ui-agent/status-window/expanded_header.h"

#include <QHBoxLayout>
#include <QKeyEvent>

#include "platform/uikit/dpi_info.h"
#include "platform/uikit/velm_icon_button.h"

ExpandedHeader::ExpandedHeader(QWidget* parent) : QWidget(parent) {
  m_expand_btn = new VelmIconButton(QStringLiteral("grid_arrow_on"));
  m_expand_btn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The button never takes focus, while the header takes strong focus, so keyboard focus rests on
  // the header and Space reaches keyPressEvent.
  m_expand_btn->setFocusPolicy(Qt::NoFocus);
  // A header's text reads at 4.5:1 or more against the white window.
  m_expand_btn->setStyleSheet(DPIinfo::getInstance().getScaledStyleSheet(QStringLiteral(
      "QToolButton { color: #3C6E91; font-size: 12px; font-weight: bold; padding: 0px; border: none;"
      " outline: none; } QToolButton:pressed { padding: 0px; }")));
  m_main_h_layout = new QHBoxLayout(this);
  m_main_h_layout->setContentsMargins(0, 0, 0, 0);
  m_main_h_layout->setSpacing(0);
  m_main_h_layout->setAlignment(Qt::AlignLeft);
  m_main_h_layout->addWidget(m_expand_btn);
  setFocusPolicy(Qt::StrongFocus);
  // A signal-to-signal connection: the header's clicked fires on each button click.
  connect(m_expand_btn, &QToolButton::clicked, this, &ExpandedHeader::clicked);
}

void ExpandedHeader::setTitle(const QString& title) {
  m_expand_btn->setText(title);
  // The title is set as the accessible name of both button and header.
  m_expand_btn->setAccessibleName(title);
  setAccessibleName(title);
}

void ExpandedHeader::setExpanded(bool expanded) {
  m_expand_btn->setAllIcon(expanded ? QStringLiteral("grid_arrow_on") : QStringLiteral("grid_arrow_down"));
}

void ExpandedHeader::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    // click() emits the button's clicked signal, so Space takes the same path as a mouse click.
    // Other keys go to QWidget's own handling.
    m_expand_btn->click();
    return;
  }
  QWidget::keyPressEvent(event);
}
