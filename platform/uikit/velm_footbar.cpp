/*
 * Records the margins and the widgets first; init() then builds one horizontal row from them, so a
 * widget pushed after init() is never laid out.
 */
#include "platform/uikit/velm_footbar.h"

#include <QHBoxLayout>

VelmFootbar::VelmFootbar(QWidget* parent) : QWidget(parent) {}

void VelmFootbar::setMargins(int left, int top, int right, int bottom) {
  m_margins = QMargins(left, top, right, bottom);
  // Before init() there is no layout, so the margins wait in m_margins until init() applies them.
  if (layout() != nullptr) layout()->setContentsMargins(m_margins);
}

void VelmFootbar::pushLeftWidget(QWidget* widget) { m_left.append(widget); }

void VelmFootbar::pushRightWidget(QWidget* widget) { m_right.append(widget); }

void VelmFootbar::init() {
  if (m_initialised) return;
  m_initialised = true;
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(m_margins);
  for (QWidget* widget : m_left) row->addWidget(widget);
  row->addStretch(1);
  for (QWidget* widget : m_right) row->addWidget(widget);
}
