/*
 * Builds the cover a sheet lays over its window. createMask makes a hidden child of the top-level
 * window and hands it to the sheet, which shows and deletes it; the mask follows the window's size
 * through an event filter and accepts mouse and wheel events so they stop here.
 */
#include "platform/uikit/velm_mask.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/uikit/velm_sheet.h"

void VelmMask::createMask(VelmSheet* sheet, QWidget* window, const QColor& colour) {
  if (sheet == nullptr || window == nullptr) return;
  // window->window() climbs to the top-level window, so the mask covers it whole even when a child
  // widget was passed.
  sheet->attachMask(new VelmMask(window->window(), colour));
}

VelmMask::VelmMask(QWidget* window, const QColor& colour) : QWidget(window), m_colour(colour) {
  setObjectName(QLatin1String(kObjectName));
  // With no system background only paintEvent's fill is drawn, so a translucent colour lets the
  // window show through.
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(window->rect());
  window->installEventFilter(this);
  hide();
}

bool VelmMask::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  // Returning false lets the window handle its own resize as well.
  return false;
}

void VelmMask::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), m_colour);
}

void VelmMask::mousePressEvent(QMouseEvent* event) { event->accept(); }
void VelmMask::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void VelmMask::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void VelmMask::wheelEvent(QWheelEvent* event) { event->accept(); }
