#pragma once

#include <QList>
#include <QMargins>
#include <QWidget>

// A bar of widgets along the bottom of a window: the left group, a stretch, the right group,
// each group in the order its widgets were pushed. Push the widgets, then call init() once.
// GUI thread only.
class VelmFootbar : public QWidget {
  Q_OBJECT

 public:
  explicit VelmFootbar(QWidget* parent);

  void setMargins(int left, int top, int right, int bottom);
  void pushLeftWidget(QWidget* widget);
  void pushRightWidget(QWidget* widget);
  // Lays the pushed widgets out; later calls do nothing.
  void init();

 private:
  QMargins m_margins;
  QList<QWidget*> m_left;
  QList<QWidget*> m_right;
  bool m_initialised = false;
};
