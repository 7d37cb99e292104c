#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

// One row of the summary page: a bold name and its value. Once its metrics are set, the row is
// as high as the more lines of its two texts need at their widths, with room above and below
// them, and never lower than its least height: rows keep apart in every language, whatever
// wraps. GUI thread only.
class DisplayLabel : public QWidget {
 public:
  explicit DisplayLabel(QWidget* parent = nullptr);

  void setDescription(const QString& text);
  void setValue(const QString& text);
  // Lets the value take more lines where it needs them (texts that are shown whole).
  void setValueWraps(bool wraps);
  // Pixel widths of the name (fixed; it wraps where its language needs more lines) and of the
  // value, the row's least and greatest height and the room kept above and below its lines.
  // From then on the row follows its texts, up to the greatest height (a value from outside
  // may be any length; what is cut stays in the row's tool tip).
  void setMetrics(int name_width, int value_width, int min_height, int max_height, int padding);
  // Design pixels between name and value.
  void setSpacing(int space);
  QLabel* description() const { return m_description; }
  QLabel* value() const { return m_value; }

 private:
  void fitHeight();

  QHBoxLayout* m_layout = nullptr;
  QLabel* m_description = nullptr;
  QLabel* m_value = nullptr;
  int m_name_width = 0;
  int m_value_width = 0;
  int m_min_height = 0;
  int m_max_height = 0;
  int m_padding = 0;
};
