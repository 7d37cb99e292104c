#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;

// The band at the top of the wizard: a title and a subtitle. GUI thread only.
class WizardTitleWidget : public QWidget {
 public:
  WizardTitleWidget(const QString& title, const QString& subtitle, QWidget* parent = nullptr);

  void setWizardTitle(const QString& title);
  void setWizardSubTitle(const QString& subtitle);
  QString title() const;
  QString subtitle() const;

 private:
  QVBoxLayout* m_main_v_layout = nullptr;
  QLabel* m_title_label = nullptr;
  QLabel* m_desc_label = nullptr;
};
