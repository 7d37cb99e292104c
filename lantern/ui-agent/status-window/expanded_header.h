#pragma once

#include <QWidget>

class QHBoxLayout;
class VelmIconButton;

// The header that folds the activity list: an arrow with a title. It takes Tab focus itself so
// that Space, which clicks it, is reachable from the keyboard. GUI thread only.
class ExpandedHeader : public QWidget {
  Q_OBJECT

 public:
  explicit ExpandedHeader(QWidget* parent = nullptr);

  void setTitle(const QString& title);
  // The arrow of the unfolded (true) or folded look.
  void setExpanded(bool expanded);
  VelmIconButton* button() const { return m_expand_btn; }

 signals:
  void clicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QHBoxLayout* m_main_h_layout = nullptr;
  VelmIconButton* m_expand_btn = nullptr;
};
