#pragma once

#include <QColor>
#include <QWidget>

class VelmSheet;

// A translucent cover over a window while one of its sheets runs: it fills the window, follows
// its size, paints one colour and takes every mouse event, so nothing beneath can be clicked.
// It belongs to the window (a child widget) and is removed when its sheet's exec() returns.
class VelmMask : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char kObjectName[] = "velm_mask";

  // Lays a mask of `colour` over the top-level window of `window` for `sheet`, replacing one the
  // sheet had. The mask shows while the sheet shows. Null sheet or window: nothing happens.
  static void createMask(VelmSheet* sheet, QWidget* window, const QColor& colour);

  QColor colour() const { return m_colour; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  VelmMask(QWidget* window, const QColor& colour);

  QColor m_colour;
};
