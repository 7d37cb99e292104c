#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

// One row of the summary page: a bold name and its value. GUI thread only.
class DisplayLabel : public QWidget {
 public:
  explicit DisplayLabel(QWidget* parent = nullptr);

  void setDescription(const QString& text);
  // Fixes the name's width; the name wraps where its language needs more lines, and the name
  // is then as high as its lines, at least `min_height`. Its height is returned.
  int fitDescription(int width, int min_height);
  void setValue(const QString& text);
  // Design pixels between name and value.
  void setSpacing(int space);
  QLabel* description() const { return m_description; }
  QLabel* value() const { return m_value; }

 private:
  QHBoxLayout* m_layout = nullptr;
  QLabel* m_description = nullptr;
  QLabel* m_value = nullptr;
};
